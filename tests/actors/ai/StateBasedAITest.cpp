/*
 * Exercises the state machine through a small component that writes its entering and leaving
 * actions and its routines' beginnings and ends into one log string. A transition runs its actions
 * before TransitionTo returns, while routines begin and end as frames run. The interrupt flag
 * joins the two: a transition raises it, and the running routine ends when it sees it.
 */
#include "actors/ai/StateBasedAI.h"

#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish {

enum class Mood { Invalid = -1, Calm, Busy, Idle, Gone };

/// Notes every action and every pass of a routine.
class MoodAI : public StateBasedAI<Mood> {
    COMPONENT(MoodAI, StateBasedAI)

public:
    std::string Log;
    bool Ended = false;
    /// Busy's entering moves on to this state, when set.
    Mood ThenFromBusy = Mood::Invalid;

protected:
    Mood InvalidState() const override { return Mood::Invalid; }
    // Calm to Gone are 0 to 3; Invalid, at -1, is not counted.
    int StateEnumCount() const override { return 4; }
    bool IsAIEnded() override { return Ended; }
    bool IsTerminalState(Mood state) override { return state == Mood::Gone; }

    void DefineStates() override {
        // The inner lambda holds its own copy of the note, since it is called long after
        // DefineStates has returned.
        const auto noting = [this](std::string note) { return [this, note] { Log += note + " "; }; };
        AddState(Mood::Calm, {noting("+calm"), [this] { return Watch("calm"); }, noting("-calm")});
        AddState(Mood::Busy, {[this] {
                                  Log += "+busy ";
                                  // Starts a second transition from inside the first, so the log
                                  // shows whether nested ones still run their actions in order.
                                  if (ThenFromBusy != Mood::Invalid) TransitionTo(ThenFromBusy);
                              },
                              [this] { return Watch("busy"); }, noting("-busy")});
        AddState(Mood::Idle, {noting("+idle"), nullptr, noting("-idle")});
        AddState(Mood::Gone, {noting("+gone"), nullptr, noting("-gone")});
    }

private:
    // The name is taken by value so that it lives in the coroutine's frame across the waits. An
    // opening bracket without its closing one in the log means a pass that is still running.
    Routine Watch(std::string name) {
        Log += "(" + name + " ";
        while (!IsInterrupted) co_await NextFrame();
        Log += name + ") ";
    }
};

DEFINE_COMPONENT(MoodAI);

namespace {

MoodAI& MakeAI() {
    return *Node::Create("Mood")->Add<MoodAI>();
}

TEST(StateBasedAI, TransitionsRunTheirActionsInOrderAndTheLoopFollowsTheLastState) {
    MoodAI& ai = MakeAI();
    ai.TransitionTo(Mood::Calm);
    // Nothing was left, so there is no leaving note, and the routine has not begun because no
    // frame has run.
    EXPECT_EQ(ai.Log, "+calm ");
    Testing::RunFrames(3);
    EXPECT_EQ(ai.Log, "+calm (calm ");

    ai.Log.clear();
    ai.TransitionTo(Mood::Busy);
    ai.TransitionTo(Mood::Idle);
    // Busy is entered and left without a frame between, so its routine never begins and "(busy" is
    // missing from the log.
    EXPECT_EQ(ai.Log, "-calm +busy -busy +idle ");
    EXPECT_EQ(ai.PrevState(), Mood::Busy);
    Testing::RunFrames(5);
    // The calm routine ends on the flag; idle has no routine, so the loop waits for the next transition.
    EXPECT_EQ(ai.Log, "-calm +busy -busy +idle calm) ");

    ai.Log.clear();
    ai.ThenFromBusy = Mood::Calm;
    ai.TransitionTo(Mood::Busy);
    EXPECT_EQ(ai.Log, "-idle +busy -busy +calm ");
    EXPECT_EQ(ai.CurState(), Mood::Calm);
    EXPECT_EQ(ai.PrevState(), Mood::Busy);
    Testing::RunFrames(3);
    EXPECT_EQ(ai.Log, "-idle +busy -busy +calm (calm ");
}

TEST(StateBasedAI, ATransitionToTheSameStateRestartsItsRoutine) {
    MoodAI& ai = MakeAI();
    ai.TransitionTo(Mood::Calm);
    Testing::RunFrames(2);
    ai.Log.clear();
    ai.TransitionTo(Mood::Calm);
    Testing::RunFrames(4);
    // The old pass closes before the new one opens: two passes never overlap.
    EXPECT_EQ(ai.Log, "-calm +calm calm) (calm ");
}

TEST(StateBasedAI, OnlyAForcedTransitionLeavesATerminalStateOrAnEndedBehaviour) {
    MoodAI& ai = MakeAI();
    ai.TransitionTo(Mood::Gone);
    ai.Log.clear();
    // Raised by hand so that the refusal can be seen lowering it; a forced transition raises it
    // again.
    ai.IsInterrupted = true;
    ai.TransitionTo(Mood::Calm);
    EXPECT_EQ(ai.CurState(), Mood::Gone);
    EXPECT_FALSE(ai.IsInterrupted);
    EXPECT_EQ(ai.Log, "");
    ai.TransitionTo(Mood::Calm, true);
    EXPECT_TRUE(ai.IsInterrupted);
    EXPECT_EQ(ai.Log, "-gone +calm ");

    ai.Ended = true;
    ai.IsInterrupted = false;
    ai.TransitionTo(Mood::Busy);
    EXPECT_EQ(ai.CurState(), Mood::Calm);
    EXPECT_FALSE(ai.IsInterrupted);
    // Invalid has no actions of its own, so just the leaving of Calm is noted.
    ai.TransitionTo(Mood::Invalid, true);
    EXPECT_EQ(ai.Log, "-gone +calm -calm ");
}

TEST(StateBasedAI, PlacesAroundTheMasterOutliveIt) {
    MoodAI& ai = MakeAI();
    EXPECT_EQ(ai.MasterPos(), Vector3());
    Node* master = Node::Create("Master");
    master->SetPosition({300, 40, 0});
    ai.Master = master;
    ai.GetNode()->SetPosition({300, 40, 0});
    // Standing exactly on its master, the AI has no direction to keep, and the answer is the
    // master's own place at height 0.
    EXPECT_EQ(ai.CalcMasterNearestPos(100), Vector3(300, 0, 0));
    ai.GetNode()->SetPosition({0, 40, 0});
    // From x = 0 towards a master at x = 300, the nearest point 100 away from them is x = 200,
    // again at height 0.
    EXPECT_NEAR(glm::distance(ai.CalcMasterNearestPos(100), Vector3(200, 0, 0)), 0, 1e-3);
    const Vector3 around = ai.GetRandomMasterSurroundingPos(50);
    EXPECT_NEAR(glm::distance(around, Vector3(300, 0, 0)), 50, 1e-2);
    master->DestroyNow();
    // The last known position is kept with its height of 40 after the master's node is destroyed.
    EXPECT_EQ(ai.MasterPos(), Vector3(300, 40, 0));
}

} // namespace
} // namespace Tarvish
