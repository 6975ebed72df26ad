/*
 * Plays clips through OpenAL, holding each as its undecoded file bytes. SoundChannel::Play asks
 * the one Mixer for a Playback, streamed from those bytes when there is an output and otherwise
 * only timed by the clip's length. The channel owns the Playback and the Mixer keeps a weak
 * pointer, so a channel that stops or goes away takes its sound with it. Streams depend on regular
 * calls of Update; with loopback output, Render makes these calls itself between blocks.
 */
#include "platform/Sound.h"

#include <algorithm>
#include <list>

#define AL_ALEXT_PROTOTYPES
#include <alc.h>
#include <alext.h>

#include "platform/Log.h"
#include "platform/internal/Playback.h"
#include "platform/internal/Service.h"
#include "platform/internal/SoundDecoder.h"

namespace seoga {

struct AudioClip::Data {
    Bytes file;
    std::string strName;
    int nSampleRate = 0;
    int nChannelCount = 0;
    std::int64_t lFrameCount = 0;
};

namespace {

// Leaves no context current before destroying this one, so that OpenAL is not left pointing at it.
void CloseContext(ALCcontext* a_pContext) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(a_pContext);
}

/// The output, opened when the first clip plays, and all that is playing.
class Mixer {
public:
    std::shared_ptr<Playback> Start(ByteView a_file, float a_fSeconds, bool a_bLoop) {
        std::shared_ptr<Playback> playback =
            IsAudible() ? Playback::Streamed(a_file, a_bLoop) : Playback::Timed(a_fSeconds, a_bLoop);
        m_ltPlaybacks.push_back(playback);
        return playback;
    }

    SoundChannel& AddPassingChannel() { return m_ltPassingChannels.emplace_back(); }

    void Update() {
        // The order matters: removing ended channels releases their playbacks, whose weak pointers
        // then count as expired and are erased, so that lock() below never yields null.
        m_ltPassingChannels.remove_if([](const SoundChannel& a_channel) { return !a_channel.IsPlaying(); });
        std::erase_if(m_ltPlaybacks, [](const auto& a_pPlayback) { return a_pPlayback.expired(); });
        for (const auto& playback : m_ltPlaybacks) playback.lock()->Feed();
    }

    std::vector<float> Render(int a_nSampleCount) {
        constexpr int kSamplesPerUpdate = 2048;
        std::vector<float> samples(a_nSampleCount);
        // Without loopback output the caller still gets the full count of samples, all zero.
        if (m_output != SoundOutput::Loopback || !IsAudible()) return samples;
        // Streams are fed before every block, so that a long request does not outrun them: 5000
        // samples are rendered as 2048, 2048 and 904.
        for (int at = 0; at < a_nSampleCount; at += kSamplesPerUpdate) {
            Update();
            alcRenderSamplesSOFT(m_pDevice.get(), &samples[at], std::min(kSamplesPerUpdate, a_nSampleCount - at));
        }
        return samples;
    }

private:
    // Opens the output on first need. A failed Open switches m_output to Silent, so it is not
    // tried again and later clips are timed.
    bool IsAudible() {
        if (!m_pContext && m_output != SoundOutput::Silent) Open();
        return m_output != SoundOutput::Silent;
    }

    void Open() {
        constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                              ALC_MONO_SOFT,
                                              ALC_FORMAT_TYPE_SOFT,
                                              ALC_FLOAT_SOFT,
                                              ALC_FREQUENCY,
                                              Sound::kSampleRate,
                                              0};
        // Headphones would otherwise get a simulated room.
        constexpr ALCint kDeviceFormat[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
        const bool isLoopback = m_output == SoundOutput::Loopback;
        m_pDevice.reset(isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
        if (m_pDevice)
            m_pContext.reset(alcCreateContext(m_pDevice.get(), isLoopback ? kLoopbackFormat : kDeviceFormat));
        if (m_pContext && alcMakeContextCurrent(m_pContext.get())) return;
        Log::Warning("There is no sound device");
        m_output = SoundOutput::Silent;
    }

    SoundOutput m_output = Platform::Options().soundOutput;
    // Members are destroyed from the last to the first: the channels with their playbacks, then
    // the context, then the device it was created on. Keep this order.
    Handle<ALCdevice, alcCloseDevice> m_pDevice;
    Handle<ALCcontext, CloseContext> m_pContext;
    std::vector<std::weak_ptr<Playback>> m_ltPlaybacks;
    std::list<SoundChannel> m_ltPassingChannels;
};

}  // namespace

AudioClipPtr AudioClip::Decode(Bytes a_file, std::string a_strName) {
    auto data = std::make_unique<Data>(Data{std::move(a_file), std::move(a_strName)});
    const SoundDecoder decoder(data->file);
    if (!decoder.IsValid()) return nullptr;
    data->nSampleRate = decoder.SampleRate();
    data->nChannelCount = decoder.ChannelCount();
    data->lFrameCount = decoder.FrameCount();
    return AudioClipPtr(new AudioClip(std::move(data)));
}

AudioClip::AudioClip(std::unique_ptr<Data> a_pData) : m_pData(std::move(a_pData)) {}

AudioClip::~AudioClip() = default;

const std::string& AudioClip::Name() const {
    return m_pData->strName;
}

float AudioClip::Seconds() const {
    // Divided as double, since a float counts frames exactly only up to 16,777,216, about 380
    // seconds at 44100 Hz.
    return float(double(m_pData->lFrameCount) / SampleRate());
}

int AudioClip::SampleRate() const {
    return m_pData->nSampleRate;
}

int AudioClip::ChannelCount() const {
    return m_pData->nChannelCount;
}

std::size_t AudioClip::MemorySize() const {
    return m_pData->file.size();
}

// What a channel remembers between clips: volume and loop outlast a Playback and are applied to
// the next one.
struct SoundChannel::Voice {
    bool IsUnderway() const { return pPlayback && !pPlayback->HasEnded(); }

    void SetPaused(bool a_bPaused) {
        if (IsUnderway()) pPlayback->SetPaused(a_bPaused);
        bPaused = a_bPaused;
    }

    AudioClipPtr pClip;
    /// Reads the clip's bytes, so it must end first.
    std::shared_ptr<Playback> pPlayback;
    float fVolume = 1;
    bool bLoop = false;
    bool bPaused = false;
};

SoundChannel::SoundChannel() : m_pVoice(std::make_unique<Voice>()) {}

SoundChannel::~SoundChannel() = default;

void SoundChannel::Play(AudioClipPtr a_clip) {
    // The old Playback ends here, while pClip still holds the bytes it reads; pClip is replaced
    // only further down. After a null clip, Clip() therefore still returns the previous one.
    Stop();
    if (!a_clip) return;
    m_pVoice->pPlayback = Service<Mixer>().Start(a_clip->m_pData->file, a_clip->Seconds(), Loops());
    m_pVoice->pClip = std::move(a_clip);
    m_pVoice->pPlayback->SetVolume(Volume());
    // Clears a pause left from the previous clip, which would otherwise make IsPlaying false for
    // the new one.
    Resume();
}

void SoundChannel::Stop() {
    m_pVoice->pPlayback.reset();
}

void SoundChannel::Pause() {
    m_pVoice->SetPaused(true);
}

void SoundChannel::Resume() {
    m_pVoice->SetPaused(false);
}

bool SoundChannel::IsPlaying() const {
    return m_pVoice->IsUnderway() && !m_pVoice->bPaused;
}

const AudioClipPtr& SoundChannel::Clip() const {
    return m_pVoice->pClip;
}

void SoundChannel::SetVolume(float a_fVolume) {
    // Written so that NaN, which fails every comparison, becomes 0 like a negative volume; 1.5
    // becomes 1.
    m_pVoice->fVolume = a_fVolume > 0 ? std::min(a_fVolume, 1.0f) : 0;
    if (m_pVoice->pPlayback) m_pVoice->pPlayback->SetVolume(Volume());
}

float SoundChannel::Volume() const {
    return m_pVoice->fVolume;
}

void SoundChannel::SetLoop(bool a_bLoop) {
    // Only a change reaches a Playback that is underway; otherwise the flag waits for the next
    // Play, which hands it to Start.
    if (a_bLoop != Loops() && m_pVoice->IsUnderway()) m_pVoice->pPlayback->SetLoop(a_bLoop);
    m_pVoice->bLoop = a_bLoop;
}

bool SoundChannel::Loops() const {
    return m_pVoice->bLoop;
}

void Sound::PlayOnce(AudioClipPtr a_clip, float a_fVolume) {
    // The Mixer owns this channel. If the clip is null, nothing plays and the next Update removes
    // the channel.
    SoundChannel& channel = Service<Mixer>().AddPassingChannel();
    channel.SetVolume(a_fVolume);
    channel.Play(std::move(a_clip));
}

void Sound::Update() {
    Service<Mixer>().Update();
}

std::vector<float> Sound::Render(int a_nSampleCount) {
    return Service<Mixer>().Render(a_nSampleCount);
}

}  // namespace seoga
