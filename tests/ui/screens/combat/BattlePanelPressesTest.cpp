// How the battle panel holds a tap on an action that cannot act yet, and when auto battle strikes by itself.
#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "data/player/PlayerActions.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "logic/combat/BattleAction.h"
#include "logic/combat/CombatSystem.h"
#include "logic/combat/DamageableEntity.h"
#include "logic/skills/SkillSystem.h"
#include "support/client/GameScreens.h"
#include "support/client/Players.h"
#include "support/client/TargetDummy.h"
#include "support/client/journey/Road.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/ActionTooltipBase.h"
#include "ui/screens/combat/BattleActionButton.h"
#include "ui/screens/combat/BattleActionButtonContainer.h"
#include "ui/screens/combat/BattleActionButtons.h"
#include "ui/screens/combat/CombatGroup.h"
#include "ui/toolkit/text/UILabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tarvish::Testing {
namespace {

using Action = std::shared_ptr<Logic::Combat::BattleAction>;

// Drives the panel with two real actions, "roll" and "punch", and records what it asks to use
// instead of sending it. Tests set an action's ProhibitedUntil against the server's clock, let
// frames pass, and read the recorded ids.
class BattlePanelPresses : public testing::Test {
protected:
    void SetUp() override {
        StartScreens({"popups/", "alarms/", "combat/CombatGroup"});
        PlayerBehavior::SetLocalPlayer(&MakePlayer());
        Yaml::Util::Loader::Load();
        std::vector<Action> actions;
        for (const char* id : {"roll", "punch"}) {
            // The action is built from the loaded data, so the data has to be loaded before this
            // loop.
            actions.push_back(std::make_shared<Logic::Combat::BattleAction>(*Yaml::PlayerActions::Get(id)));
            // No island stands under the figure to play the motion on: whether one could play is another matter.
            actions.back()->SetMotion("");
        }
        CombatSystem::Instance()->SetCurrentBattleActions(actions);
        // What the panel asks for is counted here rather than sent; a use holds the action back, as the server's
        // answer would.
        Panel().ActionUsed.RemoveAll(&Screen());
        Panel().ActionUsed.Add(Forever(), [this](const std::string& id) {
            _used.push_back(id);
            // Holding the action back for 10 s keeps auto battle from striking again at once, so
            // one entry in the list stands for one strike. A test that wants another strike frees
            // the action itself.
            CombatSystem::Instance()->GetBattleAction(id)->ProhibitedUntil = Times::ServerNow() + 10;
        });
        Screen().SetBattleView(CombatGroup::BattleViewMode::Battle);
        Pass(0.5);
    }

    // Steps of 0.05 s are summed as doubles, so a frame more than expected may run: ten of them
    // add up to just under 0.5, and Pass(0.5) makes eleven. The times in the tests leave room for
    // that.
    static void Pass(double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
    }
    static CombatGroup& Screen() { return *Ref(Scene::Find<CombatGroup>(Inactive::Include)); }
    static BattleActionButtons& Panel() { return Screen().ActionButtons(); }
    static Action Punch() { return CombatSystem::Instance()->GetBattleAction("punch"); }
    // Press and release come within the same frame, so this is a tap and not a hold. The event is
    // raised on the container directly, which spares the tests from aiming at the button on
    // screen.
    static void Tap(const std::string& id) {
        BattleActionButton& button = *Ref(Panel().Container().GetActionButton(id));
        Panel().Container().PlayerActionPressed.Raise(button, true);
        Panel().Container().PlayerActionPressed.Raise(button, false);
    }

    // Ids in the order the panel asked for them. Tests clear it between parts, or count on from
    // the earlier total.
    std::vector<std::string> _used;
};

TEST_F(BattlePanelPresses, ATapWaitsHalfASecondForItsActionToBeFree) {
    // The 0.4 s left are within the half second that a tap is kept, so the strike comes during the
    // 0.6 s that pass next.
    Punch()->ProhibitedUntil = Times::ServerNow() + 0.4;
    Tap("punch");
    EXPECT_TRUE(_used.empty()) << "not while it is held back";
    Pass(0.6);
    EXPECT_EQ(_used, std::vector<std::string>{"punch"}) << "a tap 0.4 s early strikes once it is free";

    _used.clear();
    Punch()->ProhibitedUntil = Times::ServerNow() + 0.6;
    Tap("punch");
    // One second outlasts both the half second of the tap and the 0.6 s of the hold, so a strike
    // that was merely late would show here.
    Pass(1);
    EXPECT_TRUE(_used.empty()) << "a tap 0.6 s early is forgotten by then";
}

TEST_F(BattlePanelPresses, AutoBattleStrikesThreeTenthsOfASecondAfterTheBasicAttackIsFreeAndOnlyAtATarget) {
    ASSERT_TRUE(Panel().AutoBattle()) << "on by default";
    CombatSystem& combat = *CombatSystem::Instance();
    combat.SetCombatMode(true);
    // The attack has long been free and combat mode is on, which leaves the lack of a target as
    // the reason for standing still.
    Punch()->ProhibitedUntil = Times::ServerNow() - 1;
    Pass(0.5);
    EXPECT_TRUE(_used.empty()) << "nothing without a target";

    const auto dummy = std::make_shared<TargetDummy>(*Node::Create("Dummy"));
    combat.SelectTarget(dummy);
    // The attack is free at 0.2 s, so auto battle is due at 0.2 + 0.3 = 0.5 s. The first look
    // comes after about 0.4 s, the second after about 0.7 s.
    Punch()->ProhibitedUntil = Times::ServerNow() + 0.2;
    Pass(0.4);
    EXPECT_TRUE(_used.empty()) << "not until 0.3 s after the attack is free";
    Pass(0.3);
    EXPECT_EQ(_used, std::vector<std::string>{"punch"}) << "then the basic attack strikes by itself";

    _used.clear();
    combat.SetCombatMode(false);
    Punch()->ProhibitedUntil = Times::ServerNow() - 1;
    Pass(0.5);
    EXPECT_TRUE(_used.empty()) << "nothing out of combat mode";
}

TEST_F(BattlePanelPresses, AutoBattleStandsStillAfterARefusalUntilThePlayerActsAgain) {
    CombatSystem& combat = *CombatSystem::Instance();
    combat.SetCombatMode(true);
    combat.SelectTarget(std::make_shared<TargetDummy>(*Node::Create("Dummy")));
    // Free since a second ago means that the 0.3 s wait is already over, so auto battle can strike
    // in the next frames. It is called anew before each expected strike because the recording
    // handler holds the punch back for 10 s.
    const auto freePunch = [] { Punch()->ProhibitedUntil = Times::ServerNow() - 1; };
    freePunch();
    Pass(0.2);
    ASSERT_EQ(_used, std::vector<std::string>{"punch"});

    // Raising the event by hand takes the place of a refusal from the server.
    combat.UsingAction().ActionRefused.Raise(Punch());
    // Three times over, the punch is free, the target stands and a full second passes. The count
    // of 1 therefore comes from the refusal and not from a cool-down.
    for (int again = 0; again < 3; ++again) {
        freePunch();
        Pass(1);
    }
    EXPECT_EQ(_used.size(), 1u) << "a refused punch is not sent again and again by itself";

    Tap("punch");
    // No frame runs between the tap and this count: the punch is still free from the loop, so the
    // tap is sent at once.
    EXPECT_EQ(_used.size(), 2u) << "the player's own tap is sent";
    Pass(0.6);
    freePunch();
    Pass(0.2);
    EXPECT_EQ(_used.size(), 3u) << "and auto battle goes on after it";

    // A second refusal stops auto battle again, this time to show that a change of target lifts
    // the stop without a tap.
    combat.UsingAction().ActionRefused.Raise(Punch());
    freePunch();
    Pass(1);
    EXPECT_EQ(_used.size(), 3u);
    combat.SelectTarget(std::make_shared<TargetDummy>(*Node::Create("Other")));
    freePunch();
    Pass(0.2);
    EXPECT_EQ(_used.size(), 4u) << "another target is a new fight";
}

TEST_F(BattlePanelPresses, ASlotCoolsOnlyWithinItsTimesAndAPlaceholderStandsLockedAndFull) {
    using State = BattleActionButton::ButtonState;
    BattleActionButtonContainer& slots = Panel().Container();
    // The last slot is used, and the slots are counted from 0.
    const int slot = slots.PlayerActionSlotCount() - 1;
    BattleActionButton& button = *Ref(slots.GetActionButton(slot));
    const double now = Times::ServerNow();
    Logic::Combat::BattleAction& punch = *Punch();

    // A cool-down that has not begun yet leaves the other rules to decide, and its fill empty until it does.
    punch.CooldownSince = now + 5;
    // With the cool-down set from now + 5 to now + 10, the fill is 0 at now + 1, and at now + 7.5
    // it is (7.5 - 5) / (10 - 5) = 0.5. As the cool-down has not begun, ProhibitedUntil decides
    // the state.
    punch.CooldownUntil = now + 10;
    punch.ProhibitedUntil = now + 5;
    slots.SetAction(slot, Punch());
    EXPECT_EQ(button.State, State::Prohibited);
    EXPECT_EQ(button.CooldownFill(now + 1), 0);
    EXPECT_NEAR(button.CooldownFill(now + 7.5), 0.5, 1e-6);
    // Now lies between the two cool-down times while the prohibition still runs: the cool-down
    // goes before it.
    punch.CooldownSince = now - 1;
    // The action is set again after each change because the state is read without a frame in
    // between.
    slots.SetAction(slot, Punch());
    EXPECT_EQ(button.State, State::Cooldown);
    // Times of 0 lie in the past, so neither rule holds the action and the slot is ready.
    punch.CooldownSince = punch.CooldownUntil = punch.ProhibitedUntil = 0;
    slots.SetAction(slot, Punch());
    EXPECT_EQ(button.State, State::Activate);
    EXPECT_EQ(button.Id, "punch");

    // A placeholder takes the action's data rather than a BattleAction of the player's, so it has
    // no times to cool by.
    slots.SetPlaceholderAction(slot, Yaml::PlayerActions::Get("roll"));
    EXPECT_EQ(button.State, State::Locked);
    EXPECT_FALSE(button.IsClickable());
    EXPECT_EQ(button.CooldownFill(Times::ServerNow()), 1) << "a placeholder's fill stands full";
    EXPECT_EQ(button.Id, "roll");
}

// A slot that stands for an action not learned yet names the skill that teaches it, on a tap and while it is held.
TEST_F(BattlePanelPresses, ALockedSlotNamesTheSkillThatTeachesItsAction) {
    BattleActionButtonContainer& slots = Panel().Container();
    const int slot = slots.PlayerActionSlotCount() - 1;
    slots.SetPlaceholderAction(slot, Yaml::PlayerActions::Get("sweep"));
    const auto address = Yaml::PlayerActions::Get("sweep")->GetParentSkill();
    ASSERT_TRUE(address);
    // The skill is looked up through the action's own data, so the expected name follows the data
    // and is not written into the test.
    const auto* skill = SkillSystem::Instance()->FindSkill(address->SkillId, address->SubId, address->Level);
    ASSERT_NE(skill, nullptr);

    BattleActionButton& button = *Ref(slots.GetActionButton(slot));
    // The press is held for half a second with no release, long enough for both the message and
    // the tooltip to be up when they are checked.
    Panel().Container().PlayerActionPressed.Raise(button, true);
    Pass(0.5);
    EXPECT_TRUE(Road::Announces(L10N::T::_("{0:을} 배우면 사용 가능합니다.", skill->Name)));
    const auto* tooltip = UIManager::Popup()->FindMadeTooltip<ActionTooltipBase>();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_NE(tooltip->Description().GetText().find(skill->Name), std::string::npos)
        << tooltip->Description().GetText();
    Panel().Container().PlayerActionPressed.Raise(button, false);
    // Neither the press nor the release of a locked slot may ask for its action.
    EXPECT_TRUE(_used.empty());
}

} // namespace
} // namespace Tarvish::Testing
