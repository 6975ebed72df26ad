#pragma once

#include <any>
#include <functional>

#include "engine/scene/Component.h"
#include "platform/Sound.h"

namespace seoga {

/// The three channels that all sound plays on, and the app's fixed sounds; made from the template SoundManager.
/// An end callback comes by a timer, the clip's length + the delay + 0.1 s after its start. It never comes for a
/// missing clip, on a channel whose volume option is 0, or once the channel has been stopped or given another clip.
class SoundManager : public Component {
public:
    using CallbackFunc = std::function<void(const std::any& a_objArg)>;
    static constexpr float CALLBACK_DEFAULT_DELAY = 0.1f;

    static inline Current<SoundManager> current;

    /// Loops unless there is a callback. Does nothing when that clip is already playing.
    void PlayBGM(AudioClipPtr a_clip, CallbackFunc a_cbEnd = nullptr, float a_fDelay = 0, std::any a_objArg = {});
    void PlayEffect(AudioClipPtr a_clip, CallbackFunc a_cbEnd = nullptr, float a_fDelay = 0, std::any a_objArg = {});
    void PlayVoice(AudioClipPtr a_clip, CallbackFunc a_cbEnd = nullptr, float a_fDelay = 0, std::any a_objArg = {});
    void StopBGM() { Stop(m_music); }
    void StopEffect() { Stop(m_effect); }
    void StopVoice() { Stop(m_voice); }

    void PlayMainBGM() { PlayBGM(MainBGM); }

    void PlayRecvGoldEffect() { PlayFixedEffect(FixedEffect::RecvGold); }
    void PlayNeedGoldEffect() { PlayFixedEffect(FixedEffect::NeedGold); }
    void PlayRivalEffect() { PlayFixedEffect(FixedEffect::Rival); }
    void PlaySubStoryEffect() { PlayFixedEffect(FixedEffect::SubStory); }
    void PlayLovePoint10Effect() { PlayFixedEffect(FixedEffect::LovePoint10); }
    void PlayDressEffect() { PlayFixedEffect(FixedEffect::Dress); }

    /// Indexes count from 0; one outside its table plays nothing, but a negative one picks any lobby voice.
    void PlayLobbyVoice(int a_nHeroIndex);
    void PlayProfileVoice(int a_nHeroIndex);
    void PlayTouchVoice(int a_nHeroIndex);
    void PlayDiceVoice(int a_nVoiceIndex);

    /// The logo's effect, then one of its voices. The callback never comes when either is muted.
    void PlayLogoSound(std::function<void()> a_cbEnd);
    /// The callback never comes when there is no intro voice, or it is muted.
    void PlayIntroSound(std::function<void()> a_cbEnd);

    /// Setting a volume or pausing here does not move the end timer.
    SoundChannel BGM;
    SoundChannel Effect;
    SoundChannel Voice;

    AudioClipPtr MainBGM;
    AudioClipPtr LogoEffect;
    std::vector<AudioClipPtr> LogoVoices;
    std::vector<AudioClipPtr> IntroVoices;
    /// Three for each hero.
    std::vector<AudioClipPtr> LobbyVoices;
    std::vector<AudioClipPtr> ProfileVoices;
    std::vector<AudioClipPtr> TouchVoices;
    std::vector<AudioClipPtr> DiceVoices;
    /// In the order of FixedEffect.
    std::vector<AudioClipPtr> Effects;

private:
    enum class FixedEffect { RecvGold, NeedGold, Rival, SubStory, LovePoint10, Dress };

    /// A channel with its end timer.
    struct Track {
        SoundChannel& channel;
        std::string_view strTimerTag;
        /// A timer that was already due when the channel stopped still runs; this tells it that it is stale.
        unsigned uStopCount = 0;
    };

    void OnCreate() override;
    void Play(Track& a_track, float a_fVolume, AudioClipPtr a_clip, CallbackFunc a_cbEnd, float a_fDelay,
              std::any a_objArg);
    void Stop(Track& a_track);
    void PlayFixedEffect(FixedEffect a_effect);
    void PlayLogoVoice(const std::function<void()>& a_cbEnd);

    Track m_music{BGM, "PlayBGM"};
    Track m_effect{Effect, "PlayEffect"};
    Track m_voice{Voice, "PlayVoice"};
    /// The music last asked for, even if it did not play.
    AudioClipPtr m_audioClipPlaying;
};

/// What a volume slider moves.
enum class VolumeOption { BGM, Voice, Effect };
/// Puts the volume (0 to 1) into the option record, stores its preference at once and sets its channel, when the
/// channels exist.
void SetVolumeOption(VolumeOption a_option, float a_fVolume);

}  // namespace seoga
