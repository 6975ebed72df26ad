/*
 * Plays a clip either by the clock alone or as sound decoded piece by piece into an OpenAL source.
 * The silent kind works out its position from a marked position and the time since. The sounding
 * kind sends a fixed set of buffers round: QueueNext fills and queues the free ones, ReclaimPlayed
 * takes back those heard. Feed does both, so it has to be called again before the queue runs dry.
 */
#include "platform/internal/Playback.h"

#include <array>
#include <cmath>
#include <optional>

#include <al.h>
#include <alext.h>

#include "platform/Clock.h"
#include "platform/internal/SoundDecoder.h"

namespace seoga {
namespace {

class TimedPlayback : public Playback {
public:
    TimedPlayback(double a_dSeconds, bool a_bLoop) : m_dLength(a_dSeconds), m_bLoop(a_bLoop) {}

    bool HasEnded() const override { return !m_bLoop && Position() >= m_dLength; }

    void SetPaused(bool a_bPaused) override {
        // Position reads the old mark, so it is taken before the mark time is replaced.
        m_dMarkedPosition = Position();
        m_markTime = a_bPaused ? std::nullopt : std::optional(Clock::Seconds());
    }

    void SetLoop(bool a_bLoop) override {
        // Marks the position anew under the old loop rule. A looping clip of 10 seconds that has
        // run for 23 is marked at 3, so ending the loop leaves 7 seconds to play; without this it
        // would have ended at once.
        SetPaused(!m_markTime);
        m_bLoop = a_bLoop;
    }

private:
    double Position() const {
        const double played = m_dMarkedPosition + (m_markTime ? Clock::Seconds() - *m_markTime : 0);
        return m_bLoop ? std::fmod(played, m_dLength) : played;
    }

    const double m_dLength;
    bool m_bLoop;
    double m_dMarkedPosition = 0;
    /// When the playback was at the marked position; none while paused.
    std::optional<double> m_markTime;
};

/// Keeps about a second of sound queued, which outlasts a slow frame.
class StreamedPlayback : public Playback {
public:
    StreamedPlayback(ByteView a_file, bool a_bLoop) : m_decoder(a_file), m_bLoop(a_bLoop) {
        alGenSources(1, &m_source);
        alGenBuffers(kBufferCount, m_buffers.data());
        m_ltFreeBuffers.assign(m_buffers.begin(), m_buffers.end());
    }

    ~StreamedPlayback() override {
        // The source goes first, because OpenAL does not delete a buffer that is still queued on a
        // source.
        alDeleteSources(1, &m_source);
        alDeleteBuffers(kBufferCount, m_buffers.data());
    }

    // A source also stops when its queue runs dry in the middle of a clip, so stopping counts as
    // the end only once all is decoded.
    bool HasEnded() const override { return m_bDecodedAll && !m_bPaused && Ask(AL_SOURCE_STATE) != AL_PLAYING; }

    void SetPaused(bool a_bPaused) override {
        m_bPaused = a_bPaused;
        if (m_bPaused) alSourcePause(m_source);
        Feed();
    }

    void SetLoop(bool a_bLoop) override {
        // The queue may hold the next round already, or stop short of it, so it is built again from where we are.
        ReclaimPlayed();
        // The offset counts from the first buffer still queued. In a clip of 10000 frames, a queue
        // start of 18000 and an offset of 500 give frame 8500.
        m_lQueueStart = (m_lQueueStart + Ask(AL_SAMPLE_OFFSET)) % m_decoder.FrameCount();
        alSourceRewind(m_source);
        alSourcei(m_source, AL_BUFFER, AL_NONE);
        m_ltFreeBuffers.assign(m_buffers.begin(), m_buffers.end());
        m_decoder.Seek(m_lQueueStart);
        m_bLoop = a_bLoop;
        m_bDecodedAll = false;
        Feed();
    }

    void SetVolume(float a_fVolume) override { alSourcef(m_source, AL_GAIN, a_fVolume); }

    void Feed() override {
        // Asked first: a source that ran dry after the reclaiming would start again with sound already heard.
        const bool isSilent = Ask(AL_SOURCE_STATE) != AL_PLAYING;
        ReclaimPlayed();
        while (!m_bDecodedAll && !m_ltFreeBuffers.empty()) QueueNext();
        // Only for a silent source, since playing one that already plays would start its queue
        // over. A paused one goes on from where it was.
        if (isSilent && !m_bPaused && Ask(AL_BUFFERS_QUEUED) > 0) alSourcePlay(m_source);
    }

private:
    // Together 48000 frames, which is one second at 48 kHz.
    static constexpr int kBufferCount = 8;
    static constexpr std::size_t kBufferFrames = 6000;

    ALint Ask(ALenum a_property) const {
        ALint value = 0;
        alGetSourcei(m_source, a_property, &value);
        return value;
    }

    void ReclaimPlayed() {
        for (int count = Ask(AL_BUFFERS_PROCESSED); count > 0; --count) {
            ALuint& buffer = m_ltFreeBuffers.emplace_back();
            alSourceUnqueueBuffers(m_source, 1, &buffer);
            ALint byteCount = 0;
            alGetBufferi(buffer, AL_SIZE, &byteCount);
            // Bytes to frames: 48000 bytes of stereo floats are 12000 samples, or 6000 frames.
            m_lQueueStart += byteCount / int(sizeof(float)) / m_decoder.ChannelCount();
        }
    }

    void QueueNext() {
        std::vector<float> samples(kBufferFrames * m_decoder.ChannelCount());
        std::size_t count = m_decoder.Read(samples);
        // A short loop may go round several times in one buffer: 2500 frames are read as 2500,
        // 2500 and 1000 to fill 6000. A round that yields nothing ends the loop, which would
        // otherwise never finish.
        while (m_bLoop && count < samples.size()) {
            m_decoder.Seek(0);
            const std::size_t added = m_decoder.Read(std::span(samples).subspan(count));
            if (added == 0) break;
            count += added;
        }
        m_bDecodedAll = count < samples.size();
        if (count == 0) return;

        const ALenum format = m_decoder.ChannelCount() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
        alBufferData(m_ltFreeBuffers.back(), format, samples.data(), ALsizei(count * sizeof(float)),
                     m_decoder.SampleRate());
        alSourceQueueBuffers(m_source, 1, &m_ltFreeBuffers.back());
        m_ltFreeBuffers.pop_back();
    }

    SoundDecoder m_decoder;
    bool m_bLoop;
    bool m_bPaused = true;
    bool m_bDecodedAll = false;
    /// The frames played before the first queued buffer.
    std::int64_t m_lQueueStart = 0;
    ALuint m_source = 0;
    std::array<ALuint, kBufferCount> m_buffers{};
    std::vector<ALuint> m_ltFreeBuffers;
};

}  // namespace

std::unique_ptr<Playback> Playback::Streamed(ByteView a_file, bool a_bLoop) {
    return std::make_unique<StreamedPlayback>(a_file, a_bLoop);
}

std::unique_ptr<Playback> Playback::Timed(double a_dSeconds, bool a_bLoop) {
    return std::make_unique<TimedPlayback>(a_dSeconds, a_bLoop);
}

}  // namespace seoga
