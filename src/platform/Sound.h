#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Bytes.h"

namespace seoga {

/// A sound file in memory. Made on any thread, with or without a Platform; never changes.
class AudioClip {
public:
    /// MP3, Ogg or WAV; null for anything damaged.
    static std::shared_ptr<const AudioClip> Decode(Bytes a_file, std::string a_strName = "");
    ~AudioClip();

    const std::string& Name() const;
    float Seconds() const;
    int SampleRate() const;
    int ChannelCount() const;
    /// The bytes that the clip holds.
    std::size_t MemorySize() const;

    struct Data;

private:
    friend class SoundChannel;
    explicit AudioClip(std::unique_ptr<Data> a_pData);
    std::unique_ptr<Data> m_pData;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Plays one clip at a time, decoding it as it goes. Main thread only; must not outlive the Platform.
class SoundChannel {
public:
    SoundChannel();
    ~SoundChannel();

    /// From its start, in place of what was playing. Null only stops.
    void Play(AudioClipPtr a_clip);
    void Stop();
    void Pause();
    void Resume();
    /// False when stopped, paused or at the end of a clip that does not loop.
    bool IsPlaying() const;
    /// The clip last played.
    const AudioClipPtr& Clip() const;

    /// From 0 to 1.
    void SetVolume(float a_fVolume);
    float Volume() const;
    void SetLoop(bool a_bLoop);
    bool Loops() const;

private:
    struct Voice;
    std::unique_ptr<Voice> m_pVoice;
};

/// Main thread only.
namespace Sound {

inline constexpr int kSampleRate = 44100;

/// Plays the clip once, on a channel that goes away at its end.
void PlayOnce(AudioClipPtr a_clip, float a_fVolume);
/// Feeds the streams; the frame loop calls it.
void Update();
/// With loopback output: the next samples of the mix, in mono.
std::vector<float> Render(int a_nSampleCount);

}  // namespace Sound
}  // namespace seoga
