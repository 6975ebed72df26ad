#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "desktop/Application.h"
#include "drive/Driver.h"
#include "service/LocalService.h"

namespace seoga::bench {

/// The whole app without a display, on the virtual clock, against the local service and the build's packed sample,
/// in a data folder of its own, from a first start as a guest up to the main screen. Taps are timed on the real clock
/// from the moment the finger lifts to the end of the frame that drew the next line. One at a time.
class AppSession {
public:
    AppSession();
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    /// Plays on in the story game, opening the hero's next scene whenever none plays, up to a tap that brings the next
    /// line; gives that tap's seconds. What leads up to it (answers, cards, effects) is not timed.
    double StoryTap();
    /// The same in the novel reader, on the first episode, read again and again.
    double ReaderTap();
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
};

/// Resident memory now and at its peak, in MiB, from the kernel's account of this process.
double ResidentMib();
double PeakResidentMib();
/// Starts the peak again from what is resident now, so that it leaves out what ran before.
void ResetPeakResident();

}  // namespace seoga::bench
