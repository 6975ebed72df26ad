/*
 * Fills the home screen from the shared app data and passes its buttons on to Navigator. OnInit
 * builds one pager item per block of episodes, then runs UpdateView, which turns to the saved
 * episode's page and runs again when the view becomes visible. Creation arms one showing of the
 * ad, and OnCheckFad waits for its picture before asking FadRule to open it.
 */
#include "screens/main/UIMain.h"

#include "app/CommonYeltManager.h"
#include "app/Dialogs.h"
#include "core/HProcManager.h"
#include "core/HString.h"
#include "data/DataManager.h"
#include "data/sound/SoundManager.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Text.h"
#include "novel/MainPageViewItem.h"
#include "screens/Badges.h"
#include "screens/Navigator.h"
#include "screens/main/FadRule.h"
#include "ui/lists/HPageView.h"

namespace seoga {
namespace {

constexpr float kFadPollSeconds = 0.2f;

}  // namespace

DESCRIBE(UIMain, HView) {
    FIELD(TransBannerShift);
    FIELD(m_objCouponBtn);
    FIELD(m_objAdBtn);
    FIELD(m_pageView);
    FIELD(m_textGold);
    FIELD(m_textPirra);
    FIELD(m_objGiftNew);
    FIELD(m_objEventNew);
    HANDLER(UpdateView);
    HANDLER(OnOptionBtn);
    HANDLER(OnCodeBtn);
    HANDLER(OnGiftBtn);
    HANDLER(OnChargeGoldBtn);
    HANDLER(OnAdsBtn);
    HANDLER(ShowAlbumView);
}

void UIMain::OnViewCreate() {
    FadRule::Arm();
}

void UIMain::OnStart() {
    OnInit();
    SoundManager::current->PlayIntroSound(nullptr);
}

void UIMain::OnInit() {
    m_objCouponBtn->SetActive(true);
    m_objAdBtn->SetActive(false);

    const int lastEpisode = GetAppData().appValue.nAppLastScene;
    // The last page is cut at the last episode: with 50 episodes and 21 to a page the items cover
    // 1 to 21, 22 to 42 and 43 to 50.
    for (int before = 0; before < lastEpisode; before += PageSceneCount)
        m_pageView->ltItemList.emplace_back(
            std::make_shared<MainPageViewDataItem>(before + 1, std::min(before + PageSceneCount, lastEpisode)));
    m_pageView->InitPageView(0);
    m_pageView->cbPageChanged = Guard(this, [this](int) { RefreshTiles(); });

    UpdateView();
    OnCheckFad();
}

void UIMain::OnViewVisible() {
    SoundManager::current->PlayMainBGM();
    SoundManager::current->StopVoice();
    SoundManager::current->StopEffect();
    UpdateView();
}

void UIMain::UpdateView() {
    AppData& appData = GetAppData();
    m_textGold->SetText(HString::ToMoneyString(appData.user.nUserGold));
    m_textPirra->SetText(HString::ToMoneyString(appData.user.nUserPirra));

    // Episodes count from 1 and pages from 0, so episode 21 is on page 0 and episode 22 on page 1.
    // A number raised to 1 is written back to the shared data, not just used here.
    appData.game.nSceneNo = std::max(appData.game.nSceneNo, 1);
    m_pageView->SetPage((appData.game.nSceneNo - 1) / PageSceneCount, false);
    RefreshTiles();

    TransBannerShift->SetLocalPosition(
        {0, appData.user.bBannerOff ? 0 : HString::ToAtof(appData.appValue.strAdmobBannerHeight)});
    m_objGiftNew->SetActive(Badges::HasGifts());
    m_objEventNew->SetActive(Badges::HasNewChargeEvent());
}

void UIMain::RefreshTiles() {
    // The cast gives null for no current item or one of another type, and then nothing is redrawn.
    if (auto* page = dynamic_cast<MainPageViewItem*>(m_pageView->curScrollListItem().Get())) page->OnUpdateItem();
}

// Runs itself again every 0.2 seconds until the picture is there; a picture already loaded is
// handled at once, within OnInit.
void UIMain::OnCheckFad() {
    if (CommonYeltManager::current->m_fadFileSprite)
        FadRule::ShowIfDue();
    else
        HProcManager::RunOnMainThread(Guard(this, &UIMain::OnCheckFad), kFadPollSeconds);
}

void UIMain::OnOptionBtn() {
    Navigator::shared().PushOptionPopup();
}

void UIMain::OnCodeBtn() {
    if (Dialogs::RequireInternet()) Navigator::shared().PushCouponPopup();
}

void UIMain::OnGiftBtn() {
    Navigator::shared().PushGiftPopup();
}

void UIMain::OnChargeGoldBtn() {
    Navigator::shared().PushBuyGoldPopup();
}

// Opens the ad without asking FadRule, so neither the mute nor the arming is looked at or changed
// here.
void UIMain::OnAdsBtn() {
    Navigator::shared().PushFADPopup();
}

void UIMain::ShowAlbumView() {
    SoundManager::current->StopVoice();
    Navigator::shared().PushAlbumView();
}

}  // namespace seoga
