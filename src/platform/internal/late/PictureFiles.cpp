// The picture-file library's functions that the program calls, opened late.
#include <SDL_image.h>

#include "platform/internal/LateLibrary.h"

namespace seoga {

LateLibrary& PictureFileLibrary() {
    static LateLibrary library("libSDL2_image-2.0.so.0",
                               {"IMG_Init", "IMG_LoadPNG_RW", "IMG_LoadJPG_RW", "IMG_SavePNG_RW", "IMG_SaveJPG_RW"});
    return library;
}

}  // namespace seoga

using seoga::PictureFileLibrary;

extern "C" {

int IMG_Init(int a_nFlags) {
    SEOGA_LATE_FUNCTION(PictureFileLibrary(), IMG_Init);
    return real(a_nFlags);
}

SDL_Surface* IMG_LoadPNG_RW(SDL_RWops* a_pSource) {
    SEOGA_LATE_FUNCTION(PictureFileLibrary(), IMG_LoadPNG_RW);
    return real(a_pSource);
}

SDL_Surface* IMG_LoadJPG_RW(SDL_RWops* a_pSource) {
    SEOGA_LATE_FUNCTION(PictureFileLibrary(), IMG_LoadJPG_RW);
    return real(a_pSource);
}

int IMG_SavePNG_RW(SDL_Surface* a_pSurface, SDL_RWops* a_pTarget, int a_nFreeTarget) {
    SEOGA_LATE_FUNCTION(PictureFileLibrary(), IMG_SavePNG_RW);
    return real(a_pSurface, a_pTarget, a_nFreeTarget);
}

int IMG_SaveJPG_RW(SDL_Surface* a_pSurface, SDL_RWops* a_pTarget, int a_nFreeTarget, int a_nQuality) {
    SEOGA_LATE_FUNCTION(PictureFileLibrary(), IMG_SaveJPG_RW);
    return real(a_pSurface, a_pTarget, a_nFreeTarget, a_nQuality);
}

}  // extern "C"
