#pragma once

#include <array>

#include "engine/draw/Sprite.h"
#include "ui/HView.h"

namespace seoga {

class Image;
class InputField;
class Slider;
class Text;

/// Volumes, push messages, the player's name and the account. Every change is stored at once.
class UIPopupOption : public HPopup {
public:
    static inline Current<UIPopupOption> current;

private:
    friend Description<UIPopupOption>;
    enum Label { kCredit, kPlayerName, kAccount, kLabelCount };

    void OnStart() override;
    void SetLocalize();
    void UpdateView();

    void SetBGMVolume(float a_fVolume);
    void SetVoiceVolume(float a_fVolume);
    void SetFXVolume(float a_fVolume);
    void OnVoiceSample();
    void SetAlram();
    void OnChangeName(const std::string& a_strName);
    void OnBtnLogout();
    void OnQABtn();
    void OnTermBtn();
    void OnPopupClosed() { Close(); }

    /// The push switch's halves, on and off; and their looks: on chosen, on not, off chosen, off not.
    std::array<Ref<Image>, 2> Alrambtns;
    std::array<SpritePtr, 4> BtnImages;
    Ref<InputField> NameField;
    std::array<Ref<Text>, kLabelCount> optionTexts;
    Ref<Slider> BGMBar;
    Ref<Slider> VoiceBar;
    Ref<Slider> FXBar;
};

}  // namespace seoga
