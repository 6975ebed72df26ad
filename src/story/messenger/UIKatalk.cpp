/*
 * Adds bubbles to a scrolling chat. ShowMessage is a coroutine: it copies a template chosen by
 * sender, fills in the text, name and face, waits for the end of the frame, then narrows a
 * one-line bubble with HugText and sets the scroll position. OnCreate has to run before it, since
 * the player's name is read through m_appData.
 */
#include "story/messenger/UIKatalk.h"

#include "core/HString.h"
#include "data/DataManager.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"

namespace seoga {
namespace {

constexpr std::string_view kPlayerName = "주인공이름";
constexpr int kIconSenders = 6;
/// The bubbles' text is laid out in lines of this height, or less.
constexpr float kOneLineHeight = 56;

// Drops the brackets but keeps what they enclose: "[Hi] there" becomes "Hi there".
std::string WithoutBrackets(std::string a_strText) {
    std::erase_if(a_strText, [](char a_c) { return a_c == '[' || a_c == ']'; });
    return a_strText;
}

Ref<Text> TextIn(const Node& a_node, std::string_view a_strPath) {
    const Ref<Node> holder = a_node.Find(a_strPath);
    return holder ? holder->GetComponentInChildren<Text>(Include::Inactive) : nullptr;
}

}  // namespace

DESCRIBE(UIKatalk, Component) {
    FIELD(PlayerObj);
    FIELD(OtherObj);
    FIELD(Scroll);
    FIELD(Icons);
}

void UIKatalk::OnCreate() {
    m_appData = &GetAppData();
}

Routine UIKatalk::ShowMessage(KaTalkMessage m_dialog) {
    // A negative sender counts as the player, so -1 gets the player's bubble.
    const int sender = std::max(m_dialog.SendIndex, 0);
    const bool isPlayer = sender == 0;
    const Ref<Node> bubble = (isPlayer ? PlayerObj : OtherObj).Instantiate(Scroll.Get());
    if (!bubble) co_return;
    bubble->SetLocalScale(1);

    const Ref<Text> text = TextIn(*bubble, isPlayer ? "Image" : "Meassage/Image");
    text->SetText(WithoutBrackets(m_dialog.message));
    const std::string name = HString::Replace(m_dialog.strName, kPlayerName, m_appData->game.strPlayerName);
    if (!isPlayer) {
        TextIn(*bubble, "Meassage/Name")->SetText(name);
        // With four icons, sender 3 gets icon 3, while senders 5 and 7 both get icon 0.
        if (const Ref<Image> face = bubble->Find("Profile")->GetComponentInChildren<Image>(Include::Inactive))
            if (!Icons.empty())
                face->SetSprite(Icons[sender < kIconSenders && sender < std::ssize(Icons) ? sender : 0]);
    }
    // A message under the player's placeholder name leaves the title as it was.
    if (m_dialog.strName != kPlayerName)
        if (const Ref<Text> title = TextIn(GetNode(), "Image")) title->SetText(name);
    if (DEBUG_MODE) Log::Info("UIKatalk : {} from {}", m_dialog.message, sender);

    co_await EndOfFrame();
    // The bubble can be destroyed during the wait, so it is tested again before its text is
    // touched.
    if (!bubble) co_return;
    if (text->GetNode().Size().y <= kOneLineHeight) HugText(text->GetNode());
    if (const Ref<ScrollView> scroll = Scroll->GetComponentInParent<ScrollView>()) {
        scroll->SetHorizontalPosition(0);
        scroll->SetVerticalPosition(0);
    }
    ++n_index;
}

void UIKatalk::HugText(Node& a_text) {
    const Ref<Text> text = a_text.GetComponent<Text>();
    // Measured before the text changes width: a text of 300 in a parent of 340 leaves 40, so a
    // preferred width of 120 makes the parent 160.
    const float margin = a_text.Parent()->Size().x - a_text.Size().x;
    a_text.SetWidth(text->PreferredWidth());
    a_text.Parent()->SetWidth(a_text.Size().x + margin);
}

}  // namespace seoga
