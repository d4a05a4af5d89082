// The local player's battle action on the island: straight to its use without a target, into reach and facing one
// with it, and over once its length has passed or another action takes its place.
#include "logic/combat/UsingAction.h"
#include "actors/player/PlayerBehavior.h"
#include "core/maths/Maths.h"
#include "data/player/PlayerActions.h"
#include "engine/scene/Node.h"
#include "logic/combat/BattleAction.h"
#include "logic/input/InputSystem.h"
#include "logic/items/ItemData.h"
#include "logic/timers/PredictTimer.h"
#include "logic/timers/Timer.h"
#include "net/Connections.h"
#include "net/messages/combat/Combat.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/session/Replies.h"
#include "support/client/IslandSession.h"
#include "support/client/TargetDummy.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

#include <functional>

namespace Tarvish {
namespace {

using namespace Testing;
using Logic::Combat::BattleAction;
using Logic::Combat::UsingAction;
using State = UsingAction::State;

// The fixture is itself a hook on the frontend connection and answers for the server: it keeps the
// battle actions it sees, counts the taming attempts and pushes whatever reply the test has set.
// The action's four events go into one list, so a test can check their order across kinds.
class UsingActions : public IslandSession, private Network::IConnectionHook {
protected:
    void SetUp() override {
        IslandSession::SetUp();
        Land();
        Connections::Frontend().AddHook(this);
        _using.UsedAction.Add(this,
                              [this](const auto& action, const auto&) { Events.push_back("used " + Id(action)); });
        _using.ActionCanceled.Add(this, [this](const auto& action) { Events.push_back("canceled " + Id(action)); });
        _using.ActionFinished.Add(this, [this](const auto& action) { Events.push_back("finished " + Id(action)); });
        _using.ActionRefused.Add(this, [this](const auto& action) { Events.push_back("refused " + Id(action)); });
    }
    // Undoes SetUp in reverse. The action is cleared while the hook is still in place, and the
    // hook is removed before the fixture goes, since the connection was given a pointer to it.
    void TearDown() override {
        _using.Clear();
        Connections::Frontend().RemoveHook(this);
        IslandSession::TearDown();
    }

    // The id has to be one that the loaded data holds, because the result is dereferenced at once.
    // Each call makes a new BattleAction, so a test that repeats the same action keeps the pointer
    // and passes it again.
    static std::shared_ptr<BattleAction> Action(const std::string& id) {
        return std::make_shared<BattleAction>(*Yaml::PlayerActions::Get(id));
    }
    static std::string Id(const std::shared_ptr<BattleAction>& action) { return action->Data.Id; }

    /// A frame of the combat system's.
    void Step() {
        // The frame comes before the update, so a turn or a clip has moved on by the time the
        // action looks at it.
        RunFrames(1);
        _using.Update();
    }

    /// Turns the player that far from the way to the place.
    static void FaceAwayFrom(Vector3 place, float degrees) {
        // The degrees are added to the yaw that faces the place: 0 would face it exactly, 4 is
        // four degrees off, and 359 is one degree off on the other side.
        const float yaw = Maths::CalcYawWithTarget(place, Me().CurrentPosition());
        Me().TurnToYaw(yaw + degrees, true);
    }

    // It belongs to the fixture, so the tests call its Update themselves, directly or through
    // Step.
    UsingAction _using;
    std::vector<std::string> Events;
    std::vector<Messages::UseBattleAction> Sent;

    /// How the server answers a taming attempt; none leaves it unanswered.
    std::function<void(Network::Connection&, uint32_t)> AnswerTaming;
    int Tamings = 0;
    /// The server refuses every battle action with this text; empty takes them without a word, as it does.
    std::string RefuseActions;

private:
    bool HookSendingMessage(Network::Connection& connection, uint32_t sequence, Messages::RecordView msg, bool,
                            uint32_t) override {
        // A taming attempt is counted even when it is left unanswered. The answer is pushed under
        // the sequence of the request, which ties the reply to the message that asked.
        if (msg.As<Messages::UseTamingAction>()) {
            ++Tamings;
            if (AnswerTaming) AnswerTaming(connection, sequence);
            return true;
        }
        const auto* use = msg.As<Messages::UseBattleAction>();
        // Kept before any refusal is pushed, so Sent also holds the actions that the server turns
        // down. Other kinds of message are neither kept nor answered and give false.
        if (use) Sent.push_back(*use);
        if (use && !RefuseActions.empty())
            connection.PushPacket(Messages::Error{.TypeName = "UseBattleAction", .Text = RefuseActions}, sequence);
        return use != nullptr;
    }
};

TEST_F(UsingActions, ADodgeIsUsedAtOnceFinishesAfterItsLengthAndGivesWayToTheNext) {
    const auto roll = Action("roll");
    _using.Set(roll, nullptr);
    _using.Update();
    EXPECT_EQ(_using.GetState(), State::Using) << "no target to come near or face";
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0].ActionId, "roll");
    EXPECT_TRUE(!Sent[0].TargetEntityId && !Sent[0].TargetTile);
    EXPECT_TRUE(InputSystem::Instance()->MoveLock()) << "the player stands still while it lasts";

    // Stops 0.2 seconds short of the action's length, where it must still be in use. The next 0.3
    // seconds bring it 0.1 past the end, and the following update finishes it and frees the
    // movement.
    RunFor(roll->Data.Meta.ActionLength - 0.2);
    _using.Update();
    EXPECT_EQ(_using.GetState(), State::Using);
    RunFor(0.3);
    _using.Update();
    EXPECT_FALSE(_using.HasValue());
    EXPECT_FALSE(InputSystem::Instance()->MoveLock());
    EXPECT_THAT(Events, testing::ElementsAre("used roll", "finished roll"));

    Events.clear();
    _using.Set(roll, nullptr);
    _using.Update();
    // Setting another action while the roll is in use cancels the roll. The new one is cleared
    // before any update has used it, so it adds neither a use nor a cancellation to the list.
    _using.Set(Action("onehand_dodge"), nullptr);
    EXPECT_THAT(Events, testing::ElementsAre("used roll", "canceled roll"));
    _using.Clear();
    EXPECT_THAT(Events, testing::ElementsAre("used roll", "canceled roll")) << "cleared before it was used";
}

TEST_F(UsingActions, AnActionTheServerRefusesIsToldOnceAndOneItTakesSilentlyNever) {
    const auto roll = Action("roll");
    _using.Set(roll, nullptr);
    _using.Update();
    // Waits longer than a reply may take, so a missing answer that was taken for a refusal would
    // show up here. The roll is over by then too, and one update finishes it.
    RunFor(Network::Connection::ReplySeconds + 1);
    _using.Update();
    EXPECT_THAT(Events, testing::ElementsAre("used roll", "finished roll")) << "no answer is no refusal";

    Events.clear();
    RefuseActions = "not now";
    _using.Set(roll, nullptr);
    _using.Update();
    // The refusal is told as soon as the reply arrives, with no update of the action in between.
    // It does not end the action, which still finishes below, and the refusal is not told a second
    // time.
    RunFor(0.2);
    EXPECT_THAT(Events, testing::ElementsAre("used roll", "refused roll"));
    RunFor(Network::Connection::ReplySeconds + 1);
    _using.Update();
    EXPECT_THAT(Events, testing::ElementsAre("used roll", "refused roll", "finished roll"));
}

TEST_F(UsingActions, AnAttackWaitsUntilThePlayerFacesItsTargetAndARepeatRestartsItsClipFirst) {
    Node& body = *Node::Create("Dummy");
    // Nearly straight up the z axis, so that a turn of 359 degrees goes past north.
    const Vector3 place = Me().CurrentPosition() + Vector3(0.5f, 0, 50);
    body.SetPosition(place);
    const auto dummy = std::make_shared<TargetDummy>(body);
    const auto punch = Action("punch");

    // One degree off counts as facing. A plain difference of the two angles would give 359 and
    // keep the player turning, so the comparison has to go round the circle.
    FaceAwayFrom(place, 359);
    _using.Set(punch, dummy);
    _using.Update();
    EXPECT_EQ(_using.GetState(), State::Using) << "a degree off, the other way round";
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0].TargetEntityId, std::optional<std::string>("dummy"));
    // Lets the punch's clip start playing. The repeat below depends on it, because the extra Ready
    // step comes from the same clip being on already.
    Step();
    ASSERT_EQ(Me().CurrentAnimKeyName(), punch->Motion());

    // The first punch is still in use, so setting it again cancels it and begins anew. The player
    // is turned four degrees away afterwards, which holds the repeat in Prepare with nothing sent.
    _using.Set(punch, dummy);
    FaceAwayFrom(place, 4);
    _using.Update();
    EXPECT_EQ(_using.GetState(), State::Prepare) << "four degrees off is not facing";
    EXPECT_EQ(Sent.size(), 1u);
    Step();
    EXPECT_EQ(_using.GetState(), State::Ready) << "turned, the same attack's clip starts again first";
    EXPECT_EQ(Sent.size(), 1u);
    // The repeat takes two steps where the first punch took one update: one to turn and reach
    // Ready, and one to use it. Only the second sends the record.
    Step();
    EXPECT_EQ(_using.GetState(), State::Using);
    EXPECT_EQ(Sent.size(), 2u);
    EXPECT_THAT(Events, testing::ElementsAre("used punch", "canceled punch", "used punch"));
    body.Destroy();
}

TEST_F(UsingActions, ATamingAttemptShowsAGuessUntilTheServerSaysHowLongAndAFailureStopsIt) {
    Node& body = *Node::Create("Dummy");
    body.SetPosition(Me().CurrentPosition() + Vector3(0, 0, 50));
    const auto animal = std::make_shared<TargetDummy>(body);
    const auto net = std::make_shared<const ItemData>(Messages::Item{.Id = "net-1", .Icon = "icon_item_rope"});
    // The attempt may need a few frames to come into reach and face the animal, so up to five are
    // run, stopping as soon as it is in use. If five are not enough, the check after the loop
    // fails.
    const auto attempt = [&] {
        _using.SetTamingAction(net, animal);
        for (int frame = 0; frame < 5 && _using.GetState() != State::Using; ++frame) Step();
        EXPECT_EQ(_using.GetState(), State::Using);
    };

    AnswerTaming = [](Network::Connection& connection, uint32_t sequence) {
        connection.PushPacket(Messages::Timer{.Duration = 3}, sequence);
    };
    attempt();
    EXPECT_EQ(Tamings, 1);
    // Read before any frame has brought the server's answer, so this is still the guess. Further
    // down the timer is fetched again, after the answer has arrived.
    const auto& timer = *_using.TamingTimer().GetTimer();
    EXPECT_FALSE(timer.IsStop);
    EXPECT_GT(timer.Duration(), 9.f) << "the guess: the ping and ten seconds";
    EXPECT_GT(_using.TamingBeginAt().Value(), 0);
    RunFor(0.3);
    EXPECT_LT(_using.TamingTimer().GetTimer()->Remain(), 3.f) << "the server's three seconds";
    // With the 0.3 seconds before, 0.7 have passed, more than the half second that the attempt
    // lasts but far less than the server's three. So the attempt ends while its timer goes on.
    RunFor(0.4);
    _using.Update();
    EXPECT_FALSE(_using.HasValue()) << "the attempt itself takes half a second";
    EXPECT_FALSE(_using.TamingTimer().GetTimer()->IsStop) << "the gauge outlives it";

    AnswerTaming = [](Network::Connection& connection, uint32_t sequence) {
        connection.PushPacket(Messages::Error{.TypeName = "UseTamingAction", .Text = "no"}, sequence);
    };
    // The second attempt starts while the first one's timer is still running, so the stopped timer
    // and the begin time of 0 below are the work of the refusal.
    attempt();
    RunFor(0.3);
    EXPECT_TRUE(_using.TamingTimer().GetTimer()->IsStop) << "refused";
    EXPECT_EQ(_using.TamingBeginAt().Value(), 0);
    body.Destroy();
}

} // namespace
} // namespace Tarvish
