#pragma once

#include "ui/HView.h"

namespace seoga {

class HUAlphaAnimation;
class Image;
struct IllustItem;

/// One illustration, full size. A tap on it brings its buttons back and steps to its next picture; the buttons fade
/// out by themselves 3 s after the last tap. Over the story it offers its share rewards; over the album it does not.
class UIPopupEnding : public HPopup {
public:
    static inline Current<UIPopupEnding> current;

    /// Set before the first frame.
    std::shared_ptr<const IllustItem> EndingResName;

    void OnIlustSwitch();
    void OnTwitterBtn();
    void OnKakaoStoryBtn();
    void OnFacebookBtn();
    void OnBtnBack();

private:
    friend Description<UIPopupEnding>;

    void OnStart() override;
    void ShowPicture(const std::string& a_strName);
    Routine HideButtonsLater();

    Ref<Image> m_imgEnding;
    Ref<HUAlphaAnimation> Btns;
    Ref<Node> ShareBtn;
    /// The one hiding under way.
    RoutineId m_hideButtons;
    /// The picture shown, from 0.
    int nIllustCount = 0;
};

}  // namespace seoga
