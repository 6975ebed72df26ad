// The font library's functions that the program calls, opened late: with its shaping and font libraries, it is the
// largest that a start does not need before its first text.
#include <SDL_ttf.h>

#include "platform/internal/LateLibrary.h"

namespace seoga {

LateLibrary& FontLibrary() {
    static LateLibrary library(
        "libSDL2_ttf-2.0.so.0",
        {"TTF_Init", "TTF_Quit", "TTF_OpenFont", "TTF_CloseFont", "TTF_SetFontHinting", "TTF_SetFontSize",
         "TTF_FontAscent", "TTF_GlyphIsProvided32", "TTF_GlyphMetrics32", "TTF_RenderGlyph32_Shaded"});
    return library;
}

}  // namespace seoga

using seoga::FontLibrary;

extern "C" {

int TTF_Init() {
    SEOGA_LATE_FUNCTION(FontLibrary(), TTF_Init);
    return real();
}

void TTF_Quit() {
    SEOGA_LATE_FUNCTION(FontLibrary(), TTF_Quit);
    real();
}

TTF_Font* TTF_OpenFont(const char* a_strFile, int a_nSize) {
    SEOGA_LATE_FUNCTION(FontLibrary(), TTF_OpenFont);
    return real(a_strFile, a_nSize);
}

void TTF_CloseFont(TTF_Font* a_pFont) {
    SEOGA_LATE_FUNCTION(FontLibrary(), TTF_CloseFont);
    real(a_pFont);
}

void TTF_SetFontHinting(TTF_Font* a_pFont, int a_nHinting) {
    SEOGA_LATE_FUNCTION(FontLibrary(), TTF_SetFontHinting);
    real(a_pFont, a_nHinting);
}

int TTF_SetFontSize(TTF_Font* a_pFont, int a_nSize) {
    SEOGA_LATE_FUNCTION(FontLibrary(), TTF_SetFontSize);
    return real(a_pFont, a_nSize);
}

int TTF_FontAscent(const TTF_Font* a_pFont) {
    SEOGA_LATE_FUNCTION(FontLibrary(), TTF_FontAscent);
    return real(a_pFont);
}

int TTF_GlyphIsProvided32(TTF_Font* a_pFont, Uint32 a_nCharacter) {
    SEOGA_LATE_FUNCTION(FontLibrary(), TTF_GlyphIsProvided32);
    return real(a_pFont, a_nCharacter);
}

int TTF_GlyphMetrics32(TTF_Font* a_pFont, Uint32 a_nCharacter, int* a_pMinX, int* a_pMaxX, int* a_pMinY, int* a_pMaxY,
                       int* a_pAdvance) {
    SEOGA_LATE_FUNCTION(FontLibrary(), TTF_GlyphMetrics32);
    return real(a_pFont, a_nCharacter, a_pMinX, a_pMaxX, a_pMinY, a_pMaxY, a_pAdvance);
}

SDL_Surface* TTF_RenderGlyph32_Shaded(TTF_Font* a_pFont, Uint32 a_nCharacter, SDL_Color a_foreground,
                                      SDL_Color a_background) {
    SEOGA_LATE_FUNCTION(FontLibrary(), TTF_RenderGlyph32_Shaded);
    return real(a_pFont, a_nCharacter, a_foreground, a_background);
}

}  // extern "C"
