// The sound-file library's functions that the program calls, opened late.
#include <sndfile.h>

#include "platform/internal/LateLibrary.h"

namespace seoga {

LateLibrary& SoundFileLibrary() {
    static LateLibrary library("libsndfile.so.1", {"sf_open_virtual", "sf_seek", "sf_readf_float", "sf_close"});
    return library;
}

}  // namespace seoga

using seoga::SoundFileLibrary;

extern "C" {

SNDFILE* sf_open_virtual(SF_VIRTUAL_IO* a_pAccess, int a_nMode, SF_INFO* a_pInfo, void* a_pUserData) {
    SEOGA_LATE_FUNCTION(SoundFileLibrary(), sf_open_virtual);
    return real(a_pAccess, a_nMode, a_pInfo, a_pUserData);
}

sf_count_t sf_seek(SNDFILE* a_pSound, sf_count_t a_lFrames, int a_nWhence) {
    SEOGA_LATE_FUNCTION(SoundFileLibrary(), sf_seek);
    return real(a_pSound, a_lFrames, a_nWhence);
}

sf_count_t sf_readf_float(SNDFILE* a_pSound, float* a_pTarget, sf_count_t a_lFrames) {
    SEOGA_LATE_FUNCTION(SoundFileLibrary(), sf_readf_float);
    return real(a_pSound, a_pTarget, a_lFrames);
}

int sf_close(SNDFILE* a_pSound) {
    SEOGA_LATE_FUNCTION(SoundFileLibrary(), sf_close);
    return real(a_pSound);
}

}  // extern "C"
