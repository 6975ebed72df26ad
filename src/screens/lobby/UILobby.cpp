/*
 * Runs the story game's home screen: it draws the user's state, sells and puts on outfits, and
 * leads to the other screens. UpdateView redraws from the user data and the save slot, and runs at
 * the start, on return from another screen and after the balloon or folder is switched. The
 * carousel reports its centred outfit to SetItem, which fills the strip and sets currentNum, the
 * number that buying and wearing then act on. Wearing goes through OutfitPurchase, after which the
 * heroine and the strip are redrawn.
 */
#include "screens/lobby/UILobby.h"

#include <fmt/format.h>

#include "app/AppManager.h"
#include "app/Dialogs.h"
#include "core/HProcManager.h"
#include "data/DataManager.h"
#include "data/content/ResManager.h"
#include "data/settings/Language.h"
#include "data/sound/SoundManager.h"
#include "engine/Time.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Random.h"
#include "screens/ConfirmAndBuy.h"
#include "screens/Navigator.h"
#include "screens/lobby/LobbyRules.h"
#include "screens/lobby/OutfitPurchase.h"
#include "screens/lobby/UIShop.h"
#include "screens/main/FadRule.h"
#include "screens/rewards/Missions.h"
#include "screens/rewards/UIAttendancePopup.h"
#include "story/PreviewActor.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

constexpr float kBubbleChangeInterval = 10;
constexpr int kHeroine = 0;
constexpr int kCardGameEvents[] = {3028, 3029};
constexpr std::string_view kShowFolderKey = "SHOW_LOBBY_FOLDER";
/// The package popup's tab that the lobby opens.
constexpr int kPackagesTab = 0;

}  // namespace

DESCRIBE(UILobby, HView) {
    FIELD(ItemText);
    FIELD(m_txtWorn);
    FIELD(BuyBtn);
    FIELD(WearBtn);
    FIELD(BalloonOpened);
    FIELD(BalloonClosed);
    FIELD(BaloonText);
    FIELD(UserPointText);
    FIELD(playerPointBar);
    FIELD(StandingObj);
    FIELD(ObjFolder);
    FIELD(GiftChekIcon);
    FIELD(GiftNum);
    FIELD(MissionIcon);
    FIELD(Shop);
    HANDLER(UpdateView);
    // UIShop sends this one by its name as text, so renaming it here alone would stop the strip
    // from following the carousel, with no error from the compiler.
    HANDLER(SetItem);
    HANDLER(BuyDeress);
    HANDLER(UseDress);
    HANDLER(OnStartBtn);
    HANDLER(OnBtnShowFolder);
    HANDLER(OnBtnHideFolder);
    HANDLER(OnOpenBalloonBtn);
    HANDLER(OnCloseBalloonBtn);
    HANDLER(OnBackBtn);
    HANDLER(UpdateMissionIcon);
    HANDLER(OnHeroBtn);
    HANDLER(ShowPackageAdPopup);
    HANDLER(OnDateBtn);
    HANDLER(ShowLovePointView);
    HANDLER(ShowMissionPopup);
    HANDLER(ShowGiftPopup);
    HANDLER(OnGoldBtn);
    HANDLER(OnMsgBtn);
}

void UILobby::OnViewCreate() {
    m_appData = &GetAppData();
    // Gives the balloon its first message at once; the timer in OnUpdate would leave it waiting a
    // full interval.
    OnUpdateBubbleMessage();
}

void UILobby::OnStart() {
    UpdateView();
    // Put off by a frame, so that the lobby has been drawn up by UpdateView before a popup covers
    // it and before OnEnter overrides the gift badge.
    HProcManager::RunNextFrameOnMainThread(Guard(this, &UILobby::OnEnter));
    SoundManager::current->PlayMainBGM();
    DecodeNextScreensAhead();
}

void UILobby::DecodeNextScreensAhead() {
    Navigator& screens = Navigator::shared();
    // The assignment lets go of whatever was held from an earlier call, so returning to the lobby
    // does not pile pictures up.
    m_nextScreensAhead = {screens.DecodeSelectHeroViewAhead(), screens.DecodePackagePopupAhead(kPackagesTab)};
}

void UILobby::OnEnter() {
    // One popup at most comes from here: FadRule gets its turn when no attendance popup was shown.
    if (ShowAttendanceIfBrought()) {
        // The attendance reward waits in the gift box.
        GiftChekIcon->SetActive(true);
        // The reward is not yet in the user's count, so one is added: with 2 gifts the badge shows
        // 3. The next UpdateGiftIcon goes back to the stored count.
        GiftNum->SetText(std::to_string(m_appData->user.nUserGiftCount + 1));
    } else {
        FadRule::ShowIfDue();
    }
}

void UILobby::OnViewVisible() {
    // OnViewInvisible dropped these pictures, so they are asked for again each time the lobby
    // returns.
    DecodeNextScreensAhead();
    SoundManager::current->PlayMainBGM();
    SoundManager::current->StopVoice();
    SoundManager::current->StopEffect();
    // Another screen may have changed what the user owns, wears or can claim, so everything is
    // redrawn.
    HProcManager::RunNextFrameOnMainThread(Guard(this, [this] {
        UpdateView();
        OnUpdateBubbleMessage();
    }));
}

void UILobby::OnViewInvisible() {
    // Under another screen, the lobby holds no memory for screens it does not open now.
    m_nextScreensAhead.clear();
}

void UILobby::OnUpdate() {
    m_fBubbleChangeTimeCur += Time::Delta();
    if (m_fBubbleChangeTimeCur < kBubbleChangeInterval) return;
    // Starts again from zero instead of carrying the excess over, so after a long frame at most
    // one change follows, not several in a row.
    m_fBubbleChangeTimeCur = 0;
    OnUpdateBubbleMessage();
}

void UILobby::UpdateView() {
    SaveDataItem& game = m_appData->game;
    const UserData& user = m_appData->user;
    // Recomputed from the outfits owned on each redraw and written to the slot, so a purchase
    // counts from the next UpdateView on. Nothing else here updates this number.
    game.nAttractionPoint = LobbyRules::Attraction(ResManager::shared().DressShopItems(),
                                                   [&](int a_nItemNo) { return user.HasItem(a_nItemNo); });
    game.SaveData(false);
    UserPointText->SetText(std::to_string(game.nAttractionPoint) + "%");
    // Turns percent into a fraction: 45 gives 0.45. The total may pass 100, so 120 hands over 1.2.
    playerPointBar->SetFill(float(game.nAttractionPoint) / 100);

    BalloonOpened->SetActive(m_bBalloonOpened);
    BalloonClosed->SetActive(!m_bBalloonOpened);
    // The folder's state is read back through DataManager, where the folder buttons store it; the
    // balloon's is a plain member and is open again in each new lobby.
    const bool folderOpen = DataManager::GetBool(kShowFolderKey);
    // Entry 0 stands for the closed folder and entry 1 for the open one. With any other number of
    // entries, both are left as they are.
    if (ObjFolder.size() == 2) {
        ObjFolder[0]->SetActive(!folderOpen);
        ObjFolder[1]->SetActive(folderOpen);
    }

    // The strip names the outfit that the carousel centres.
    SetItem(Shop->SelectedCell());
    DrawHeroine();

    m_appData = &GetAppData();
    UpdateGiftIcon();
    UpdateMissionIcon();
}

void UILobby::DrawHeroine() {
    StandingObj->SetAvatar(kHeroine, kNeutralFace);
}

void UILobby::UpdateGiftIcon() {
    const int gifts = m_appData->user.nUserGiftCount;
    GiftChekIcon->SetActive(gifts > 0);
    GiftNum->SetText(std::to_string(gifts));
}

void UILobby::UpdateMissionIcon() {
    const int claimable = Missions::CountClaimable();
    MissionIcon->SetActive(claimable > 0);
    // The text is set at zero too, though the badge is then hidden, so no old number is left in
    // it.
    MissionIcon->Find<Text>("Text")->SetText(std::to_string(claimable));
}

void UILobby::OnUpdateBubbleMessage() {
    const std::vector<std::string>& messages = GetAppData().appValue.strLobbyBubbleMessages;
    // BubbleMessage checks the draw against the list, so with no messages the balloon is emptied
    // and nothing is indexed.
    BaloonText->SetText(LobbyRules::BubbleMessage(messages, Random::Int(0, int(messages.size()))));
}

void UILobby::OnOpenBalloonBtn() {
    m_bBalloonOpened = true;
    UpdateView();
}

void UILobby::OnCloseBalloonBtn() {
    m_bBalloonOpened = false;
    UpdateView();
}

void UILobby::OnBtnShowFolder() {
    DataManager::SetBool(kShowFolderKey, true);
    UpdateView();
}

void UILobby::OnBtnHideFolder() {
    DataManager::SetBool(kShowFolderKey, false);
    UpdateView();
}

// The outfits

void UILobby::SetItem(int a_num) {
    const auto record = LobbyRules::OutfitRecord(ResManager::shared().DressShopItems(), a_num);
    // Without a record nothing counts as owned, which also holds for the uniform; StripFor lets
    // that one be worn regardless.
    const bool owned = record && m_appData->user.HasItem(record->nResNo);
    const LobbyRules::Strip strip = LobbyRules::StripFor(a_num, record.get(), owned);
    // Set together with the strip, so that the buttons act on the outfit whose name and price are
    // on show.
    currentNum = a_num;
    m_txtWorn->SetText(
        fmt::format("{} · {}", Language::GetString("LOBBY_WORN"),
                    LobbyRules::WornOutfitName(ResManager::shared().DressShopItems(), m_appData->game.nPlayerItem[0],
                                               Language::GetString("LOBBY_UNIFORM"))));

    using Offer = LobbyRules::Strip::Offer;
    // The uniform has no record either, so its number must be tested first, or it would be
    // announced as an outfit still to come.
    if (a_num == 1)
        ItemText->SetText(Language::GetString("LOBBY_UNIFORM"));
    else if (!record)
        ItemText->SetText(Language::GetString("LOBBY_OUTFIT_COMING"));
    else
        ItemText->SetText(strip.strName);
    WearBtn->SetActive(strip.offer == Offer::Wear);
    BuyBtn->SetActive(strip.offer == Offer::Buy);
    // The price is 0 when nothing is for sale, but the button is hidden then.
    BuyBtn->Find<Text>("Text")->SetText(std::to_string(strip.nPrice));
}

void UILobby::BuyDeress() {
    const auto record = LobbyRules::OutfitRecord(ResManager::shared().DressShopItems(), currentNum);
    if (!record) return;
    // The outfit is worn once it is paid for, whether or not the lobby is still there; the lobby then offers to
    // share it, also when the service had sold it before.
    const int itemNo = record->nResNo;
    // The number is captured by value, because the carousel may centre another outfit before the
    // answer comes. The outfit confirmed is then worn and shared, while the strip is redrawn for
    // the one now centred.
    ConfirmAndBuy(Language::GetString("BUY_CONFIRM_MESSAGE"), itemNo, [itemNo, lobby = Ref<UILobby>(this)](int) {
        OutfitPurchase::WearHeroineOutfit(itemNo);
        if (!lobby) return;
        lobby->DrawHeroine();
        lobby->SetItem(lobby->currentNum);
        Navigator::shared().PushShareEventItemPopup(itemNo);
    });
}

void UILobby::UseDress() {
    const auto record = LobbyRules::OutfitRecord(ResManager::shared().DressShopItems(), currentNum);
    // Checked here as well as by the button's visibility: an outfit that is missing or not owned
    // stops here, and so does 0, the value before SetItem first runs.
    if (currentNum != 1 && !(record && m_appData->user.HasItem(record->nResNo))) return;
    // Past the check above, a missing record can mean just the uniform.
    if (!record) return UnUseDress();
    OutfitPurchase::WearHeroineOutfit(record->nResNo);
    DrawHeroine();
    SetItem(currentNum);
}

void UILobby::UnUseDress() {
    OutfitPurchase::WearHeroineOutfit(ItemNo::kNone);
    DrawHeroine();
    SetItem(currentNum);
}

// Ways out

void UILobby::OnStartBtn() {
    SaveDataItem& game = m_appData->game;
    // A route past its last scene has nothing left to play, so the user is asked whether to start
    // it over. Otherwise the replay mark is cleared before the hero selection opens.
    if (LobbyRules::OffersRestart(game, ResManager::shared().HeroInfoItems()))
        return Dialogs::ConfirmKey("START_POPUP_MESSAGE", Guard(this, &UILobby::ResetStart));
    game.isReplay = false;
    Navigator::shared().PushSelectHeroView();
}

void UILobby::ResetStart() {
    SaveDataItem& game = m_appData->game;
    // 0 means that no hero is selected. The check must come before CurrentHero, which relies on
    // the selected number.
    if (game.nHeroIndex < 1 || game.nHeroIndex > kHeroCount) return;
    HeroInfo& hero = game.CurrentHero();
    // Reset comes before the hero's number is written, so that it cannot undo it.
    hero.Reset();
    // The story takes its hero from the record.
    hero.nHeroNo = game.nHeroIndex;
    // No slot is passed, unlike for a side story: what is to be played is the route just reset in
    // the user's own game.
    HProcManager::RunNextFrameOnMainThread(Guard(this, [] { Navigator::shared().PushGameView(nullptr); }));
}

void UILobby::OnBackBtn() {
    ResManager::shared().ClearCache(false);
    HSuperView::shared().PopView(this, true);
}

void UILobby::OnHeroBtn() {
    Navigator::shared().PushHeroView(0);
}

void UILobby::ShowPackageAdPopup() {
    Navigator::shared().PushPackagePopup(kPackagesTab);
}

void UILobby::OnDateBtn() {
    Navigator::shared().PushDateView();
}

void UILobby::ShowLovePointView() {
    Navigator::shared().PushLovePointView();
}

void UILobby::ShowMissionPopup() {
    Navigator::shared().PushMissionPopup();
}

void UILobby::ShowGiftPopup() {
    Navigator::shared().PushGiftPopup();
}

void UILobby::OnGoldBtn() {
    Navigator::shared().PushBuyGoldPopup();
}

bool UILobby::IsValidEventValid() const {
    // One missing event is enough for a no.
    return std::ranges::all_of(kCardGameEvents,
                               [](int a_nEvent) { return ResManager::shared().GetGoldEventItem(a_nEvent) != nullptr; });
}

}  // namespace seoga
