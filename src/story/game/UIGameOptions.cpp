// The in-game options: how fast the lines are typed, with a sample, and the three volumes. Each is stored at once.

#include "data/AppData.h"
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/sound/SoundManager.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/game/UIGame.h"
#include "story/rules/LineRules.h"

namespace seoga {
namespace {

// Fills the option popup from the stored values and applies the player's changes. typingSpeedlevel
// is shared with the dialog's typing, so a level chosen here also changes the pace of the story's
// text. SetTypingLevel shows and stores the level, then starts the sample; isTest turns further
// choices away until the sample ends.
constexpr int kDefaultTypingLevel = 2;
constexpr int kTypingLevels = 5;
constexpr std::string_view kSampleText = "출력 속도 테스트 텍스트 입니다.";

}  // namespace

void UIGame::ShowOptionPopup() {
    StopAutoSkip();
    if (!OptionPopup) return;
    OptionPopup->SetActive(true);
    const OptionData& option = m_appData->option;
    // The bars are set without notifying, so filling them does not count as the player moving
    // them.
    if (BGMBar) BGMBar->SetValueWithoutNotify(option.BGMVolume);
    if (VoiceBar) VoiceBar->SetValueWithoutNotify(option.VoiceVolume);
    if (FXBar) FXBar->SetValueWithoutNotify(option.EffectVolume);
    typingSpeedlevel = DataManager::GetInt(PrefKey::kTypingSpeed, kDefaultTypingLevel);
    ShowTypingLevel();
}

void UIGame::UnShowOptionPopup() {
    if (OptionPopup) OptionPopup->SetActive(false);
}

void UIGame::SetTypingLevel(int a_nLevel) {
    if (isTest || a_nLevel < 1 || a_nLevel > kTypingLevels) return;
    isTest = true;
    typingSpeedlevel = a_nLevel;
    ShowTypingLevel();
    DataManager::SetInt(PrefKey::kTypingSpeed, a_nLevel);
    StartRoutine(TestingSpedd());
}

void UIGame::ShowTypingLevel() {
    for (int k = 0; k < std::ssize(TypingLevelBtns); ++k) {
        // The sprites lie in two runs of five, the chosen look after the plain one. At level 2,
        // the button with k = 1 takes sprite 6 and the others keep 0, 2, 3 and 4.
        const int sprite = k + 1 == typingSpeedlevel ? k + kTypingLevels : k;
        if (sprite < std::ssize(SpeedSprites)) TypingLevelBtns[k]->SetSprite(SpeedSprites[sprite]);
    }
}

// The sample types by the same rule as the lines.
Routine UIGame::TestingSpedd() {
    if (TestText) {
        TestText->SetText(std::string(kSampleText));
        if (typingSpeedlevel > LineRules::kInstantTypingLevel) {
            const int count = TestText->CharacterCount();
            for (int shown = 0; shown < count; ++shown) {
                TestText->Reveal(shown + 1);
                // The level multiplies the wait, so a higher level types more slowly.
                co_await Seconds(typingSpeed * typingSpeedlevel);
            }
        }
        TestText->RevealAll();
    }
    // This must also be reached when there is no TestText, or SetTypingLevel would refuse every
    // later choice.
    isTest = false;
}

void UIGame::SetBGMVolume(float a_fVolume) {
    SetVolumeOption(VolumeOption::BGM, a_fVolume);
}

void UIGame::SetVoiceVolume(float a_fVolume) {
    SetVolumeOption(VolumeOption::Voice, a_fVolume);
}

void UIGame::SetFXVolume(float a_fVolume) {
    SetVolumeOption(VolumeOption::Effect, a_fVolume);
}

void UIGame::OnVoiceSample() {
    if (SoundManager::current) SoundManager::current->PlayLobbyVoice(-1);
}

}  // namespace seoga
