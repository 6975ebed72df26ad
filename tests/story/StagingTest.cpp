/*
 * Checks three small staging helpers on plain values: the moves of a shake, the flags and delays
 * of auto play, and the choice of an ending illustration. Random draws are handed in by the test,
 * so the moves can be foretold exactly.
 */
#include <gmock/gmock.h>

#include "story/rules/Staging.h"

namespace seoga {
namespace {

using testing::ElementsAre;

// The first two draws, from 0 to 1, settle the starting direction: 0.7 sends x up and 0.2 sends y
// down. Each move then draws two distances from 0.2 to 0.5 and turns both signs round. A last move
// to the middle is added, so a count of 3 gives four moves.
TEST(ShakeMoves, GoToAndFroAndEndInTheMiddle) {
    const std::vector<float> draws = {0.7f, 0.2f, 0.3f, 0.4f, 0.25f, 0.45f, 0.5f, 0.2f};
    std::size_t next = 0;
    std::vector<std::pair<float, float>> ranges;
    const std::vector<Vec2> moves = ShakeMoves(3, [&](float a_fMin, float a_fMax) {
        ranges.emplace_back(a_fMin, a_fMax);
        // A draw beyond the eight listed would throw.
        return draws.at(next++);
    });
    EXPECT_THAT(moves, ElementsAre(Vec2(0.3f, -0.4f), Vec2(-0.25f, 0.45f), Vec2(0.5f, -0.2f), Vec2(0, 0)));
    EXPECT_EQ(ranges.front(), std::pair(0.0f, 1.0f));
    EXPECT_EQ(ranges.back(), std::pair(0.2f, 0.5f));
    EXPECT_THAT(ShakeMoves(0, [](float, float) { return 0.f; }), ElementsAre(Vec2(0, 0)));
}

// Flags are held by name, so lowering the voice leaves auto play busy until the answer is lowered
// too.
TEST(AutoPlay, WaitsWhileAnyFlagIsUpAndGoesThroughItsDelays) {
    AutoPlayFlags flags;
    flags.Set("", true);
    EXPECT_FALSE(flags.IsBusy());
    flags.Set(AutoPlayFlags::kVoice, true);
    flags.Set(AutoPlayFlags::kAnswer, true);
    flags.Set(AutoPlayFlags::kVoice, false);
    EXPECT_TRUE(flags.IsBusy());
    flags.Set(AutoPlayFlags::kAnswer, false);
    EXPECT_FALSE(flags.IsBusy());

    std::vector<float> delays;
    // The index advances before it is used, so the first delay collected is the one after
    // kFirstIndex.
    for (int index = AutoPlayDelay::kFirstIndex, i = 0; i < 4; ++i)
        delays.push_back(AutoPlayDelay::kSeconds[index = AutoPlayDelay::Next(index)]);
    EXPECT_THAT(delays, ElementsAre(4, 5, 2, 3));
}

TEST(Illustrations, TheEndingPopupIsTheFirstRecordForMoreThanTheAlbum) {
    RecordList<IllustItem> illusts;
    for (const auto& [name, type] : {std::pair{"illust3", 1}, {"illust2", 2}, {"illust3", 2}, {"illust3", 3}}) {
        illusts.push_back(std::make_shared<IllustItem>());
        illusts.back()->strResName = name;
        illusts.back()->nIllustType = type;
    }
    const RecordList<IllustItem> named = Illustrations::Named(illusts, "illust3");
    EXPECT_THAT(named, ElementsAre(illusts[0], illusts[2], illusts[3]));
    // Type 1 alone gives no popup. Of the types 2 and 3 that follow under the same name, the
    // earlier record wins.
    EXPECT_EQ(Illustrations::EndingPopupOf(named), illusts[2]);
    EXPECT_EQ(Illustrations::EndingPopupOf({illusts[0]}), nullptr);
}

}  // namespace
}  // namespace seoga
