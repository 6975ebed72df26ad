// The sound output library's functions that the program calls, opened late.
#define AL_ALEXT_PROTOTYPES
#include <al.h>
#include <alc.h>
#include <alext.h>

#include "platform/internal/LateLibrary.h"

namespace seoga {

LateLibrary& SoundOutputLibrary() {
    static LateLibrary library("libopenal.so.1", {"alGenSources",
                                                  "alDeleteSources",
                                                  "alSourcef",
                                                  "alSourcei",
                                                  "alGetSourcei",
                                                  "alSourcePlay",
                                                  "alSourceRewind",
                                                  "alSourcePause",
                                                  "alSourceQueueBuffers",
                                                  "alSourceUnqueueBuffers",
                                                  "alGenBuffers",
                                                  "alDeleteBuffers",
                                                  "alBufferData",
                                                  "alGetBufferi",
                                                  "alcOpenDevice",
                                                  "alcLoopbackOpenDeviceSOFT",
                                                  "alcCloseDevice",
                                                  "alcCreateContext",
                                                  "alcMakeContextCurrent",
                                                  "alcDestroyContext",
                                                  "alcRenderSamplesSOFT"});
    return library;
}

}  // namespace seoga

using seoga::SoundOutputLibrary;

extern "C" {

void alGenSources(ALsizei a_nCount, ALuint* a_pSources) {
    SEOGA_LATE_FUNCTION(SoundOutputLibrary(), alGenSources);
    real(a_nCount, a_pSources);
}

void alDeleteSources(ALsizei a_nCount, const ALuint* a_pSources) {
    SEOGA_LATE_FUNCTION(SoundOutputLibrary(), alDeleteSources);
    real(a_nCount, a_pSources);
}

void alSourcef(ALuint a_nSource, ALenum a_nParameter, ALfloat a_fValue) {
    SEOGA_LATE_FUNCTION(SoundOutputLibrary(), alSourcef);
    real(a_nSource, a_nParameter, a_fValue);
}

void alSourcei(ALuint a_nSource, ALenum a_nParameter, ALint a_nValue) {
    SEOGA_LATE_FUNCTION(SoundOutputLibrary(), alSourcei);
    real(a_nSource, a_nParameter, a_nValue);
}

void alGetSourcei(ALuint a_nSource, ALenum a_nParameter, ALint* a_pValue) {
    SEOGA_LATE_FUNCTION(SoundOutputLibrary(), alGetSourcei);
    real(a_nSource, a_nParameter, a_pValue);
}

void alSourcePlay(ALuint a_nSource) {
    SEOGA_LATE_FUNCTION(SoundOutputLibrary(), alSourcePlay);
    real(a_nSource);
}

void alSourceRewind(ALuint a_nSource) {
    SEOGA_LATE_FUNCTION(SoundOutputLibrary(), alSourceRewind);
    real(a_nSource);
}

void alSourcePause(ALuint a_nSource) {
    SEOGA_LATE_FUNCTION(SoundOutputLibrary(), alSourcePause);
    real(a_nSource);
}

void alSourceQueueBuffers(ALuint a_nSource, ALsizei a_nCount, const ALuint* a_pBuffers) {
    SEOGA_LATE_FUNCTION(SoundOutputLibrary(), alSourceQueueBuffers);
    real(a_nSource, a_nCount, a_pBuffers);
}

void alSourceUnqueueBuffers(ALuint a_nSource, ALsizei a_nCount, ALuint* a_pBuffers) {
    SEOGA_LATE_FUNCTION(SoundOutputLibrary(), alSourceUnqueueBuffers);
    real(a_nSource, a_nCount, a_pBuffers);
}

void alGenBuffers(ALsizei a_nCount, ALuint* a_pBuffers) {
    SEOGA_LATE_FUNCTION(SoundOutputLibrary(), alGenBuffers);
    real(a_nCount, a_pBuffers);
}

void alDeleteBuffers(ALsizei a_nCount, const ALuint* a_pBuffers) {
    SEOGA_LATE_FUNCTION(SoundOutputLibrary(), alDeleteBuffers);
    real(a_nCount, a_pBuffers);
}

void alBufferData(ALuint a_nBuffer, ALenum a_nFormat, const ALvoid* a_pData, ALsizei a_nSize, ALsizei a_nFrequency) {
    SEOGA_LATE_FUNCTION(SoundOutputLibrary(), alBufferData);
    real(a_nBuffer, a_nFormat, a_pData, a_nSize, a_nFrequency);
}

void alGetBufferi(ALuint a_nBuffer, ALenum a_nParameter, ALint* a_pValue) {
    SEOGA_LATE_FUNCTION(SoundOutputLibrary(), alGetBufferi);
    real(a_nBuffer, a_nParameter, a_pValue);
}

ALCdevice* alcOpenDevice(const ALCchar* a_strName) {
    SEOGA_LATE_FUNCTION(SoundOutputLibrary(), alcOpenDevice);
    return real(a_strName);
}

ALCdevice* alcLoopbackOpenDeviceSOFT(const ALCchar* a_strName) {
    SEOGA_LATE_FUNCTION(SoundOutputLibrary(), alcLoopbackOpenDeviceSOFT);
    return real(a_strName);
}

ALCboolean alcCloseDevice(ALCdevice* a_pDevice) {
    SEOGA_LATE_FUNCTION(SoundOutputLibrary(), alcCloseDevice);
    return real(a_pDevice);
}

ALCcontext* alcCreateContext(ALCdevice* a_pDevice, const ALCint* a_pAttributes) {
    SEOGA_LATE_FUNCTION(SoundOutputLibrary(), alcCreateContext);
    return real(a_pDevice, a_pAttributes);
}

ALCboolean alcMakeContextCurrent(ALCcontext* a_pContext) {
    SEOGA_LATE_FUNCTION(SoundOutputLibrary(), alcMakeContextCurrent);
    return real(a_pContext);
}

void alcDestroyContext(ALCcontext* a_pContext) {
    SEOGA_LATE_FUNCTION(SoundOutputLibrary(), alcDestroyContext);
    real(a_pContext);
}

void alcRenderSamplesSOFT(ALCdevice* a_pDevice, ALCvoid* a_pTarget, ALCsizei a_nSamples) {
    SEOGA_LATE_FUNCTION(SoundOutputLibrary(), alcRenderSamplesSOFT);
    real(a_pDevice, a_pTarget, a_nSamples);
}

}  // extern "C"
