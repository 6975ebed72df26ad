#include "story/rules/Walks.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "core/HString.h"
#include "platform/Log.h"
#include "story/rules/StoryCommand.h"

namespace seoga {
namespace {

bool IsSkipTarget(const StorydataItem& a_line, const EndingRule& a_endings) {
    const std::optional<ExactCommand> exact = StoryCommand::ExactOf(a_line.strDevComment);
    return a_line.IsChoice() || exact == ExactCommand::SelectHero || exact == ExactCommand::NamePlayer ||
           a_endings.IsCheckLine(a_line.nScene, a_line.nLineNum);
}

/// The last background and music met on the path to the target.
struct Carried {
    // -1 stands for none met yet. It is also what a line holds for no change, so writing it to the
    // target does no harm.
    int nBG = -1;
    int nBgmNum = -1;
};

}  // namespace

std::vector<int> SkipTargetLines(const StoryScene& a_scene, const EndingRule& a_endings) {
    std::vector<int> targets;
    for (int number = 1; const StorydataItem* line = a_scene.Get(number); ++number) {
        if (!IsSkipTarget(*line, a_endings)) continue;
        Log::Info("Skip Target ({})=> {}", number, line->strDevComment);
        targets.push_back(number);
    }
    return targets;
}

StorydataItem* JumpSkip(StoryScene& a_scene, StorydataItem& a_current, std::vector<int>& a_ltSkipNextLine,
                        const EndingRule& a_endings, int a_nScene) {
    // The list has to be in ascending order, as SkipTargetLines gives it: once the passed numbers
    // are gone, the front is the nearest target.
    std::erase_if(a_ltSkipNextLine, [&](int a_nLine) { return a_nLine <= a_current.nLineNum; });
    if (a_ltSkipNextLine.empty()) return nullptr;
    StorydataItem* target = a_scene.Get(a_ltSkipNextLine.front());
    a_ltSkipNextLine.erase(a_ltSkipNextLine.begin());
    if (!target) return nullptr;
    if (target->nBG >= 0 && target->nBgmNum >= 0) return target;

    Carried carried;
    std::set<std::size_t> walked;
    // The walk takes in the current line but not the target. Rows mark what was visited, as two
    // rows may hold the same line number. With background 3 on the current line and music 2 on the
    // next, a target lacking both gets 3 and 2.
    for (StorydataItem* path = &a_current; path && path != target && walked.insert(path->nRow).second;) {
        if (path->nBG >= 0) carried.nBG = path->nBG;
        if (path->nBgmNum >= 0) carried.nBgmNum = path->nBgmNum;
        // Asked before the line's own goto, because on a check line the ending overrides it.
        if (const std::optional<int> ending = a_endings.EndingLineAfter(a_nScene, path->nLineNum)) {
            path = a_scene.Get(*ending);
        } else if (path->nNextDialog <= 0) {
            path = a_scene.nextLine(*path);
        } else if (path->nNextDialog >= StorydataItem::kEndOfScene) {
            a_ltSkipNextLine.clear();
            // The line whose goto ends the scene is returned in the target's place and takes the
            // carried values too. With the list empty, the next call returns null.
            target = path;
            break;
        } else {
            path = a_scene.Get(path->nNextDialog);
            if (!path) {
                a_ltSkipNextLine.clear();
                return nullptr;
            }
        }
    }
    if (target->nBgmNum < 0) target->nBgmNum = carried.nBgmNum;
    if (target->nBG < 0) target->nBG = carried.nBG;
    return target;
}

std::optional<PickedAnswer> PickedAnswer::Parse(std::string_view a_strRecord) {
    const std::vector<std::string> parts = HString::ParsingString(a_strRecord, ",");
    if (parts.size() != 2) return std::nullopt;
    constexpr int kUnread = -1;
    // -1 marks a part that could not be read, so a record that really holds -1 is refused as well.
    const int line = HString::ToAtoi(parts[0], kUnread), gotoLine = HString::ToAtoi(parts[1], kUnread);
    if (line == kUnread || gotoLine == kUnread) return std::nullopt;
    return PickedAnswer{line, gotoLine};
}

std::string PickedAnswer::ToString() const {
    return fmt::format("{},{}", nLine, nGotoLine);
}

std::vector<BacklogEntry> Backlog(const StoryScene& a_scene, int a_nCurrentLine,
                                  std::span<const PickedAnswer> a_ltPicked) {
    using Kind = BacklogEntry::Kind;
    const auto ledTo = [&](int a_nLine) {
        return std::ranges::any_of(a_ltPicked, [&](const PickedAnswer& a_pick) { return a_pick.nGotoLine == a_nLine; });
    };
    std::vector<BacklogEntry> entries;
    std::set<int> listed;
    // The bound is tested before the number is listed. A goto beyond the line shown, such as one
    // that ends the scene, therefore finishes the walk here.
    for (int number = 1; number <= a_nCurrentLine && listed.insert(number).second;) {
        const StorydataItem* line = a_scene.Get(number);
        if (!line) break;
        if (line->IsChoice()) {
            const auto pick = std::ranges::find(a_ltPicked, number, &PickedAnswer::nLine);
            if (pick != a_ltPicked.end()) {
                number = pick->nGotoLine;
                line = a_scene.Get(number);
                if (!line || !listed.insert(number).second) break;
            }
            if (a_ltPicked.empty())
                entries.push_back({Kind::Line, line});
            else if (number == a_ltPicked.back().nGotoLine)
                entries.push_back({Kind::Answer, line});
        } else {
            entries.push_back({ledTo(number) ? Kind::AnswerTarget : Kind::Line, line});
        }
        // Without a goto this takes the next number, where JumpSkip takes the next row in the
        // file.
        number = line->nNextDialog > 0 ? line->nNextDialog : number + 1;
    }
    return entries;
}

}  // namespace seoga
