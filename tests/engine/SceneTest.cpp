/*
 * Checks the life of components and of the routines, messages and callbacks that hang on them:
 * when each stage comes, in which order waits resume, and what stops when a node is paused,
 * switched off or destroyed. A Witness writes to a Trace that belongs to the run and not to the
 * component, so it can be read after the Witness is gone. Tests move the frames on, then take and
 * empty that trace. Nearly all compare it whole, so an extra entry fails as much as a missing one.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/OffThread.h"
#include "engine/Time.h"
#include "engine/templates/Describe.h"
#include "platform/Activity.h"
#include "support/EngineTest.h"

namespace seoga {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

/// Writes down what happens to it.
class Witness : public Component {
public:
    // Empty as soon as the node is destroyed, while a Ref to the component still holds until the
    // frame ends.
    static inline Current<Witness> current;

    void Note(std::string a_strWhat) { PerRun<Trace>().push_back(std::move(a_strWhat)); }
    // Takes its arguments by value, because the coroutine outlives the call that starts it and a
    // reference to a temporary would dangle after the wait. It uses the Witness again after
    // co_await, so it may be resumed only while that lives.
    Routine NoteAfter(Wait a_wait, std::string a_strWhat) {
        co_await a_wait;
        Note(a_strWhat);
    }

    std::function<void()> cbUpdate;

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        // Taken out before it runs, so it serves one update only, and the function stays alive in
        // the temporary even if the callback destroys the node or sets a new callback.
        if (cbUpdate) std::exchange(cbUpdate, nullptr)();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// Scene::SendMessage finds Note by the name given here.
DESCRIBE(Witness, Component) {
    HANDLER(Note);
}

namespace {

class SceneTest : public EngineTest {
protected:
    // Adding a component to an active node runs create and enable at once, and those two are
    // dropped here. The start is still to come with the next frame and shows up in tests that do
    // not take it away.
    static Ref<Witness> AddWitness() {
        Ref<Witness> witness = Scene::CreateNode("Witness")->AddComponent<Witness>();
        TakeTrace();
        return witness;
    }
    static Trace TakeTrace() { return std::exchange(PerRun<Trace>(), {}); }
};

TEST_F(SceneTest, AComponentLivesFromItsFirstActivityToTheEndOfTheFrameThatDestroysIt) {
    // The false makes Parent inactive, so the component of Child is not even created, and
    // Scene::Find passes the node over.
    const Ref<Node> parent = Scene::Root().CreateChild("Parent", false);
    const Ref<Witness> witness = parent->CreateChild("Child")->AddComponent<Witness>();
    m_driver.Frames();
    EXPECT_THAT(TakeTrace(), ElementsAre());
    EXPECT_FALSE(Scene::Find("Child"));

    parent->SetActive(true);
    EXPECT_THAT(TakeTrace(), ElementsAre("create", "enable"));
    // The start comes once, with the first frame after the activation. Switching off and on again
    // repeats neither create nor start.
    m_driver.Frames(2);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_THAT(TakeTrace(), ElementsAre("start", "disable", "enable"));

    parent->Destroy();
    EXPECT_TRUE(witness);
    EXPECT_FALSE(Witness::current);
    m_driver.Frames();
    EXPECT_THAT(TakeTrace(), ElementsAre("disable", "destroy"));
    EXPECT_FALSE(witness);
}

Routine NoteWhenReleased(Witness* a_pWitness, std::shared_ptr<std::atomic<bool>> a_pReleased) {
    // The job holds its own share of the flag, since the thread may still be reading it when the
    // routine is gone.
    const auto work = [a_pReleased] {
        while (!*a_pReleased) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return std::string("thread");
    };
    a_pWitness->Note(co_await OffThread(work));
}

TEST_F(SceneTest, NothingThatWaitsForADestroyedComponentRuns) {
    const Ref<Witness> witness = AddWitness();
    m_driver.Frames();
    const auto released = std::make_shared<std::atomic<bool>>(false);
    // The job ends only when released is set, and that happens inside a later frame. A driver that
    // waited for the job before then would never get there.
    m_driver.bWaitsForWork = false;
    witness->StartRoutine(witness->NoteAfter(NextFrame(), "routine"));
    witness->StartRoutine(witness->NoteAfter(EndOfFrame(), "routine"));
    witness->StartRoutine(witness->NoteAfter(Seconds(0.1f), "routine"));
    witness->StartRoutine(NoteWhenReleased(witness.Get(), released));
    // Guard ties the call to the Witness: it goes through while the Witness lives and does nothing
    // afterwards.
    const std::function<void(std::string)> answer = Guard(witness.Get(), &Witness::Note);
    const auto knock = [&] {
        answer("callback");
        Scene::SendMessage("Witness", "Note", std::string("message"));
    };
    // A first knock proves that callback and message both arrive, without which their silence
    // later would mean nothing.
    knock();
    EXPECT_THAT(TakeTrace(), ElementsAre("start", "callback", "message"));

    // Destroys the node in the middle of its own update. The Ref still holds at this point, yet
    // callback and message are already turned away, and the routine that waits for this very frame
    // is not resumed.
    witness->cbUpdate = [&] {
        witness->GetNode().Destroy();
        knock();
        *released = true;
    };
    m_driver.Frames(2);
    knock();
    // With the job finished and more frames to follow, its result has had its chance to arrive.
    // The 0.2 s outlast the routine's wait of 0.1 s as well.
    ASSERT_TRUE(Activity::WaitUntilIdle(std::chrono::seconds(10)));
    m_driver.Wait(0.2f);
    EXPECT_FALSE(witness);
    EXPECT_THAT(TakeTrace(), ElementsAre("disable", "destroy"));
}

TEST_F(SceneTest, RoutinesResumeInTheOrderOfTheFrameAndFollowTheTimeScale) {
    const Ref<Witness> witness = AddWitness();
    m_driver.Frames(2);  // so that a fixed step falls into the next one
    TakeTrace();
    // Started in the reverse of the order in which they must resume, so the order has to come from
    // the frame and not from the starting.
    witness->StartRoutine(witness->NoteAfter(EndOfFrame(), "end"));
    witness->StartRoutine(witness->NoteAfter(NextFrame(), "next"));
    witness->StartRoutine(witness->NoteAfter(NextFixedStep(), "fixed"));
    witness->StartRoutine(witness->NoteAfter(Seconds(1), "game"));
    witness->StartRoutine(witness->NoteAfter(RealSeconds(1), "real"));
    witness->StopRoutine(witness->StartRoutine(witness->NoteAfter(NextFrame(), "stopped")));
    m_driver.Frames();
    EXPECT_THAT(TakeTrace(), ElementsAre("fixed", "next", "end"));

    // At scale 0 the wait in real seconds runs out, while the one in game seconds keeps what it
    // has left.
    Time::SetScale(0);
    m_driver.Wait(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("real"));
    Time::SetScale(1);
    // A frame is 1/60 s. One has passed before the clock was stopped, so 58 more make 59, and the
    // 60th completes the second.
    m_driver.Frames(58);
    EXPECT_THAT(TakeTrace(), ElementsAre());
    m_driver.Frames();
    EXPECT_THAT(TakeTrace(), ElementsAre("game"));
}

Routine NoteFromAnotherThread(Witness* a_pWitness, std::string a_strWhat) {
    // With 40 marks the text is longer than common libraries store inside the string object, so
    // the result owns memory that passes from one thread to the other.
    const auto work = [a_strWhat] { return a_strWhat + std::string(40, '!'); };
    a_pWitness->Note(co_await OffThread(work));
    // Switching off ends the routine at its next co_await and not here. It runs on, switches its
    // node on again and is then never resumed, which is why the trace has "enable" but not the
    // last note.
    a_pWitness->GetNode().SetActive(false);
    a_pWitness->GetNode().SetActive(true);
    co_await NextFrame();
    a_pWitness->Note("after being switched off");
}

TEST_F(SceneTest, ATaskBringsItsResultFromAThreadAndEndsWhenItsNodeIsSwitchedOff) {
    const Ref<Witness> witness = AddWitness();
    witness->StartRoutine(NoteFromAnotherThread(witness, "done"));
    m_driver.Frames(5);
    EXPECT_THAT(TakeTrace(), ElementsAre("start", "done" + std::string(40, '!'), "disable", "enable"));
}

/// Notes each of its steps, a quarter of a second apart, in game or in real time.
Routine NoteSteps(Witness* a_pWitness, std::string a_strName, bool a_bRealTime) {
    // StartRoutine runs a routine up to its first wait, so step 1 is noted before the call
    // returns.
    for (int step = 1; step <= 3; ++step) {
        a_pWitness->Note(a_strName + std::to_string(step));
        co_await (a_bRealTime ? RealSeconds(0.25f) : Seconds(0.25f));
    }
}

TEST_F(SceneTest, APausedNodesRoutinesWaitWithoutCountingTheTimeAndGoOnWhereTheyWere) {
    const Ref<Node> screen = Scene::CreateNode("Screen");
    const Ref<Witness> witness = screen->CreateChild("Part")->AddComponent<Witness>();
    m_driver.Frames();
    TakeTrace();
    witness->StartRoutine(NoteSteps(witness, "game", false));
    witness->StartRoutine(NoteSteps(witness, "real", true));
    m_driver.Wait(0.1f);
    // Pause switches the node off, so "disable" is noted and Find misses it, but its routines are
    // kept.
    screen->Pause();
    EXPECT_FALSE(Scene::Find("Screen"));
    // Begun during the pause, this one still takes its first step and then holds its full wait of
    // 0.25 s.
    witness->StartRoutine(NoteSteps(witness, "late", false));
    m_driver.Wait(3);
    EXPECT_THAT(TakeTrace(), ElementsAre("game1", "real1", "disable", "late1"));

    screen->SetActive(true);
    // At 0.1 s nothing is due. By 0.2 s the first two have passed their 0.15 s, and by 0.3 s the
    // late one its 0.25 s. The wait in real time has stood still during the pause like the others.
    m_driver.Wait(0.1f);
    EXPECT_THAT(TakeTrace(), ElementsAre("enable")) << "the first waits had 0.15 s left, the late one's 0.25 s";
    m_driver.Wait(0.1f);
    EXPECT_THAT(TakeTrace(), ElementsAre("game2", "real2"));
    m_driver.Wait(0.1f);
    EXPECT_THAT(TakeTrace(), ElementsAre("late2"));
    m_driver.Wait(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("game3", "real3", "late3"));
}

TEST_F(SceneTest, WhatAPauseKeptStopsWhenItsNodeIsSwitchedOffForGood) {
    const struct {
        const char* what;
        std::function<void(Node& a_screen, Node& a_part, Node& a_off)> end;
    } cases[] = {
        {"the paused node switched off", [](Node& a_screen, Node&, Node&) { a_screen.SetActive(false); }},
        {"a node below it switched off", [](Node&, Node& a_part, Node&) { a_part.SetActive(false); }},
        {"moved below a node that is off", [](Node&, Node& a_part, Node& a_off) { a_part.SetParent(&a_off); }},
    };
    for (const auto& c : cases) {
        const Ref<Node> screen = Scene::CreateNode("Screen");
        const Ref<Node> part = screen->CreateChild("Part");
        const Ref<Node> off = Scene::Root().CreateChild("Off", false);
        const Ref<Witness> witness = part->AddComponent<Witness>();
        witness->StartRoutine(NoteSteps(witness, "step", false));
        m_driver.Frames();
        screen->Pause();
        c.end(*screen, *part, *off);
        // All three are switched on, whichever of them held the part off, so a routine that was
        // still kept would get its chance: step2 would come within the second that follows.
        for (Node* node : {screen.Get(), part.Get(), off.Get()}) node->SetActive(true);
        m_driver.Wait(1);
        // The "step1" stands before "start" because the routine runs as soon as it is started,
        // while the start waits for the frame. There is one "disable", from the pause; what
        // follows adds none.
        EXPECT_THAT(TakeTrace(), ElementsAre("create", "enable", "step1", "start", "disable", "enable")) << c.what;
        // The part goes with its parent, which is Off in the last case. The trace is emptied after
        // the frame that ends them, or the next case would begin with their "disable" and
        // "destroy".
        for (Node* node : {screen.Get(), off.Get()}) node->Destroy();
        m_driver.Frames();
        TakeTrace();
    }
}

TEST_F(SceneTest, FollowingADeadReferenceIsLoggedAndTheFrameGoesOn) {
    const Ref<Witness> first = AddWitness(), second = AddWitness();
    // Find gives an empty Ref here, and following it ends this one update. A single error is
    // logged, and the other Witness still gets its update.
    first->cbUpdate = [] { Scene::Find("Nobody")->SetActive(false); };
    second->cbUpdate = [&] { second->Note("second"); };
    m_driver.Frames();

    EXPECT_THAT(TakeTrace(), testing::Contains("second"));
    EXPECT_EQ(m_log.Lines(Log::Level::Error).size(), 1u);
    m_log.Clear();
}

TEST_F(SceneTest, PlacesFollowAnchorsScalesAndRotation) {
    const Ref<Node> root = Show(R"(
        <Canvas name="Screen">
          <Node name="Bar" anchor="top wide" margin="100 0 0 0" size="0 200">
            <Node name="Turned" anchor="right" size="40" scale="2" rotation="90"><Node name="Tip" pos="100 0"/></Node>
          </Node>
        </Canvas>)");
    // The view is 450 by 800 pixels for 900 units of width, so units are halved: the margin of 100
    // gives x 50, the 800 left give 400, and the height of 200 gives 100. ScreenRect counts y from
    // the bottom, so a bar at the top begins at 700.
    EXPECT_EQ(root->Find("Bar")->ScreenRect(), (Rect{50, 700, 400, 100}));

    const Ref<Node> tip = root->Find("Bar/Turned/Tip");
    // Turned has its right edge on that of Bar, at pixel (450, 750), and scales and turns about
    // that point. Tip is 100 - 20 = 80 units from it, doubled to 160 and turned upwards, which
    // makes 80 pixels and puts it at (450, 830). A world unit is 100 pixels, counted from the
    // middle of the view at (225, 400): 2.25 and 4.3.
    EXPECT_NEAR(tip->WorldPosition().x, 2.25f, 1e-4);
    EXPECT_NEAR(tip->WorldPosition().y, 4.3f, 1e-4);
    tip->SetWorldPosition({0, 0});
    EXPECT_NEAR(tip->ScreenRect().x, 225, 1e-2);
    EXPECT_NEAR(tip->ScreenRect().y, 400, 1e-2);
}

TEST_F(SceneTest, ANewRunStartsWithNothingOfTheLast) {
    // Leaves something in both places that outlast a component, the static current and the trace
    // of the run, for Restart to clear.
    AddWitness()->Note("old");
    Restart();
    EXPECT_FALSE(Witness::current);
    EXPECT_THAT(TakeTrace(), ElementsAre());
}

}  // namespace
}  // namespace seoga
