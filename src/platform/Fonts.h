#pragma once

#include <memory>

#include "platform/Bytes.h"

namespace seoga {

enum class FontFace { Regular, Bold, Serif };

/// The shape of one character, a byte of coverage for each pixel, top row first.
struct Glyph {
    /// The top left pixel, rightwards and downwards from the pen on the baseline.
    int nLeft = 0;
    int nTop = 0;
    int nWidth = 0;
    int nHeight = 0;
    Bytes coverage;
};

/// The app's typefaces. A character that a face lacks comes from a fuller one, or else is the replacement mark.
/// Main thread only; needs the Platform.
namespace Fonts {

/// How far the character moves the pen, as a share of the font size; the same at every size.
float Advance(FontFace a_face, char32_t a_character);

/// The character at a font size in pixels, grown on every side by the outline's pixels. Never null; cached.
std::shared_ptr<const Glyph> Render(FontFace a_face, char32_t a_character, int a_nPixelSize, int a_nOutline = 0);

}  // namespace Fonts
}  // namespace seoga
