/*
 * Sells shop items, blocks of scenes and illustrations, and keeps the user's place in the story. A
 * block purchase runs from BuyScene through a confirm popup to OnBuyScenePopupResult, which hands
 * the item and the chosen currency to BuyItem. BuyItem sends the request, shows the outcome and
 * refreshes the user's data after a new purchase. Illustrations take another way: AddIllust marks
 * them on the device first and then tells the server, and IsAddedIllust brings the mark and the
 * account's items together when asked. IsActor5Hidden rests on that check.
 */
#include "app/AppManager.h"
#include "app/AppScreens.h"
#include "app/Dialogs.h"
#include "core/HUtil.h"
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/TagText.h"
#include "data/sound/SoundManager.h"
#include "ui/Notify.h"

namespace seoga {
namespace {

/// One for each of the first four heroes; with all of them the fifth comes out.
constexpr int kIllustsThatRevealHero5[] = {11002, 11004, 11006, 11008};

// Ignores the button index, so closing the alert in whatever way leads to the gold popup.
void OnNotEnoughGoldPopupResult(int, const std::any&) {
    if (AppScreens* screens = AppScreens::Find()) screens->PushBuyGoldPopup();
}

// An item that was already owned gets here too, since BuyItem treats it as owned, but it has its
// own text. For the rest, the "sino" number in the answer decides whether the text is the one for
// side stories.
void ShowPurchaseSuccess(int a_nRcode, std::string_view a_strAnswer) {
    if (a_nRcode == ResultCode::Buy::kAlreadyOwned) return Dialogs::AlertKey("BUY_ITEM_102");
    const bool isSideStory = ItemNo::kSideStoryPurchases.Contains(TagText::Int(a_strAnswer, "sino"));
    Dialogs::AlertKey(isSideStory ? "BUY_ITEM_SUCCESS_SUBSTORY" : "BUY_ITEM_SUCCESS");
}

void ShowPurchaseFailure(int a_nRcode, Currency a_currency) {
    switch (a_nRcode) {
        case ResultCode::Buy::kNotForSale: return Dialogs::AlertKey("BUY_ITEM_100");
        case ResultCode::Buy::kNotAllowed: return Dialogs::AlertKey("BUY_ITEM_103");
        case ResultCode::Buy::kNotEnoughMoney:
            SoundManager::current->PlayNeedGoldEffect();
            return Dialogs::Alert(
                Dialogs::Text("BUY_ITEM_101", {{"[CURRENCY]", a_currency == Currency::Pirra ? "피라이" : "골드가"}}),
                OnNotEnoughGoldPopupResult);
        // Codes without a case of their own are told to the user only if they count as unanswered;
        // others pass without a dialog.
        default: Dialogs::AlertUnanswered(a_nRcode, "BUY_ITEM_NO_ANSWER");
    }
}

}  // namespace

// The two silent flags hold back dialogs only: a_cb still gets the code and the data. Offline,
// RequireInternet shows its alert and a_cb is not called.
void AppManager::BuyItem(int a_nShopItemResNo, Currency a_currency, CallbackFuncResponse a_cb, bool a_bSilentSuccess,
                         bool a_bSilentFailed) {
    if (!Dialogs::RequireInternet()) return;

    const auto onResponse = [=, this](int a_nRcode, const std::string& a_strData) {
        Dialogs::HideLoading();
        if (ResultCode::Buy::IsOwned(a_nRcode)) {
            if (!a_bSilentSuccess) ShowPurchaseSuccess(a_nRcode, a_strData);
        } else if (!a_bSilentFailed) {
            ShowPurchaseFailure(a_nRcode, a_currency);
        }
        // An item that was already owned skips this refresh; only a new purchase causes it.
        if (a_nRcode == ResultCode::kSuccess) UpdateUserInfo();
        Notify(a_cb, a_nRcode, a_strData);
    };
    Dialogs::ShowLoading();
    GetAppData().server.BuyItem(a_nShopItemResNo, a_currency, Guard(this, onResponse));
}

void AppManager::BuyScene(int a_nSceneNo) {
    const AppData& data = GetAppData();
    // Scenes run from 1 to nAppLastScene. With a last scene of 120, both 0 and 121 end here
    // without a popup.
    if (a_nSceneNo <= 0 || a_nSceneNo > data.appValue.nAppLastScene) return;
    const std::shared_ptr<AppShopItem> block = data.offers.GetEpisodeBlock(a_nSceneNo);
    AppScreens* const screens = AppScreens::Find();
    if (!block || block->Episodes()->nFirst <= 0 || !screens) return;

    const auto [first, last] = *block->Episodes();
    std::string message =
        Dialogs::Text("BUY_SCENE_POPUP_MESSAGE", {{"[GOLD_AMT]", HString::ToMoneyString(block->nPrice)},
                                                  {"[FROM_SCENE]", HString::ToItoa(first)},
                                                  {"[TO_SCENE]", HString::ToItoa(last)}});
    // The popup gets its own copy of the item inside the std::any, so the purchase does not depend
    // on the offers staying unchanged while it is open.
    screens->PushBuyConfirmPopup(std::move(message), Guard(this, &AppManager::OnBuyScenePopupResult), *block);
}

void AppManager::OnBuyScenePopupResult(int a_nButtonIndex, const std::any& a_objArg) {
    // The cast must name the type that BuyScene put in; with another type std::any_cast throws.
    // Buttons other than the two currencies buy nothing.
    const int itemNo = std::any_cast<const AppShopItem&>(a_objArg).nShopItemNo;
    if (a_nButtonIndex == DialogButton::kPirra) BuyItem(itemNo, Currency::Pirra);
    if (a_nButtonIndex == DialogButton::kGold) BuyItem(itemNo, Currency::Gold);
}

// Going past the end wraps to the start: with a last scene of 120, scene 121 is saved as 1,
// without asking whether the user has it. Within the range, a scene that the user does not have
// leaves the saved place as it was.
void AppManager::OnSceneChanged(int a_nSceneNo) {
    AppData& data = GetAppData();
    const bool isPastTheEnd = a_nSceneNo > data.appValue.nAppLastScene;
    if (!isPastTheEnd && !data.user.HasScene(a_nSceneNo)) return;
    data.game.nSceneNo = isPastTheEnd ? 1 : a_nSceneNo;
    data.game.SaveData(true);
}

void AppManager::AddIllust(int a_nResNo, CallbackFuncResponse a_cb) {
    // Marked before the network check, so the illustration counts as added on this device even
    // when offline or when the server does not answer. IsAddedIllust sends it again later.
    DataManager::SetBool(PrefKey::Illust(a_nResNo), true);
    if (!HUtil::IsConnectedInternet()) return Dialogs::AlertKey("CHECK_INTERNET_ADD_ILLUST");

    Dialogs::ShowLoading();
    // Captures nothing of the manager, so the answer can be handled without it.
    GetAppData().server.BuyItem(a_nResNo, Currency::Gold, [a_cb](int a_nRcode, const std::string& a_strData) {
        Dialogs::HideLoading();
        Notify(a_cb, a_nRcode, a_strData);
    });
}

bool AppManager::IsAddedIllust(int a_nResNo) {
    const bool owned = GetAppData().user.HasItem(a_nResNo);
    const bool marked = DataManager::GetBool(PrefKey::Illust(a_nResNo));
    // A mark without ownership is sent again on each call while online, until the user's data
    // lists the item. This makes the check more than a plain reading: it can open the loading
    // dialog and start a request.
    if (marked && !owned && HUtil::IsConnectedInternet()) AddIllust(a_nResNo);
    // The other direction: what the account owns is marked here, so it still counts when the
    // user's data does not list it.
    if (owned && !marked) DataManager::SetBool(PrefKey::Illust(a_nResNo), true);
    return owned || marked;
}

bool AppManager::IsActor5Hidden() {
    // Stops at the first illustration that is not added. With 11002 and 11004 added but not 11006,
    // the hero stays hidden and 11008 is not looked at, nor sent again by IsAddedIllust.
    return !std::ranges::all_of(kIllustsThatRevealHero5, std::bind_front(&AppManager::IsAddedIllust, this));
}

}  // namespace seoga
