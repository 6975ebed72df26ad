#pragma once

#include <sndfile.h>

#include "platform/Bytes.h"
#include "platform/internal/Handle.h"

namespace seoga {

/// Reads the samples of a sound file in memory, which must outlive it. A frame is one sample of every channel.
class SoundDecoder {
public:
    explicit SoundDecoder(ByteView a_file);
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    /// False unless the file is mono or stereo sound of a known length; then nothing else may be asked.
    bool IsValid() const;
    int SampleRate() const { return m_info.samplerate; }
    int ChannelCount() const { return m_info.channels; }
    std::int64_t FrameCount() const { return m_info.frames; }

    void Seek(std::int64_t a_lFrame);
    /// Fills the span with whole frames and gives the number of samples; fewer at the end of the file.
    std::size_t Read(std::span<float> a_samples);

private:
    sf_count_t SeekBytes(sf_count_t a_lOffset, int a_nOrigin);
    sf_count_t ReadBytes(void* a_pTarget, sf_count_t a_lCount);

    const ByteView m_file;
    sf_count_t m_lOffset = 0;
    SF_INFO m_info{};
    Handle<SNDFILE, sf_close> m_pSound;
};

}  // namespace seoga
