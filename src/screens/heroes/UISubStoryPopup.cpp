/*
 * Turns the side stories into a row of lockable buttons, a panel that introduces the one picked,
 * and a game played from it. SetItemList takes the catalogue's stories and sets the locks;
 * ShowPopup looks the story up in that list and keeps it in m_chosenItem; OnPanelOK passes it to
 * SelectSubStory, which puts it on a new slot and swaps this screen for the game. The list must
 * therefore be taken before a panel can find its story. BuySubStory reaches SelectSubStory by
 * another path, after a confirmed purchase.
 */
#include "screens/heroes/UISubStoryPopup.h"

#include "app/AppManager.h"
#include "app/Dialogs.h"
#include "core/HProcManager.h"
#include "data/DataManager.h"
#include "data/ResultCode.h"
#include "data/content/ResManager.h"
#include "data/records/HeroRecords.h"
#include "data/sound/SoundManager.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/Navigator.h"
#include "screens/heroes/HeroShopRules.h"
#include "screens/heroes/Unlock.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

constexpr int kBackgroundUseLine = 1;
constexpr int kHiddenHero = 5;
// In seconds, counted from the answer that the story is owned.
constexpr float kPlayAfterPurchase = 0.5f;
/// A button's stand-in until the list has been built once.
constexpr std::string_view kPending = "Pending";

}  // namespace

DESCRIBE(UISubStoryPopup, HView) {
    FIELD(SubStoryBtns);
    FIELD(Popup);
    FIELD(Icon);
    FIELD(Icons);
    FIELD(DiscText);
    FIELD(BG);
    HANDLER(ShowPopup);
    HANDLER(UnShowPopup);
    HANDLER(OnPanelOK);
    HANDLER(OnPopupClosed);
}

void UISubStoryPopup::OnViewCreate() {
    m_appData = &GetAppData();
    Popup->SetActive(false);
    BG->SetSprite(ResManager::shared().LoadSprite("class_bg", kBackgroundUseLine)->sprite);
}

// Runs at the start and again after a purchase, so it has to stand repetition: the stories are
// fetched anew and each lock is set from the user's current data.
void UISubStoryPopup::SetItemList() {
    subStoryItems = ResManager::shared().SubStoryInfoItems();
    const int count = int(SubStoryBtns.size());
    for (int i = 0; i < count; ++i) {
        Node& button = *SubStoryBtns[i];
        const bool open = SideStoryButton::IsOpen(m_appData->user, i, count);
        SetUnlocked(SubStoryBtns[i], open);
        // Removed once, not on every rebuild, which would take the button's own parts one by one.
        if (const Ref<Node> first = button.Child(0); first && first->Name() == kPending) first->Destroy();
    }
}

void UISubStoryPopup::ShowPopup(int a_Index) {
    Popup->SetActive(true);
    // An index without an icon leaves the previous picture in place; the text and the story are
    // still looked up.
    if (a_Index >= 0 && a_Index < std::ssize(Icons)) {
        Icon->SetSprite(Icons[a_Index]);
        Icon->SetNativeSize();
    }
    DiscText->SetText(SideStoryButton::PanelText(a_Index, m_appData->game.strPlayerName));

    // Cleared before the lookup, so that a failed one cannot leave OK playing the story of an
    // earlier panel.
    m_chosenItem = nullptr;
    if (auto record = LastSideStoryOf(subStoryItems, SideStoryButton::RecordNo(a_Index))) {
        // Button 0 must play as hero 0, whatever hero its record names. The number is changed on a
        // copy, because the record found is shared with the list.
        if (a_Index == 0 && record->nHeroNo != 0) {
            auto heroine = std::make_shared<SubStoryInfoItem>(*record);
            heroine->nHeroNo = 0;
            record = std::move(heroine);
        }
        m_chosenItem = std::move(record);
    }
}

void UISubStoryPopup::OnPanelOK() {
    if (m_chosenItem) SelectSubStory(m_chosenItem);
}

// Hides the panel but keeps m_chosenItem, which the next ShowPopup replaces.
void UISubStoryPopup::UnShowPopup() {
    Popup->SetActive(false);
}

void UISubStoryPopup::SelectSubStory(std::shared_ptr<const SubStoryInfoItem> a_item) {
    if (!a_item) return;
    // The slot is a fresh one that carries nothing but the story, so playing it does not touch the
    // progress in the user's own game.
    auto slot = std::make_shared<SaveDataItem>();
    slot->subStoryItem = std::move(a_item);
    Navigator::shared().PushGameView(std::move(slot));
    HSuperView::shared().PopView(this, true);
}

void UISubStoryPopup::BuySubStory(std::shared_ptr<const SubStoryInfoItem> a_item) {
    if (!a_item || !AppManager::current) return;
    if (a_item->nHeroNo == kHiddenHero && AppManager::current->IsActor5Hidden())
        return Dialogs::AlertKey("HERO_5_LOCK");
    Dialogs::ConfirmKey("BUY_CONFIRM_MESSAGE", Guard(this, [this, a_item] {
                            if (!AppManager::current) return;
                            const auto onBought = [this, a_item](int a_nRcode, const std::string&) {
                                // An answer that does not mean ownership ends here, with no sound,
                                // no rebuild and no story.
                                if (!ResultCode::Buy::IsOwned(a_nRcode)) return;
                                SoundManager::current->PlaySubStoryEffect();
                                SetItemList();
                                HProcManager::RunOnMainThread(Guard(this, [this, a_item] { SelectSubStory(a_item); }),
                                                              kPlayAfterPurchase);
                            };
                            // Once bought it is the user's, whether or not this screen is still there to play it.
                            AppManager::current->BuyItem(a_item->nResNo, Currency::Gold, Guard(this, onBought), true,
                                                         false);
                        }));
}

void UISubStoryPopup::OnPopupClosed() {
    HSuperView::shared().PopView(true);
}

}  // namespace seoga
