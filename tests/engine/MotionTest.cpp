/*
 * Checks movement in a running scene: animation states and their events, particle systems, scroll
 * views that coast and spring back, and drags that two handlers hear. The fixture builds the same
 * scene for each test, which then moves it on through m_driver or Clock. Events in the scene write
 * to CueLog, and TakeCues empties it, so a check sees just the cues since the one before. Pointer
 * positions are pixels from the top left of a 450 by 800 view, each worth two of the units that
 * the scene's sizes use.
 */
#include <gmock/gmock.h>

#include "engine/Time.h"
#include "engine/draw/Animator.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/templates/Describe.h"
#include "engine/ui/ScrollView.h"
#include "platform/Clock.h"
#include "support/EngineTest.h"

namespace seoga {

/// Writes down the cues that reach it.
class CueLog : public Component {
public:
    void Note(std::string a_strCue) { ltCues.push_back(std::move(a_strCue)); }
    std::vector<std::string> ltCues;
};

// Makes Note callable by name, which the Event calls of the scene below depend on.
DESCRIBE(CueLog, Component) {
    HANDLER(Note);
}

/// Hears the sideways drags of its node, as a carousel that snaps its cells at the end does.
class DragLog : public PointerHandler {
public:
    // A drag that goes as far up as sideways is refused too, since the comparison is strict.
    bool AcceptsDrag(Vec2 a_vtMoved) const override { return std::abs(a_vtMoved.x) > std::abs(a_vtMoved.y); }
    void OnBeginDrag(Vec2) override { ltHeard.push_back("begin"); }
    void OnDrag(Vec2) override {
        // Repeats fold into one entry, so the list does not depend on how many moves a drag was
        // made of. back() needs an entry, which OnBeginDrag has put there before.
        if (ltHeard.back() != "drag") ltHeard.push_back("drag");
    }
    void OnEndDrag() override { ltHeard.push_back("end"); }
    std::vector<std::string> ltHeard;
};

DESCRIBE(DragLog, PointerHandler) {}

namespace {

using testing::ElementsAre;

class MotionTest : public EngineTest {
protected:
    std::vector<std::string> TakeCues() { return std::exchange(m_root->GetComponent<CueLog>()->ltCues, {}); }

    // The times in here are set against each other. Grow hands over to Pulse at 1 s, so Note(too
    // late), due at the same moment, belongs to a state that has ended. Pulse repeats every 0.5 s.
    // Sparks and Burst are switched off, so they begin when a test switches them on. List holds 30
    // rows of 100 with 29 gaps of 10, 3290 units in a window of 600, which leaves 2690 to scroll.
    Ref<Node> m_root = Show(R"xml(
        <CueLog name="Stage">
          <Canvas/>
          <Node name="Box" size="100">
            <Animator play="Grow">
              <State name="Grow">
                <Track property="scale" keys="0: 1, 1: 3"/>
                <Track target="Box/Lid" property="alpha" ease="step" keys="0: 1, 0.5: 0"/>
                <Event time="0" call="Note(begin)"/>
                <Event time="0.5" call="Note(half)"/>
                <Event time="1" call="Note(grown); Play(Pulse)"/>
                <Event time="1" call="Note(too late)"/>
              </State>
              <State name="Pulse" loop="true">
                <Track property="rotation" keys="0: 0, 0.5: 90"/>
                <Event time="0.25" call="Note(pulse)"/>
              </State>
            </Animator>
            <Node name="Lid"/>
          </Node>
          <ParticleSystem name="Sparks" size="200" sprite="icons/sparkle" rate="40" duration="1" lifetime="0.5 0.5"
                          speed="50 100" active="false"/>
          <ParticleSystem name="Burst" size="10" sprite="icons/sparkle" burst="12" lifetime="0.3 0.4" speed="100 200"
                          destroyWhenDone="true" active="false"/>
          <ScrollView name="Strip" content="Cells" horizontal="true" vertical="false" pos="0 -500" size="800 200">
            <DragLog/>
            <LayoutGroup name="Cells" direction="horizontal" anchor="left tall" pivot="0 0.5">
              <SizeFitter width="true"/>
              <Repeat var="i" from="1" to="8"><Image name="Cell${i}" size="200 200"><Button/></Image></Repeat>
            </LayoutGroup>
          </ScrollView>
          <ScrollView name="List" content="Content" size="400 600">
            <LayoutGroup name="Content" anchor="top wide" spacing="10" stretch="true">
              <SizeFitter height="true"/>
              <Repeat var="i" from="1" to="30"><Image name="Row${i}" size="0 100"/></Repeat>
            </LayoutGroup>
          </ScrollView>
        </CueLog>)xml");
};

TEST_F(MotionTest, AnAnimatorPlaysNamedStatesAndRaisesEachEventOnceAsItsTimeIsPassed) {
    const Ref<Node> box = m_root->Find("Box");
    const Ref<Animator> animator = box->GetComponent<Animator>();
    EXPECT_EQ(animator->CurrentState(), "Grow");
    EXPECT_THAT(TakeCues(), ElementsAre("begin"));

    // The scale goes from 1 to 3 in 1 s, so a quarter of the way gives 1 + 2 * 0.25 = 1.5. The
    // step track of Lid holds 1 until its key at 0.5 instead of sliding towards 0.
    m_driver.Wait(0.25f);
    EXPECT_NEAR(box->LocalScale().x, 1.5f, 0.05f);
    EXPECT_EQ(box->Find("Lid")->Alpha(), 1);

    // A frame that lasts past several cues raises each of them, in order; one that switches states ends the old one.
    Time::SetScale(3);
    // 0.3 s at triple speed are 0.9 s of game time, which carries Grow from 0.25 s to about 1.15
    // s, past the events at 0.5 and 1 together.
    Clock::Advance(0.3f);
    m_driver.Frames();
    Time::SetScale(1);
    EXPECT_THAT(TakeCues(), ElementsAre("half", "grown"));
    EXPECT_EQ(animator->CurrentState(), "Pulse");
    EXPECT_EQ(box->LocalScale().x, 3) << "a state that ends rests on its last keys";
    EXPECT_EQ(box->Find("Lid")->Alpha(), 0);

    // 2 s hold four rounds of 0.5 s, and each passes the event at 0.25 once.
    m_driver.Wait(2);
    EXPECT_THAT(TakeCues(), ElementsAre("pulse", "pulse", "pulse", "pulse"))
        << "a looped state raises its events again";
    EXPECT_TRUE(animator->IsPlaying());

    EXPECT_FALSE(animator->Play("Nothing"));
    EXPECT_EQ(animator->CurrentState(), "Pulse");
}

TEST_F(MotionTest, AStoppedClockHoldsAnimationsAndParticlesButNotTheList) {
    const Ref<Node> box = m_root->Find("Box");
    const Ref<ParticleSystem> sparks = m_root->Find<ParticleSystem>("Sparks");
    sparks->GetNode().SetActive(true);
    m_driver.Wait(0.3f);
    const float scale = box->LocalScale().x;
    const int particles = sparks->ParticleCount();
    // 40 particles a second for 0.3 s make 12, and none has reached its lifetime of 0.5 s yet.
    EXPECT_NEAR(particles, 12, 2);

    Time::SetScale(0);
    // 200 pixels up are 400 of the 2690 units, so the list goes from 1, its top, to about 0.85.
    // The lower bound leaves room for coasting.
    m_driver.Drag({225, 500}, {225, 300});
    m_driver.Wait(1);
    EXPECT_EQ(box->LocalScale().x, scale);
    EXPECT_EQ(sparks->ParticleCount(), particles);
    EXPECT_GT(m_root->Find<ScrollView>("List")->NormalizedPosition().y, 1 - 0.5f) << "it moved";
    EXPECT_LT(m_root->Find<ScrollView>("List")->NormalizedPosition().y, 1);

    Time::SetScale(2);
    // 0.1 s at double speed are 0.2 s of Grow, which add 2 * 0.2 = 0.4 to the scale.
    m_driver.Wait(0.1f);
    EXPECT_NEAR(box->LocalScale().x, scale + 0.4f, 0.05f);
}

TEST_F(MotionTest, ParticlesLiveTheirTimeAndABurstRemovesItself) {
    const Ref<ParticleSystem> sparks = m_root->Find<ParticleSystem>("Sparks");
    const Ref<ParticleSystem> burst = m_root->Find<ParticleSystem>("Burst");
    sparks->GetNode().SetActive(true);
    burst->GetNode().SetActive(true);
    m_driver.Frames();
    EXPECT_EQ(burst->ParticleCount(), 12);

    // Sparks is still emitting at 0.9 s of its 1 s, and what is older than 0.5 s has died, which
    // leaves 40 * 0.5 = 20. The particles of Burst live 0.4 s at most, and a Ref turns false when
    // its component is gone.
    m_driver.Wait(0.9f);
    EXPECT_NEAR(sparks->ParticleCount(), 20, 2) << "half a second of emission is alive";
    EXPECT_FALSE(burst) << "gone once its last particle is";

    // At 1.6 s even a particle emitted at the very end, at 1 s, is past its 0.5 s.
    m_driver.Wait(0.7f);
    EXPECT_EQ(sparks->ParticleCount(), 0);
    EXPECT_FALSE(sparks->IsPlaying());
    EXPECT_TRUE(sparks) << "only a system that is told to removes itself";

    sparks->GetNode().SetActive(false);
    sparks->GetNode().SetActive(true);
    m_driver.Wait(0.2f);
    EXPECT_TRUE(sparks->IsPlaying()) << "switched on, it starts again";
}

TEST_F(MotionTest, AFlungListCoastsToAStopAndComesBackFromBeyondItsEnd) {
    const Ref<ScrollView> list = m_root->Find<ScrollView>("List");
    const auto position = [&] { return list->NormalizedPosition().y; };
    // Moves the hand up by a_fUp pixels in four equal steps and lets go straight away, because a
    // hand that rests before the release gives the list no speed to coast with.
    const auto fling = [&](float a_fUp) {
        m_driver.Press({225, 500});
        for (int i = 1; i <= 4; ++i) m_driver.MoveTo({225, 500 - a_fUp * float(i) / 4});
        m_driver.Release();
    };

    fling(100);
    const float released = position();
    m_driver.Wait(0.2f);
    const float coasting = position();
    EXPECT_LT(coasting, released - 0.05f) << "it goes on after the hand has let go";
    m_driver.Wait(3);
    EXPECT_LT(position(), coasting);
    const float rest = position();
    m_driver.Wait(1);
    // Compared exactly: the list has to come to a full stop, not creep on by ever smaller amounts.
    EXPECT_EQ(position(), rest);

    // Towards the end, it is carried past it and springs back.
    list->SetVerticalPosition(0.1f);
    // At 0.1 there are 269 units left to the end, and 150 pixels are worth 300.
    fling(150);
    float least = position();
    // The list is beyond its end for a short while only, so the lowest position is gathered frame
    // by frame; a single look after a wait would miss it.
    for (int i = 0; i < 60; ++i, m_driver.Frames()) least = std::min(least, position());
    EXPECT_LT(least, 0);
    m_driver.Wait(2);
    EXPECT_NEAR(position(), 0, 1e-4);
}

TEST_F(MotionTest, EveryHandlerOfTheNodeThatTakesADragHearsIt) {
    const Ref<ScrollView> strip = m_root->Find<ScrollView>("Strip");
    const Ref<DragLog> log = m_root->Find<DragLog>("Strip");
    // ScrollView and DragLog both sit on Strip itself, and the drag starts over its cells. Neither
    // may use up the drag before the other has heard it.
    m_driver.Drag({300, 650}, {200, 650});
    EXPECT_GT(strip->NormalizedPosition().x, 0.1f);
    EXPECT_THAT(log->ltHeard, ElementsAre("begin", "drag", "end"));

    // DragLog refuses a drag straight up and the strip has vertical scrolling off, so the log
    // keeps its three entries.
    m_driver.Drag({300, 650}, {300, 550});
    EXPECT_THAT(log->ltHeard, ElementsAre("begin", "drag", "end")) << "a drag that neither takes goes elsewhere";
}

}  // namespace
}  // namespace seoga
