// The backlog: the lines passed in this visit along the answers picked, with their names and voices.

#include "app/Dialogs.h"
#include "data/AppData.h"
#include "data/content/ResManager.h"
#include "data/settings/Language.h"
#include "data/sound/SoundManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"
#include "story/StoryScreens.h"
#include "story/game/UIGame.h"
#include "story/rules/ActorLayers.h"
#include "story/rules/LineRules.h"
#include "story/scene/StoryResources.h"

namespace seoga {
namespace {

constexpr std::string_view kPopupName = "BacklogPopup(Clone)";
/// The text of a line that nobody speaks.
constexpr Color kNarrationColor = Color::FromBytes(50, 54, 58);
/// The teacher's voices come with two voice packs or more, not with a pack of her own.
constexpr int kTeacherActor = 6;
constexpr int kVoicePackTab = 1;

std::vector<PickedAnswer> ParsePicked(const std::vector<std::string>& a_ltRecords) {
    std::vector<PickedAnswer> picked;
    for (const std::string& record : a_ltRecords)
        if (const std::optional<PickedAnswer> answer = PickedAnswer::Parse(record)) picked.push_back(*answer);
    return picked;
}

void SetText(Node& a_entry, std::string_view a_strPath, const std::string& a_strText) {
    if (const Ref<Text> text = a_entry.Find<Text>(a_strPath)) text->SetText(a_strText);
}

}  // namespace

bool UIGame::IsBacklogShown() const {
    return bool(Scene::Find(kPopupName));
}

void UIGame::ShowBacklog() {
    StopAutoSkip();
    if (Scene::Find(kPopupName)) return;
    StartRoutine(SetBacklog());
}

Routine UIGame::SetBacklog() {
    const Ref<Node> popup = BackLogPopup.Instantiate(&GetNode());
    if (!popup) co_return;
    popup->SetLocalScale(1);
    popup->SetLocalPosition({});
    if (const Ref<Button> close = popup->Find<Button>("Header/Button"))
        close->onClick.AddListener(Guard(this, [this] { UnShowBacklog(); }), "UnShowBacklog");
    const Ref<ScrollView> scroll = popup->Find<ScrollView>("Scroll View");
    const Ref<Node> content = scroll ? scroll->Content() : nullptr;
    if (!content || !m_curScene || !m_curLineItem) co_return;

    const std::vector<PickedAnswer> picked = ParsePicked(isSelestNums);
    for (const BacklogEntry& entry : Backlog(*m_curScene, m_curLineItem->nLineNum, picked)) {
        if (entry.kind == BacklogEntry::Kind::Answer) AddBacklogAnswer(*content, picked.back());
        AddBacklogEntry(*content, entry);
    }
    co_await EndOfFrame();
    if (scroll.GetIfAlive()) scroll->SetVerticalPosition(0);
}

// The answer that the player picked, set apart as the heroine's words.
void UIGame::AddBacklogAnswer(Node& a_content, const PickedAnswer& a_picked) {
    const StorydataItem* choice = m_curScene->Get(a_picked.nLine);
    if (!choice) return;
    for (int k = 0; k < StorydataItem::MAX_ANSWER_COUNT; ++k) {
        if (choice->nSelectGotoLine[k] != a_picked.nGotoLine || choice->strSelect[k].empty()) continue;
        const Ref<Node> entry = BackLogSelectItem.Instantiate(&a_content);
        if (!entry) return;
        SetText(*entry, "Bubble/Message", WithPlayerName(choice->strSelect[k]));
        return;
    }
}

// Every listed line shows under its speaker's name; a line without a text, one that only stages something, has
// nothing to read again and is left out.
void UIGame::AddBacklogEntry(Node& a_content, const BacklogEntry& a_entry) {
    const StorydataItem& line = *a_entry.pLine;
    if (line.strDialog.empty()) return;
    const Ref<Node> entry = BackLogItem.Instantiate(&a_content);
    if (!entry) return;
    SetText(*entry, "Message", WithPlayerName(line.strDialog));
    SetText(*entry, "Name/Text", StoryResources::SpeakerName(line.strName, PlayerName()));
    const bool hasVoice = !line.nVoiceNum.empty();
    if (line.strName.empty() && !hasVoice) {
        if (const Ref<Node> name = entry->Find("Name")) name->Destroy();
        if (const Ref<Text> text = entry->Find<Text>("Message")) text->SetColor(kNarrationColor);
        return;
    }
    const Ref<Button> voice = entry->Find<Button>("Name/Voice");
    if (!voice) return;
    if (!hasVoice) {
        voice->GetNode().Destroy();
        return;
    }
    voice->onClick.AddListener(Guard(this, [this, pLine = a_entry.pLine] { ReplayVoice(*pLine); }), "PlayVoice");
}

void UIGame::UnShowBacklog() {
    if (const Ref<Node> popup = Scene::Find(kPopupName)) popup->Destroy();
    if (SoundManager::current) SoundManager::current->StopVoice();
}

void UIGame::ReplayVoice(const StorydataItem& a_line) {
    const bool hasVoice = m_appData->user.HasVoice(a_line.nLineNum);
    if (LineRules::PlaysVoice(a_line, false, hasVoice, CurrentScene(), m_play.IsSideStory())) {
        SetAutoPlayFlag(AutoPlayFlags::kVoice, true);
        ResManager::shared().PlayAudioClipVoice(a_line.nVoiceNum, UseLine::kNow,
                                                Guard(this, [this](const std::any&) { OnVoiceEnd(); }));
        return;
    }
    const int actor = a_line.FirstActor();
    if (actor == kTeacherActor) {
        Dialogs::Alert("베로나선생님은 보이스 팩을 두개 이상 구매하면 자동해금됩니다");
        return;
    }
    // Actors without a pack of their own come with the pack of all voices.
    const std::string owner =
        ActorNo::kHeroes.Contains(actor) ? Language::GetString("HERO_" + std::to_string(actor) + "_NAME") + "의 " : "";
    StoryScreens* stacks = StoryScreens::Find();
    // The popup's picture is decoded while the question is read, and held as long as the question is open.
    PicturesAhead voicePacks = stacks ? stacks->DecodePackagePopupAhead(kVoicePackTab) : PicturesAhead();
    Dialogs::Confirm(owner + "보이스 팩을 구매해야합니다\n구매하러가시겠습니까?", [voicePacks] {
        if (StoryScreens* screens = StoryScreens::Find()) screens->PushPackagePopup(kVoicePackTab);
    });
}

}  // namespace seoga
