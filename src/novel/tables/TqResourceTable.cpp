/*
 * Sorts the rows of a novel's resource table into slots and finds them again. Parse reads the
 * cells of each row, and AddRow sends the row by its type to the settings, to an actor's parts or
 * to a plain table. Actors, faces and plain resources are numbered from 1 in the rows and from 0
 * in the slots. The Find methods give null for an empty slot as well as for one outside the table,
 * so callers need a single test.
 */
#include "novel/tables/TqResourceTable.h"

#include "data/TagText.h"
#include "platform/Log.h"

namespace seoga {
namespace {

enum RowType { kSetting = 1, kBody, kFace, kExtra, kBackground, kMusic, kSound, kAccessory = 11 };
enum SettingIndex {
    kPlaceholder = 1,
    kNickname,
    kEndings,
    kSkinSwitch = 100,
    kFirstSkinPicture,
    kLastSkinPicture = 109
};

TqPreDataItemPtr ReadRow(const HString& a_cells) {
    auto row = std::make_shared<TqPreDataItem>();
    row->nType = TagText::Int(a_cells, "A");
    row->nIndex = TagText::Int(a_cells, "B");
    // The cell holds tags of its own in escaped form. They must be turned back before TagText can
    // find them, as ReadSkinColors does with use.
    row->strData = HString::Replace(HString::Replace(TagText::Text(a_cells, "C"), "&lt;", "<"), "&gt;", ">");
    row->fPosX = a_cells.ParsingXml("D").ToAtof();
    row->fPosY = a_cells.ParsingXml("E").ToAtof();
    row->strResName = TagText::Text(a_cells, "F");
    return row;
}

/// A negative slot means none, so only one past the end is a mistake of the content.
template <class Table>
bool HasSlot(const Table& a_table, int a_nSlot, std::string_view a_strWhat) {
    if (a_nSlot >= std::ssize(a_table)) Log::Warning("Novel table => {} slot {} is out of bounds", a_strWhat, a_nSlot);
    return a_nSlot >= 0 && a_nSlot < std::ssize(a_table);
}

template <class Table>
typename Table::value_type Find(const Table& a_table, int a_nSlot, std::string_view a_strWhat) {
    return HasSlot(a_table, a_nSlot, a_strWhat) ? a_table[a_nSlot] : nullptr;
}

// Number 1 goes to slot 0. The table does not grow, and a later row with the same number replaces
// the earlier one.
template <class Table>
void Store(Table& a_table, int a_nNumber, const TqPreDataItemPtr& a_row, std::string_view a_strWhat) {
    if (a_nNumber > 0 && HasSlot(a_table, a_nNumber - 1, a_strWhat)) a_table[a_nNumber - 1] = a_row;
}

/// Three numbers of the list from that one on; clear when the list is too short.
Color ColorAt(const std::vector<std::string>& a_ltNumbers, std::size_t a_nFirst) {
    // With 3 numbers, the text colour from 0 is read, while the outline from 3 would need 6 and
    // comes out clear.
    if (a_ltNumbers.size() < a_nFirst + 3) return kBlack.WithAlpha(0);
    const auto channel = [&](std::size_t a_nOffset) {
        return HString::ToAtof(a_ltNumbers[a_nFirst + a_nOffset]) / 255;
    };
    return {channel(0), channel(1), channel(2)};
}

}  // namespace

void TqResourceTable::Parse(std::string_view a_strData) {
    for (const HString& cells : HString::ParsingXmlAllNodes(a_strData, "item")) AddRow(ReadRow(cells));
}

void TqResourceTable::AddRow(const TqPreDataItemPtr& a_row) {
    switch (a_row->nType) {
        case kSetting: return AddSetting(a_row);
        case kBody:
        case kFace:
        case kAccessory: return AddActorPart(a_row);
        case kExtra: return Store(EXTRA, a_row->nIndex, a_row, "extra");
        case kBackground: return Store(BG, a_row->nIndex, a_row, "background");
        case kMusic: return Store(BGM, a_row->nIndex, a_row, "music");
        case kSound: return Store(EFFECT_SOUND, a_row->nIndex, a_row, "sound");
        default: return;
    }
}

void TqResourceTable::AddSetting(const TqPreDataItemPtr& a_row) {
    const int index = a_row->nIndex;
    if (index == kPlaceholder) GAME_BEFORE_NICKNAME = a_row->strData;
    if (index == kNickname) GAME_DEFAULT_NICKNAME = a_row->strData;
    if (index == kEndings) ReadEndings(a_row->strData);
    if (index == kSkinSwitch) ReadSkinColors(a_row->strData);
    if (index >= kFirstSkinPicture && index <= kLastSkinPicture) {
        // The first picture row makes all 9 slots, and later calls leave them as they are. Row 103
        // lands in slot 2.
        GAME_UI.resize(kLastSkinPicture - kFirstSkinPicture + 1);
        GAME_UI[index - kFirstSkinPicture] = a_row;
    }
}

void TqResourceTable::AddActorPart(const TqPreDataItemPtr& a_row) {
    if (a_row->nIndex <= 0 || !HasSlot(ACTOR, a_row->nIndex - 1, "actor")) return;
    std::shared_ptr<TqActorItem>& actor = ACTOR[a_row->nIndex - 1];
    // Body, face and accessory rows can come in any order; the first makes the actor, so Body may
    // be null until its row arrives.
    if (!actor) actor = std::make_shared<TqActorItem>();
    actor->nTqActorIndex = a_row->nIndex - 1;

    if (a_row->nType == kBody) {
        actor->Name = TagText::Text(a_row->strData, "name");
        actor->nBodyOrder = TagText::Int(a_row->strData, "bodyorder");
        actor->Body = a_row;
    } else if (a_row->nType == kFace) {
        // The index cell already names the actor, so a face has its own number in the data cell: 3
        // goes to slot 2, while nData stays 3.
        a_row->nData = HString::ToAtoi(a_row->strData);
        Store(actor->Face, a_row->nData, a_row, "face");
    } else {
        actor->nAccOrder = TagText::Int(a_row->strData, "order");
        actor->Acc = a_row;
    }
}

void TqResourceTable::ReadEndings(std::string_view a_strList) {
    const std::vector<std::string> entries = TagText::Split(a_strList, ",");
    ENDING_HAPPY_NEED_POINT = ENDING_HAPPY_GOTO_LINE = ENDING_SAD_GOTO_LINE = std::vector<int>(entries.size());
    ENDING_ILLUST_URL.assign(entries.size(), nullptr);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const std::vector<std::string> parts = TagText::Split(entries[k], "-");
        if (parts.size() != 4) continue;
        ENDING_HAPPY_NEED_POINT[k] = HString::ToAtoi(parts[0]);
        ENDING_HAPPY_GOTO_LINE[k] = HString::ToAtoi(parts[1]);
        ENDING_SAD_GOTO_LINE[k] = HString::ToAtoi(parts[2]);
        ENDING_ILLUST_URL[k] = std::make_shared<TqPreDataItem>();
        ENDING_ILLUST_URL[k]->strResName = parts[3];
    }
}

void TqResourceTable::ReadSkinColors(std::string_view a_strData) {
    GAME_UI_USE = TagText::Int(a_strData, "use") == 1;
    if (!GAME_UI_USE) return;
    // The tags must stand in the order of the text slots that ApplySkin reads, or the colours
    // would land on the wrong texts.
    constexpr std::array<std::string_view, kSkinTextCount> kTags{"namecolor", "talkcolor", "selectcolor"};
    for (std::size_t i = 0; i < kTags.size(); ++i) {
        const std::vector<std::string> numbers = TagText::Split(TagText::Text(a_strData, kTags[i]), ",");
        GAME_UI_TEXT_COLOR[i] = ColorAt(numbers, 0);
        GAME_UI_TEXT_COLOR_OUTLINE[i] = ColorAt(numbers, 3);
    }
}

// Lines write actors and extras in one range of numbers, divided at kFirstExtra: kFirstExtra + 2
// is slot 2 of EXTRA. FindActor and FindExtra give null without a warning for each other's
// numbers.
std::shared_ptr<TqActorItem> TqResourceTable::FindActor(int a_nActor) const {
    return a_nActor < kFirstExtra ? Find(ACTOR, a_nActor, "actor") : nullptr;
}

TqPreDataItemPtr TqResourceTable::FindExtra(int a_nActor) const {
    return a_nActor >= kFirstExtra ? Find(EXTRA, a_nActor - kFirstExtra, "extra") : nullptr;
}

TqPreDataItemPtr TqResourceTable::FindFace(const TqActorItem& a_actor, int a_nFace) {
    return Find(a_actor.Face, a_nFace, "face");
}

TqPreDataItemPtr TqResourceTable::FindBG(int a_nIndex) const {
    return Find(BG, a_nIndex, "background");
}

TqPreDataItemPtr TqResourceTable::FindBGM(int a_nIndex) const {
    return Find(BGM, a_nIndex, "music");
}

TqPreDataItemPtr TqResourceTable::FindEffectSound(int a_nIndex) const {
    return Find(EFFECT_SOUND, a_nIndex, "sound");
}

TqPreDataItemPtr TqResourceTable::FindEndingIllust(int a_nEndingIndex) const {
    return Find(ENDING_ILLUST_URL, a_nEndingIndex, "ending");
}

}  // namespace seoga
