/*
 * Fills two popups from the ads that CommonYeltManager holds: one full-screen ad, and a grid of
 * ads on the quit question. Both send a tap through FollowAd, which reports the ad's number under
 * the popup's own statistic before opening its link. Ads that load after a popup was filled do not
 * appear in it.
 */
#include "screens/popups/AdPopups.h"

#include "app/CommonYeltManager.h"
#include "app/NativeManager.h"
#include "data/DataManager.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Phone.h"
#include "screens/main/FadRule.h"

namespace seoga {
namespace {

constexpr int kGridColumns = 3;
constexpr float kGridPitch = 256;

void FollowAd(const FAdvertise& a_ad, std::string_view a_strStatistic) {
    DataManager::ReportMelkoStatistics(a_strStatistic, 1, std::to_string(a_ad.No));
    Phone::OpenURL(a_ad.LinkUrl);
}

}  // namespace

DESCRIBE(UIFADManager, HPopup) {
    FIELD(AdImage);
    FIELD(OffBtn);
    HANDLER(ShowURL);
    HANDLER(OnBtnClose);
    HANDLER(OnBtnNotice1Go);
}

DESCRIBE(UIQuitAdPopup, HPopup) {
    FIELD(Item);
    FIELD(Scroll);
    HANDLER(QuitGame);
    HANDLER(ClosePopup);
}

void UIFADManager::OnViewCreate() {
    const CommonYeltManager& ads = *CommonYeltManager::current;
    fad = ads.fad;
    AdImage->SetSprite(ads.m_fadFileSprite);
    AdImage->SetEnabled(ads.m_fadFileSprite != nullptr);
}

void UIFADManager::ShowURL() {
    if (fad) FollowAd(*fad, "FAD_LINK");
}

void UIFADManager::OnBtnClose() {
    if (OffBtn->IsOn()) FadRule::MuteToday();
    Close();
}

void UIQuitAdPopup::SetSaveList() {
    const CommonYeltManager& ads = *CommonYeltManager::current;
    Scroll->DestroyChildren();
    for (int i = 0; i < std::ssize(ads.qad); ++i) {
        const Ref<Node> cell = Item.Instantiate(Scroll);
        // Rows run downwards, hence the negated y. Cell 4 has column 4 % 3 + 1 = 2 and row 4 / 3 +
        // 1 = 2, so it stands at (512, -512) and the height becomes 512 + 128 = 640.
        const Vec2 place = Vec2(i % kGridColumns + 1, i / kGridColumns + 1) * kGridPitch;
        cell->SetLocalPosition({place.x, -place.y});
        Scroll->SetHeight(place.y + kGridPitch / 2);

        // The list of pictures may be shorter than the list of ads or have gaps; such a cell keeps
        // the template's picture.
        if (i < std::ssize(ads.m_qadFileSprite) && ads.m_qadFileSprite[i])
            cell->Find<Image>("Image")->SetSprite(ads.m_qadFileSprite[i]);
        cell->Find<Text>("Text")->SetText(ads.qad[i].Name);
        // The listener holds its own copy of the ad, since it runs after this loop and its
        // reference to the manager are gone.
        cell->GetComponent<Button>()->onClick.AddListener([ad = ads.qad[i]] { FollowAd(ad, "QAD_LINK"); }, "ShowURL");
    }
}

void UIQuitAdPopup::QuitGame() {
    NativeManager::CallBackButtonInMain();
}

}  // namespace seoga
