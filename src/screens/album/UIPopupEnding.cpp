#include "screens/album/UIPopupEnding.h"

#include "app/AppManager.h"
#include "data/content/ResManager.h"
#include "data/records/EventRecords.h"
#include "data/records/StoryRecords.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Image.h"
#include "screens/ShareReward.h"
#include "screens/album/AlbumRules.h"
#include "screens/album/UIAlbum.h"
#include "ui/animation/HAlphaAnimation.h"

namespace seoga {
namespace {

constexpr float kButtonsShownSeconds = 3;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

DESCRIBE(UIPopupEnding, HPopup) {
    FIELD(m_imgEnding);
    FIELD(Btns);
    FIELD(ShareBtn);
    HANDLER(OnIlustSwitch);
    HANDLER(OnTwitterBtn);
    HANDLER(OnKakaoStoryBtn);
    HANDLER(OnFacebookBtn);
    HANDLER(OnBtnBack);
}

void UIPopupEnding::OnStart() {
    if (EndingResName) ShowPicture(EndingResName->strResName);
    if (UIAlbum::current && UIAlbum::current->IsVisible()) ShareBtn->Destroy();
    m_hideButtons = StartRoutine(HideButtonsLater());
}

void UIPopupEnding::ShowPicture(const std::string& a_strName) {
    m_imgEnding->SetSprite(ResManager::shared().LoadSprite(a_strName, 0)->sprite);
}

Routine UIPopupEnding::HideButtonsLater() {
    co_await Seconds(kButtonsShownSeconds);
    Btns->AlphaAnimation(0, 1, 0, kFadeSeconds);
    co_await Seconds(kFadeSeconds);
    Btns->GetNode().SetActive(false);
}

void UIPopupEnding::OnIlustSwitch() {
    if (EndingResName && EndingResName->nIllustCount > 1) {
        nIllustCount = NextIllustIndex(nIllustCount, EndingResName->nIllustCount);
        if (const auto name = IllustPictureName(EndingResName->strResName, nIllustCount)) ShowPicture(*name);
    }
    Btns->ClearAnimation();
    Btns->AddAlphaAnimation(0, 0, 1, kFadeSeconds);
    Btns->GetNode().SetActive(true);
    // The buttons stay their full time from this tap. An earlier hiding left running would take away the buttons that
    // the tap has just brought back, under a finger on its way to them.
    StopRoutine(m_hideButtons);
    m_hideButtons = StartRoutine(HideButtonsLater());
}

void UIPopupEnding::OnTwitterBtn() {
    if (!EndingResName) return;
    const auto event = ShareReward::RequireActiveEvent(EndingResName->nTwitterEventResNo);
    if (event) ShareReward::TweetForReward(ShareReward::ReadTweet(event->strExtra), event->nResNo, nullptr);
}

void UIPopupEnding::OnKakaoStoryBtn() {
    if (!EndingResName) return;
    if (ShareReward::RequireActiveEvent(EndingResName->nKakaoStoryEventResNo))
        ShareReward::ClaimLater(EndingResName->nKakaoStoryEventResNo);
}

void UIPopupEnding::OnFacebookBtn() {
    if (EndingResName) ShareReward::RequireActiveEvent(EndingResName->nFacebookEventResNo);
}

void UIPopupEnding::OnBtnBack() {
    // Its own: another illustration popup opened later is the one that current names.
    Close();
}

}  // namespace seoga
