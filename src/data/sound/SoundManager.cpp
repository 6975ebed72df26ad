/*
 * Plays music, effects and voices on three tracks, each holding one sound at a time. The public
 * calls pick a clip; Play starts it at the volume option of its kind and, given a callback, sets a
 * timer on the main thread for it. Stop clears that timer and raises the track's count, by which a
 * late callback sees that its sound was stopped.
 */
#include "data/sound/SoundManager.h"

#include "core/HProcManager.h"
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "engine/templates/Describe.h"
#include "platform/Random.h"

namespace seoga {
namespace {

constexpr int kLobbyVoicesPerHero = 3;
constexpr float kSilentLogoSeconds = 2;
constexpr float kAfterLogoVoiceSeconds = 1;
constexpr float kAfterIntroVoiceSeconds = 0.5f;

// Null for an index out of range. Play ignores a null clip, so a short or empty list means silence
// and not an error.
AudioClipPtr ClipAt(const std::vector<AudioClipPtr>& a_ltClips, int a_nIndex) {
    return 0 <= a_nIndex && a_nIndex < std::ssize(a_ltClips) ? a_ltClips[a_nIndex] : nullptr;
}

AudioClipPtr AnyClip(const std::vector<AudioClipPtr>& a_ltClips) {
    return ClipAt(a_ltClips, Random::Int(0, int(a_ltClips.size())));
}

SoundManager::CallbackFunc WithoutArgument(std::function<void()> a_cbEnd) {
    // An empty callback must stay empty: Play tests it to decide whether to set a timer, and a
    // wrapper would count as a callback.
    if (!a_cbEnd) return nullptr;
    return [callback = std::move(a_cbEnd)](const std::any&) { callback(); };
}

}  // namespace

DESCRIBE(SoundManager, Component) {
    FIELD(MainBGM);
    FIELD(LogoEffect);
    FIELD(LogoVoices);
    FIELD(IntroVoices);
    FIELD(LobbyVoices);
    FIELD(ProfileVoices);
    FIELD(TouchVoices);
    FIELD(DiceVoices);
    FIELD(Effects);
}

void SoundManager::OnCreate() {
    BGM.SetVolume(DataManager::GetFloat("BGM_ON", 0.7f));
    Effect.SetVolume(DataManager::GetFloat("EFFECT_ON", 0.7f));
    Voice.SetVolume(DataManager::GetFloat("VOICE_ON", 1));
}

void SoundManager::PlayBGM(AudioClipPtr a_clip, CallbackFunc a_cbEnd, float a_fDelay, std::any a_objArg) {
    // Music that is already playing goes on without a restart, and the callback of such a call is
    // not scheduled.
    if (!a_clip || (a_clip == m_audioClipPlaying && BGM.IsPlaying())) return;
    m_audioClipPlaying = a_clip;
    Play(m_music, GetAppData().option.BGMVolume, std::move(a_clip), std::move(a_cbEnd), a_fDelay, std::move(a_objArg));
}

void SoundManager::PlayEffect(AudioClipPtr a_clip, CallbackFunc a_cbEnd, float a_fDelay, std::any a_objArg) {
    Play(m_effect, GetAppData().option.EffectVolume, std::move(a_clip), std::move(a_cbEnd), a_fDelay,
         std::move(a_objArg));
}

void SoundManager::PlayVoice(AudioClipPtr a_clip, CallbackFunc a_cbEnd, float a_fDelay, std::any a_objArg) {
    Play(m_voice, GetAppData().option.VoiceVolume, std::move(a_clip), std::move(a_cbEnd), a_fDelay,
         std::move(a_objArg));
}

void SoundManager::Play(Track& a_track, float a_fVolume, AudioClipPtr a_clip, CallbackFunc a_cbEnd, float a_fDelay,
                        std::any a_objArg) {
    // Comes before Stop, so a null clip or a volume of 0 leaves the track as it is and schedules
    // no callback.
    if (!a_clip || a_fVolume == 0) return;
    Stop(a_track);
    a_track.channel.SetVolume(a_fVolume);
    // Only music without a callback loops, as an end callback is timed by a single pass of the
    // clip.
    a_track.channel.SetLoop(&a_track == &m_music && !a_cbEnd);
    a_track.channel.Play(a_clip);
    if (!a_cbEnd) return;

    const auto onEnd = [&a_track, stopCount = a_track.uStopCount, callback = std::move(a_cbEnd),
                        argument = std::move(a_objArg)] {
        // The count was captured after the Stop above. If it was 5 then, a further Stop makes it
        // 6, and a callback that still arrives sees the difference and does nothing.
        if (a_track.uStopCount == stopCount) callback(argument);
    };
    // a_fDelay postpones the callback, not the sound: a logo voice of 3 seconds reports after 3 +
    // 1 seconds plus CALLBACK_DEFAULT_DELAY.
    const float seconds = a_clip->Seconds() + a_fDelay + CALLBACK_DEFAULT_DELAY;
    HProcManager::RunOnMainThread(Guard(this, onEnd), seconds, 0, a_track.strTimerTag);
}

void SoundManager::Stop(Track& a_track) {
    HProcManager::ClearProc(a_track.strTimerTag);
    ++a_track.uStopCount;
    a_track.channel.Stop();
}

void SoundManager::PlayFixedEffect(FixedEffect a_effect) {
    PlayEffect(ClipAt(Effects, int(a_effect)));
}

void SoundManager::PlayLobbyVoice(int a_nHeroIndex) {
    if (a_nHeroIndex < 0) return PlayVoice(AnyClip(LobbyVoices));
    // Each hero has three clips in a row: hero 2 draws from indexes 6 to 8, provided that
    // Random::Int leaves out its upper bound.
    PlayVoice(ClipAt(LobbyVoices, a_nHeroIndex * kLobbyVoicesPerHero + Random::Int(0, kLobbyVoicesPerHero)));
}

void SoundManager::PlayProfileVoice(int a_nHeroIndex) {
    PlayVoice(ClipAt(ProfileVoices, a_nHeroIndex));
}

void SoundManager::PlayTouchVoice(int a_nHeroIndex) {
    PlayVoice(ClipAt(TouchVoices, a_nHeroIndex));
}

void SoundManager::PlayDiceVoice(int a_nVoiceIndex) {
    PlayVoice(ClipAt(DiceVoices, a_nVoiceIndex));
}

void SoundManager::PlayLogoSound(std::function<void()> a_cbEnd) {
    PlayEffect(LogoEffect, [this, callback = std::move(a_cbEnd)](const std::any&) { PlayLogoVoice(callback); });
}

void SoundManager::PlayLogoVoice(const std::function<void()>& a_cbEnd) {
    // Without voices there is no clip to time the callback by, so a fixed wait of 2 seconds takes
    // its place.
    if (!LogoVoices.empty())
        PlayVoice(AnyClip(LogoVoices), WithoutArgument(a_cbEnd), kAfterLogoVoiceSeconds);
    else if (a_cbEnd)
        HProcManager::RunOnMainThread(a_cbEnd, kSilentLogoSeconds);
}

void SoundManager::PlayIntroSound(std::function<void()> a_cbEnd) {
    PlayVoice(AnyClip(IntroVoices), WithoutArgument(std::move(a_cbEnd)), kAfterIntroVoiceSeconds);
}

void SetVolumeOption(VolumeOption a_option, float a_fVolume) {
    OptionData& option = GetAppData().option;
    SoundManager* sound = SoundManager::current;
    const auto set = [&](float& a_fOption, std::string_view a_strKey, SoundChannel SoundManager::*a_channel) {
        // The option sets the volume of later Play calls, while the channel changes what is
        // playing now. Without a SoundManager the option and the preference are still written.
        a_fOption = a_fVolume;
        DataManager::SetFloat(a_strKey, a_fVolume);
        if (sound) (sound->*a_channel).SetVolume(a_fVolume);
    };
    switch (a_option) {
        case VolumeOption::BGM: return set(option.BGMVolume, PrefKey::kBGMVolume, &SoundManager::BGM);
        case VolumeOption::Voice: return set(option.VoiceVolume, PrefKey::kVoiceVolume, &SoundManager::Voice);
        case VolumeOption::Effect: return set(option.EffectVolume, PrefKey::kEffectVolume, &SoundManager::Effect);
    }
}

}  // namespace seoga
