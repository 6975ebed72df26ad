#pragma once

#include <memory>

namespace seoga::bench {

/// Plain SDL calls that draw what a story line shows, a background, two characters and the text box with its text,
/// with the software renderer into a window of the dummy video driver, 450 × 800. While it lives, SDL runs.
class BareDraw {
public:
    BareDraw();
    ~BareDraw();
    BareDraw(const BareDraw&) = delete;
    BareDraw& operator=(const BareDraw&) = delete;

    /// Draws and presents one frame.
    void Frame();
    /// A tap on a bare frame loop as a game would write it, at 60 frames a second: it sleeps until the next frame is
    /// due or an event comes, and draws a frame when something changed. The finger comes after the delay; gives the
    /// seconds from its release's arrival to the shown frame with the other line of text.
    double TimedTap(double a_dFingerDelay);

private:
    struct Native;
    std::unique_ptr<Native> m_pNative;
};

}  // namespace seoga::bench
