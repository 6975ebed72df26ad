/*
 * Plays short generated tones through the SoundManager and checks when, and whether, the end
 * callback arrives. Callbacks append their argument to a shared list, so a test reads from it
 * which sounds reported an end and in what order. Time passes only as the driver is told to wait,
 * which lets the tests place checks just before and just after an end is due.
 */
#include <set>

#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "data/sound/SoundManager.h"
#include "engine/templates/Template.h"
#include "platform/Clock.h"
#include "support/EngineTest.h"
#include "support/Media.h"

namespace seoga {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundManagerTest : public EngineTest {
protected:
    static AudioClipPtr OneSecond() { return AudioClip::Decode(Media::Tone(1)); }

    // The argument given to a Play call comes back through std::any. It has to be an int, or
    // any_cast throws.
    SoundManager::CallbackFunc NoteEnd() {
        return [this](const std::any& a_objArg) { m_ltEnded.push_back(std::any_cast<int>(a_objArg)); };
    }

    Ref<SoundManager> m_sound = Template("SoundManager").Instantiate<SoundManager>();
    std::vector<int> m_ltEnded;
};

TEST_F(SoundManagerTest, AnEndComesAfterTheClipAndItsDelay) {
    GetAppData().option.BGMVolume = 0.5f;
    m_sound->PlayBGM(OneSecond(), NoteEnd(), 0.5f, 1);
    EXPECT_FALSE(m_sound->BGM.Loops());
    EXPECT_EQ(m_sound->BGM.Volume(), 0.5f);

    // The end is due after 1 s of clip plus 0.5 s of delay. The checks at 1.55 s and 1.70 s
    // bracket it with some room for frame steps.
    m_driver.Wait(1.55f);
    EXPECT_THAT(m_ltEnded, IsEmpty());
    m_driver.Wait(0.15f);
    EXPECT_THAT(m_ltEnded, ElementsAre(1));
}

TEST_F(SoundManagerTest, NoEndComesForWhatWasMutedStoppedOrReplaced) {
    GetAppData().option.EffectVolume = 0;
    m_sound->PlayEffect(OneSecond(), NoteEnd(), 0, 1);
    m_sound->PlayBGM(OneSecond(), NoteEnd(), 0, 2);
    m_sound->StopBGM();
    m_sound->PlayVoice(OneSecond(), NoteEnd(), 0, 3);
    m_sound->PlayVoice(OneSecond(), NoteEnd(), 0, 4);
    // A null clip neither reports an end nor cuts off the voice already playing: 4 is still heard,
    // whereas 3 was replaced by 4.
    m_sound->PlayVoice(nullptr, NoteEnd(), 0, 5);
    m_driver.Wait(2);
    EXPECT_THAT(m_ltEnded, ElementsAre(4));
}

TEST_F(SoundManagerTest, AStopInTheVeryPassOfTheEndStillCancelsIt) {
    // Both clips last one second, so their ends fall due together. The effect's callback stops the
    // voice, whose own callback must then not follow.
    m_sound->PlayEffect(OneSecond(), [this](const std::any&) { m_sound->StopVoice(); });
    m_sound->PlayVoice(OneSecond(), NoteEnd(), 0, 1);
    m_driver.Wait(2);
    EXPECT_THAT(m_ltEnded, IsEmpty());
}

TEST_F(SoundManagerTest, MusicThatIsPlayingIsNotRestarted) {
    GetAppData().option.BGMVolume = 0;
    m_sound->PlayMainBGM();
    EXPECT_FALSE(m_sound->BGM.IsPlaying());

    GetAppData().option.BGMVolume = 1;
    m_sound->PlayMainBGM();
    EXPECT_TRUE(m_sound->BGM.IsPlaying() && m_sound->BGM.Loops());

    // A plain PlayBGM call does not loop. That the music still loops shows that asking for the
    // clip already playing was ignored.
    m_sound->PlayBGM(m_sound->MainBGM, NoteEnd(), 0, 1);
    EXPECT_TRUE(m_sound->BGM.Loops());
}

TEST_F(SoundManagerTest, AHerosLobbyVoiceIsOneOfHisThree) {
    std::set<std::string> heard;
    for (int i = 0; i < 40; ++i) {
        m_sound->PlayLobbyVoice(1);
        // kHeroCount lies just past the last hero, so this call must leave the clip chosen by the
        // call before it.
        m_sound->PlayTouchVoice(kHeroCount);
        heard.insert(m_sound->Voice.Clip()->Name());
    }
    EXPECT_THAT(heard, ElementsAre("voice2_1", "voice2_2", "voice2_3"));
}

TEST_F(SoundManagerTest, TheLogoEndsAfterItsVoiceOrAPause) {
    m_sound->LogoEffect = OneSecond();
    // The one-second voice is set at the end of the first round, so it counts only in the second.
    // The end is accepted from 0.01 s before to 0.09 s after the named time.
    for (const float seconds : {3.1f, 3.2f}) {
        std::optional<double> endedAt;
        const double start = Clock::Seconds();
        m_sound->PlayLogoSound([&] { endedAt = Clock::Seconds(); });
        m_driver.Until([&] { return endedAt.has_value(); });
        EXPECT_NEAR(*endedAt - start, seconds + 0.04, 0.05);
        m_sound->LogoVoices = {OneSecond()};
    }
}

}  // namespace
}  // namespace seoga
