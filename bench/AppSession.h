#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string_view>

#include "desktop/Application.h"
#include "drive/Driver.h"
#include "service/LocalService.h"

namespace seoga::bench {

/// How a tap is timed.
enum class Timing {
    /// On the virtual clock, frame after frame without drawing: the real seconds from the moment the finger lifts to
    /// the end of the frame that brought the next line. The app's own work.
    Work,
    /// In real time, as a person meets it: the app runs its own frame loop on the real clock and draws in software,
    /// the finger comes at a random moment between frames through the window system's queue, and the time runs from
    /// the release's arrival to the shown frame in which the next line's text first appears.
    Wait,
};

/// The whole app without a display, on the virtual clock, against the local service and the build's packed sample,
/// in a data folder of its own, from a first start as a guest up to the main screen. One tap at a time.
class AppSession {
public:
    AppSession();
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    /// Plays on in the story game, opening the hero's next scene whenever none plays, up to a tap that brings the next
    /// line; gives that tap's seconds. What leads up to it (answers, cards, effects) is not timed.
    double StoryTap(Timing a_timing = Timing::Work);
    /// The same in the novel reader, on the first episode, read again and again.
    double ReaderTap(Timing a_timing = Timing::Work);
    /// Lets the screen settle, then gives the seconds of one frame in which nothing visible changed, or of the
    /// quickest frame when every frame changed something.
    double IdleFrame();
    /// The story lines that StoryTap has brought.
    int StoryLines() const { return m_nStoryLines; }
    /// The timed taps after which no frame was drawn, which would make their times too short.
    int UndrawnTaps() const { return m_nUndrawnTaps; }

private:
    struct Timed {
        double dSeconds = 0;
        bool bAdvanced = false;
    };
    /// Taps the control and runs frames until the marker changes, at most a second.
    template <typename Marker>
    Timed TimedTap(std::string_view a_strControl, Marker a_marker);
    /// The same in real time, up to the first shown frame after the marker changed in which the visible texts differ
    /// from those before the tap, or any shown frame after it changed when the new state has no text of its own.
    template <typename Marker, typename Textless>
    Timed RealTimedTap(std::string_view a_strControl, Marker a_marker, Textless a_textless);
    bool TapIfThere(std::string_view a_strControl);
    void ReachMain();
    void OpenStory();
    void OpenReader();

    std::filesystem::path m_folder;
    std::unique_ptr<LocalService> m_pService;
    std::optional<Application> m_app;
    Driver m_driver;
    int m_nStoryLines = 0;
    int m_nUndrawnTaps = 0;
    std::mt19937 m_random{1};
};

/// Resident memory now and at its peak, in MiB, from the kernel's account of this process.
double ResidentMib();
double PeakResidentMib();
/// Starts the peak again from what is resident now, so that it leaves out what ran before.
void ResetPeakResident();

}  // namespace seoga::bench
