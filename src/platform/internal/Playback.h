#pragma once

#include <memory>

#include "platform/Bytes.h"

namespace seoga {

/// One playing of a clip. It starts paused, and its end silences it.
class Playback {
public:
    /// Through OpenAL, whose context must be current. The file must be valid and outlive the playback.
    static std::unique_ptr<Playback> Streamed(ByteView a_file, bool a_bLoop);
    /// Makes no sound, but takes its time by the clock.
    static std::unique_ptr<Playback> Timed(double a_dSeconds, bool a_bLoop);

    virtual ~Playback() = default;

    virtual bool HasEnded() const = 0;
    /// These two: only before the end.
    virtual void SetPaused(bool a_bPaused) = 0;
    virtual void SetLoop(bool a_bLoop) = 0;
    virtual void SetVolume(float) {}
    /// Decodes what will soon be heard.
    virtual void Feed() {}
};

}  // namespace seoga
