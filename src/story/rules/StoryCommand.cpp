/*
 * Reads a line's command text into a StoryCommand and works out what its branch leads to. Parse
 * hands the same text to several independent readers, so one command can set an exact command, a
 * text step, a staging and a branch together. Most readers look for a key phrase anywhere in the
 * text, and the order of their tests settles which phrase wins. Numbers go through ReadFields,
 * which logs a bad field and gives nothing. DecideBranch later takes the parsed branch with the
 * player's state and returns the new goto, without changing anything itself.
 */
#include "story/rules/StoryCommand.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "core/HString.h"
#include "data/ItemNo.h"
#include "platform/Log.h"

namespace seoga {
namespace {

// ExactOf compares these texts with the whole command, so an extra space or word makes a command
// miss its entry.
constexpr std::pair<std::string_view, ExactCommand> kExactCommands[] = {
    {"/~메인화면~/", ExactCommand::MainScreen},
    {"비내리는 효과", ExactCommand::Rain},
    {"애들 한명씩 확대", ExactCommand::ProfileCard},
    {"여기까지 비내리기", ExactCommand::RainStops},
    {"높은 건물 윗 부분에 렌즈 플레어 효과", ExactCommand::Marker},
    {"확대", ExactCommand::Marker},
    {"집중선", ExactCommand::FocusLines},
    {"/~캐릭터 선택~/", ExactCommand::SelectHero},
    {"일러 다시보여주기", ExactCommand::ReplayIllustration},
    {"문자 끝", ExactCommand::MessagesEnd},
    {"/~타이틀 제목~/", ExactCommand::SceneTitle},
    {"화면 흔들거리는 효과", ExactCommand::Earthquake},
    {"bgm 없애주세요.", ExactCommand::StopMusic},
    {"/~여주 이름 정하기~/", ExactCommand::NamePlayer},
};

/// The effect templates that "연출2" to "연출6" play.
constexpr std::pair<std::string_view, int> kStagedEffects[] = {
    {"연출2", 1}, {"연출3", 2}, {"연출4", 3}, {"연출5", 4}, {"연출6", 5},
};
constexpr int kScrapBoardSlot = 7;
constexpr int kFocusLinesSlot = 8;

bool Holds(std::string_view a_strText, std::string_view a_strPart) {
    return a_strText.find(a_strPart) != std::string_view::npos;
}

// Accepts a field only when the whole trimmed text is one int: " 12 " gives 12, while "12a", an
// empty field and a number too large for int give none.
std::optional<int> ReadNumber(std::string_view a_strField) {
    const std::string_view digits = HString::Trim(a_strField);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

/// The numbers of those fields, or none with a log line when one is missing or unreadable.
template <std::size_t N>
std::optional<std::array<int, N>> ReadFields(std::string_view a_strCommand, std::string_view a_strSeparator,
                                             const std::array<int, N>& a_fields) {
    const std::vector<std::string> fields = HString::ParsingString(a_strCommand, a_strSeparator);
    std::array<int, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) {
        const int field = a_fields[i];
        // The index is checked against the field count first, so a short command is treated like
        // an unreadable number instead of reading past the end.
        const std::optional<int> number = field < std::ssize(fields) ? ReadNumber(fields[field]) : std::nullopt;
        // One bad field drops the whole set, so a caller never gets a half-filled array.
        if (!number) {
            Log::Warning("The command \"{}\" wants a number in its field {} after \"{}\"; it is ignored", a_strCommand,
                         field, a_strSeparator);
            return std::nullopt;
        }
        numbers[i] = *number;
    }
    return numbers;
}

// The first match wins: a command that holds both the scrap phrase and the alarm clock is a scrap.
TextStep TextStepOf(std::string_view a_strCommand) {
    if (Holds(a_strCommand, StoryCommand::kScrap)) return TextStep::Scrap;
    if (Holds(a_strCommand, "배경에 타이핑")) return TextStep::BackgroundTyping;
    if (Holds(a_strCommand, "알람시계")) return TextStep::AlarmClock;
    return TextStep::Dialog;
}

Staging StagingOf(std::string_view a_strCommand) {
    // "연출10" and "연출11" also contain "연출1", so without the two exclusions they would end here as
    // effect 0 and "연출11" would never reach its flashback.
    if (Holds(a_strCommand, "연출1") && !Holds(a_strCommand, "11") && !Holds(a_strCommand, "10"))
        return {Staging::Kind::Effect, 0};
    for (const auto& [command, slot] : kStagedEffects)
        if (Holds(a_strCommand, command)) return {Staging::Kind::Effect, slot};
    if (Holds(a_strCommand, "연출7")) return {Staging::Kind::Effect, kScrapBoardSlot};
    // A "1" anywhere in the command picks 3 shakes, otherwise there are 8; the 0 only fills the
    // effect slot, which a shake does not use.
    if (Holds(a_strCommand, "연출8")) return {Staging::Kind::Shake, 0, Holds(a_strCommand, "1") ? 3 : 8};
    if (Holds(a_strCommand, "연출9")) return {Staging::Kind::Effect, kFocusLinesSlot};
    // The zoom is carried by bZoom, which Parse sets apart from the staging. Returning here also
    // keeps the popup test below from seeing such a command.
    if (Holds(a_strCommand, "연출10")) return {};
    if (Holds(a_strCommand, "연출11")) return {Staging::Kind::Flashback};
    if (Holds(a_strCommand, "호감도 상승 팝업")) return {Staging::Kind::LovePopup};
    return {};
}

// The first key word found decides the kind, even when its fields then fail: the result is no
// branch, and the other words are not tried. For example, "테스트`50`120`140`5" gives threshold 50,
// goto 120 when passed, 140 when failed, and 5 love points.
Branch BranchOf(std::string_view a_strCommand) {
    constexpr std::string_view kFields = "`";
    if (Holds(a_strCommand, "커플룩")) {
        // The gotos are fields 2 and 3 here, unlike in the other two branches, whose numbers start
        // at field 1.
        if (const auto f = ReadFields(a_strCommand, kFields, std::array{2, 3}))
            return CoupleLookBranch{(*f)[0], (*f)[1]};
    } else if (Holds(a_strCommand, "테스트")) {
        if (const auto f = ReadFields(a_strCommand, kFields, std::array{1, 2, 3, 4}))
            return AttractionBranch{(*f)[0], (*f)[1], (*f)[2], (*f)[3]};
    } else if (Holds(a_strCommand, "엔딩")) {
        if (const auto f = ReadFields(a_strCommand, kFields, std::array{1, 2, 3}))
            return EndingBranch{(*f)[0], (*f)[1], (*f)[2]};
    }
    return {};
}

CallMood CallMoodOf(std::string_view a_strCommand) {
    if (Holds(a_strCommand, "꽃")) return CallMood::Flowers;
    if (Holds(a_strCommand, "격앙")) return CallMood::Agitated;
    if (Holds(a_strCommand, "화남")) return CallMood::Angry;
    return CallMood::None;
}

// Relies on strText being set already, as do the other readers that take the command itself.
void ReadScrap(StoryCommand& a_command) {
    const std::vector<std::string> fields = HString::ParsingString(a_command.strText, "/");
    if (fields.size() > 1 && !fields[1].empty())
        a_command.strScrap = fields[1];
    else
        Log::Warning("The news scrap \"{}\" has no text after \"/\"; it is ignored", a_command.strText);
}

void ReadTyping(StoryCommand& a_command) {
    const StoryCommand::TypingLook look = StoryCommand::TypingLookOf(a_command.strText);
    a_command.nTypingFontSize = look.nFontSize;
    a_command.typingColor = look.color;
}

// The flag is set before the place is read, so it stays true when the number is bad and only
// nSilhouetteSlot is left empty. "실루엣=2" gives place 2; "실루엣=3" is logged and gives none.
void ReadSilhouette(StoryCommand& a_command) {
    a_command.bSilhouette = true;
    const auto slot = ReadFields(a_command.strText, "=", std::array{1});
    if (slot && 1 <= (*slot)[0] && (*slot)[0] <= StoryCommand::kSilhouetteSlots)
        a_command.nSilhouetteSlot = (*slot)[0];
    else if (slot)
        Log::Warning("The silhouette \"{}\" names no place; it is ignored", a_command.strText);
}

void ReadProfileHero(StoryCommand& a_command) {
    const std::vector<std::string> fields = HString::ParsingString(a_command.strText, "`");
    const std::optional<int> hero = fields.size() > 1 ? ReadNumber(fields[1]) : std::nullopt;
    // The exact profile-card command has no "`" field and so never names a hero here. That is why
    // the warning is kept for prologue commands; bPrologue must be set before this runs.
    if (hero && 1 <= *hero && *hero <= kHeroCount)
        a_command.nProfileHero = hero;
    else if (a_command.bPrologue)
        Log::Warning("The profile card \"{}\" names no hero after \"`\"", a_command.strText);
}

}  // namespace

std::optional<ExactCommand> StoryCommand::ExactOf(std::string_view a_strCommand) {
    for (const auto& [text, exact] : kExactCommands)
        if (a_strCommand == text) return exact;
    return std::nullopt;
}

StoryCommand::TypingLook StoryCommand::TypingLookOf(std::string_view a_strCommand) {
    TypingLook look;
    const std::vector<std::string> fields = HString::ParsingString(a_strCommand, "/");
    // The field counts are checked first because ReadFields logs a missing field, and here both
    // fields are optional.
    if (fields.size() > 1) {
        if (const auto size = ReadFields(a_strCommand, "/", std::array{1})) look.nFontSize = (*size)[0];
    }
    if (fields.size() > 2) {
        // The colour is split a second time, by commas: "배경에 타이핑/40/1,0,1" gives size 40 and the
        // colour (1, 0, 1). An unreadable colour leaves the size in place.
        if (const auto rgb = ReadFields(fields[2], ",", std::array{0, 1, 2})) {
            std::array<float, 3> color{};
            // Channels are switches and not a scale: 1 and 200 both become full, 0 and negative
            // numbers none.
            std::ranges::transform(*rgb, color.begin(), [](int a_n) { return a_n >= 1 ? 1.0f : 0.0f; });
            look.color = color;
        }
    }
    return look;
}

StoryCommand StoryCommand::Parse(std::string_view a_strCommand) {
    StoryCommand command;
    command.strText = a_strCommand;
    // An empty command keeps the defaults, plain dialog with no branch or staging, and logs
    // nothing.
    if (a_strCommand.empty()) return command;

    command.exact = ExactOf(a_strCommand);
    command.textStep = TextStepOf(a_strCommand);
    if (command.textStep == TextStep::Scrap) ReadScrap(command);
    if (command.textStep == TextStep::BackgroundTyping) ReadTyping(command);
    if (Holds(a_strCommand, "실루엣")) ReadSilhouette(command);
    command.bZoom = Holds(a_strCommand, "연출10");
    command.staging = StagingOf(a_strCommand);
    command.branch = BranchOf(a_strCommand);
    command.bPrologue = Holds(a_strCommand, "프롤로그");
    command.bLensFlare = Holds(a_strCommand, kLensFlare);
    // Comes after both exact and bPrologue are known, since either one calls for the hero.
    if (command.bPrologue || command.exact == ExactCommand::ProfileCard) ReadProfileHero(command);
    command.callMood = CallMoodOf(a_strCommand);
    return command;
}

std::optional<BranchResult> DecideBranch(const Branch& a_branch, bool a_bOwnsCoupleLook, int a_nAttractionPoint,
                                         int a_nLovePoint) {
    if (const auto* look = std::get_if<CoupleLookBranch>(&a_branch))
        return BranchResult{a_bOwnsCoupleLook ? look->nGotoOwned : look->nGotoOther};
    if (const auto* test = std::get_if<AttractionBranch>(&a_branch)) {
        // Reaching the threshold exactly passes: with threshold 50, 50 points pass and earn the
        // love points, while 49 fail and leave nLovePoint at 0.
        if (a_nAttractionPoint < test->nThreshold) return BranchResult{test->nGotoFailed};
        return BranchResult{test->nGotoPassed, test->nLovePoint};
    }
    if (const auto* ending = std::get_if<EndingBranch>(&a_branch))
        return BranchResult{a_nLovePoint < ending->nThreshold ? ending->nGotoOther : ending->nGotoReached};
    return std::nullopt;
}

// The sprite order differs from the enum's, so a cast would pick the wrong picture: Flowers is 1
// in the enum but sprite 2.
std::optional<int> CallMoodSprite(CallMood a_mood) {
    switch (a_mood) {
        case CallMood::Agitated: return 0;
        case CallMood::Angry: return 1;
        case CallMood::Flowers: return 2;
        case CallMood::None: break;
    }
    return std::nullopt;
}

}  // namespace seoga
