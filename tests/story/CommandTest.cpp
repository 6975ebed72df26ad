/*
 * Checks how a story row's command text is parsed and what follows from it: exact commands,
 * staging effects, branches, text steps and call moods. Parse fills separate members of one
 * StoryCommand, so a command may set some and leave the others empty. DecideBranch and
 * CallMoodSprite then turn parsed members into a result.
 */
#include <gmock/gmock.h>

#include "story/rules/StoryCommand.h"
#include "support/LogRecorder.h"

namespace seoga {
namespace {

using Kind = Staging::Kind;

// The whole text has to match, down to spaces and punctuation: the music command without its full
// stop and a word with a leading space are both refused.
TEST(StoryCommand, MatchesExactCommandsAsAWhole) {
    const struct {
        const char* command;
        std::optional<ExactCommand> exact;
    } cases[] = {
        {"/~메인화면~/", ExactCommand::MainScreen},
        {"/~캐릭터 선택~/", ExactCommand::SelectHero},
        {"/~여주 이름 정하기~/", ExactCommand::NamePlayer},
        {"확대", ExactCommand::Marker},
        {"높은 건물 윗 부분에 렌즈 플레어 효과", ExactCommand::Marker},
        {"bgm 없애주세요.", ExactCommand::StopMusic},
        {"bgm 없애주세요", std::nullopt},
        {" 집중선", std::nullopt},
        {"연출1", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(StoryCommand::Parse(c.command).exact, c.exact) << c.command;
}

// Effects are searched for inside the text, so a longer number must not pass for a shorter one:
// 연출10 stages nothing and 연출11 is the flashback. A 10 elsewhere also rules out 연출1, which is why
// "연출1 연출2 10" stages the second effect. The index is not simply the number minus one: 연출5 gives
// 4, but 연출7 gives 7.
TEST(StoryCommand, StagesTheFirstEffectThatTheCommandHolds) {
    const struct {
        const char* command;
        Staging staging;
    } cases[] = {
        {"연출1", {Kind::Effect, 0}},  {"연출1 연출3", {Kind::Effect, 0}},      {"연출10", {}},
        {"연출11", {Kind::Flashback}}, {"연출1 연출2 10", {Kind::Effect, 1}},   {"연출5", {Kind::Effect, 4}},
        {"연출7", {Kind::Effect, 7}},  {"연출8", {Kind::Shake, 0, 8}},          {"연출8 1번", {Kind::Shake, 0, 3}},
        {"연출9", {Kind::Effect, 8}},  {"호감도 상승 팝업", {Kind::LovePopup}}, {"렌즈 플레어 효과", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(StoryCommand::Parse(c.command).staging, c.staging) << c.command;
}

// Backticks separate the fields. A limit is inclusive: with 테스트`50`20`30`5, attraction 50 goes to
// 20 and carries the 5, while 49 goes to 30. Spaces around a number are accepted, and a command
// that is no branch gives no result, however high the points.
TEST(StoryCommand, BranchesDecideTheGotoFromTheirFields) {
    const struct {
        const char* command;
        bool ownsLook;
        int attraction, love;
        std::optional<BranchResult> result;
    } cases[] = {
        {"커플룩`x`40`41", true, 0, 0, BranchResult{40}},
        {"커플룩`x`40`41", false, 0, 0, BranchResult{41}},
        {"테스트`50`20`30`5", false, 49, 0, BranchResult{30}},
        {"테스트`50`20`30`5", false, 50, 0, BranchResult{20, 5}},
        {"엔딩`170`101`102", false, 0, 169, BranchResult{102}},
        {"엔딩`170`101`102", false, 0, 170, BranchResult{101}},
        {"엔딩` 170 `101`102", false, 0, 170, BranchResult{101}},
        {"연출1", true, 100, 100, std::nullopt},
    };
    for (const auto& c : cases) {
        const StoryCommand command = StoryCommand::Parse(c.command);
        EXPECT_EQ(DecideBranch(command.branch, c.ownsLook, c.attraction, c.love), c.result) << c.command;
    }
}

TEST(StoryCommand, AFieldThatIsMissingOrNoNumberIsLoggedAndWhatNeedsItIgnored) {
    const char* broken[] = {"커플룩`40", "테스트`50`20`서른`5", "엔딩",    "인터넷 기사글", "인터넷 기사글/",
                            "실루엣",    "실루엣=셋",           "실루엣=3"};
    for (const char* text : broken) {
        // A new recorder for each command makes the count of one warning apply to that command
        // alone.
        LogRecorder log;
        const StoryCommand command = StoryCommand::Parse(text);
        // Called with the look owned and high points, so a missing result can only come from the
        // broken command.
        EXPECT_FALSE(DecideBranch(command.branch, true, 100, 100)) << text;
        EXPECT_FALSE(command.strScrap) << text;
        EXPECT_FALSE(command.nSilhouetteSlot) << text;
        EXPECT_THAT(log.Lines(Log::Level::Warning), testing::SizeIs(1)) << text;
    }

    LogRecorder log;
    // A bad field costs only itself: the size is dropped with one warning, and the colour after it
    // is still read.
    const StoryCommand typing = StoryCommand::Parse("배경에 타이핑/마흔/1,0,1");
    EXPECT_EQ(typing.textStep, TextStep::BackgroundTyping);
    EXPECT_FALSE(typing.nTypingFontSize);
    EXPECT_EQ(typing.typingColor, (std::array<float, 3>{1, 0, 1}));
    EXPECT_THAT(log.Lines(Log::Level::Warning), testing::SizeIs(1));
}

TEST(StoryCommand, ReadsTheFieldsOfTextCommands) {
    // Only the slash splits here; the comma and spaces stay in the text.
    const StoryCommand scrap = StoryCommand::Parse("인터넷 기사글/주인공이름, 전학 첫날부터 화제");
    EXPECT_EQ(scrap.textStep, TextStep::Scrap);
    EXPECT_EQ(scrap.strScrap, "주인공이름, 전학 첫날부터 화제");

    const StoryCommand typing = StoryCommand::Parse("배경에 타이핑/40/1,0,0");
    EXPECT_EQ(typing.nTypingFontSize, 40);
    EXPECT_EQ(typing.typingColor, (std::array<float, 3>{1, 0, 0}));
    EXPECT_FALSE(StoryCommand::Parse("배경에 타이핑").nTypingFontSize);

    // Slot 2 is accepted, whereas 3 is among the refused commands above, although it is a number.
    EXPECT_EQ(StoryCommand::Parse("실루엣=2").nSilhouetteSlot, 2);
    EXPECT_EQ(StoryCommand::Parse("알람시계").textStep, TextStep::AlarmClock);
    EXPECT_EQ(StoryCommand::Parse("프롤로그`3").nProfileHero, 3);
    EXPECT_FALSE(StoryCommand::Parse("애들 한명씩 확대").nProfileHero);
    // 연출10 stages no effect in the table above, but sets the zoom flag.
    EXPECT_TRUE(StoryCommand::Parse("연출10").bZoom);
    EXPECT_TRUE(StoryCommand::Parse("도시 렌즈 플레어 효과").bLensFlare);
}

// When two mood words occur, the sprite number does not decide between them: "꽃 격앙" gives 2 and
// "격앙 화남" gives 0.
TEST(StoryCommand, ACallTakesItsMoodFromTheFirstWordThatItHolds) {
    const struct {
        const char* command;
        std::optional<int> sprite;
    } cases[] = {{"꽃 격앙", 2}, {"격앙 화남", 0}, {"화남", 1}, {"통화", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(CallMoodSprite(StoryCommand::Parse(c.command).callMood), c.sprite) << c.command;
}

}  // namespace
}  // namespace seoga
