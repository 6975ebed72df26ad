/*
 * Plays fades, moves, scalings and picture sequences on one shown node and checks the values and
 * callbacks they leave behind. The fixture builds the node with its animation components side by
 * side, and Count() hands out callbacks that add to the shared m_nEnded. A test starts an
 * animation, lets m_driver run time or frames, and then reads the node, its renderer or the
 * counter.
 */
#include <gmock/gmock.h>

#include "engine/Resources.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "ui/animation/HAlphaAnimation.h"
#include "ui/animation/HFrameAnimation.h"
#include "ui/animation/HScaleAnimation.h"
#include "ui/animation/HTranslateAnimation.h"

namespace seoga {
namespace {

class Animation : public EngineTest {
protected:
    std::function<void()> Count() {
        return [this] { ++m_nEnded; };
    }

    const Ref<Node> m_node = Show(R"(
        <SpriteRenderer name="Actor">
          <HAlphaAnimation/><HUAlphaAnimation/><HTranslateAnimation/><HScaleAnimation/>
          <HFrameAnimation SpriteImages="icons/star, icons/plus, icons/heart" FramePerSecond="10"/>
          <Text name="Label"/>
        </SpriteRenderer>)");
    // Initialised from m_node, so it has to be declared after it.
    const Ref<SpriteRenderer> m_renderer = m_node->GetComponent<SpriteRenderer>();
    int m_nEnded = 0;
};

TEST_F(Animation, AFadeSetsItsStartAtOnceWaitsAndReachesOnlyItsOwnKind) {
    const auto fade = m_node->GetComponent<HAlphaAnimation>();
    EXPECT_FALSE(fade->AddAlphaAnimation(0, 0, 1, -1));
    fade->AlphaAnimation(0.25f, 1.5f, 0, 1, 0.5f, Count());
    // Read before the driver has run a frame, so the call itself has to write the start value.
    EXPECT_EQ(m_renderer->GetColor().a, 0.25f);
    m_driver.Wait(1);
    EXPECT_NEAR(m_renderer->GetColor().a, 0.5f, 0.02f);
    m_driver.Wait(0.6f);
    EXPECT_EQ(m_nEnded, 1);
    EXPECT_EQ(m_node->Find<Text>("Label")->GetColor().a, 1);
}

TEST_F(Animation, MovesQueueUpEndExactlyAndCallBackAfterTheirWait) {
    const auto move = m_node->GetComponent<HTranslateAnimation>();
    move->AddGotoAnimation(3, 1, 0.33f, true);
    move->AddTranslateAnimation(1, 0, 0.33f, false, 0, 0.5f, Count());
    // The two moves take 0.66 s and the wait 0.5 s more. At 1 s the node stands at (3, 1) + (1, 0)
    // with the callback still due; at 1.3 s it has come.
    m_driver.Wait(1);
    EXPECT_EQ(m_node->LocalPosition(), Vec2(4, 1));
    EXPECT_TRUE(move->IsAnimating() && m_nEnded == 0);
    m_driver.Wait(0.3f);
    EXPECT_EQ(m_nEnded, 1);

    move->AddGotoAnimation(0, 0, 1, true, 0, 0, Count());
    m_driver.Wait(0.5f);
    // Halfway from 4 to 0 the node stops at x = 2, and the dropped move does not call back, so the
    // count stays 1.
    move->ClearAnimation();
    m_driver.Wait(1);
    EXPECT_NEAR(m_node->LocalPosition().x, 2, 0.01f);
    EXPECT_EQ(m_nEnded, 1);
}

TEST_F(Animation, NothingToMoveOrNoTimeEndsOnTheFirstFrameAndACallbackMayDestroyTheNode) {
    m_node->GetComponent<HUAlphaAnimation>()->AlphaAnimation(1, 0.5f, 0.5f, 9, 9, Count());
    m_node->GetComponent<HTranslateAnimation>()->AddTranslateAnimation(0, 0, 9, true, 0, 0, Count());
    const auto scale = m_node->GetComponent<HScaleAnimation>();
    scale->ScaleAnimation(1, 1, 2, 0, 0, Count());
    // Called by a component of the node it destroys. The node can still be read after the next
    // Frames() and is gone after the one that follows.
    scale->AddScaleAnimation(1, 1, 2, 0, 0, [&] { m_node->Destroy(); });
    m_driver.Frames();
    EXPECT_EQ(m_nEnded, 3);
    EXPECT_EQ(m_node->LocalScale(), Vec2(2));
    EXPECT_EQ(m_node->Find<Text>("Label")->GetColor().a, 0.5f);
    m_driver.Frames();
    EXPECT_FALSE(m_node);
}

TEST_F(Animation, FramesRunForwardsAndBackwardsForTheirLoops) {
    const auto frames = m_node->GetComponent<HFrameAnimation>();
    std::vector<int> steps;
    frames->SetCallbackFrameChanged([&](int a_nStep) { steps.push_back(a_nStep); });
    frames->Play(nullptr, Count(), 2);
    m_driver.Wait(2);
    // The opening step 0 is not reported, so two loops of three pictures give five changes.
    EXPECT_THAT(steps, testing::ElementsAre(1, 2, 0, 1, 2));
    EXPECT_EQ(m_renderer->GetSprite(), Resources::LoadSprite("icons/heart"));

    frames->PlayReverse(1);
    m_driver.Wait(2);
    EXPECT_EQ(m_renderer->GetSprite(), Resources::LoadSprite("icons/star"));
    // PlayReverse() is given no callback here; the one from Play() is kept and called a second
    // time.
    EXPECT_EQ(m_nEnded, 2);
}

}  // namespace
}  // namespace seoga
