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

private:
    struct Native;
    std::unique_ptr<Native> m_pNative;
};

}  // namespace seoga::bench
