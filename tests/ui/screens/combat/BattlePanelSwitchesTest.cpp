// The battle panel's switches and its leave button: what each tells the player, and what the device remembers.
#include "app/GameManager.h"
#include "app/Preferences.h"
#include "core/json/Json.h"
#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "logic/combat/CombatSystem.h"
#include "logic/explore/Region.h"
#include "support/client/GameScreens.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/BattleActionButtons.h"
#include "ui/screens/combat/CombatGroup.h"
#include "ui/toolkit/text/UILabel.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarvish::Testing {
namespace {

using L10N::T::_;
using View = CombatGroup::BattleViewMode;

// Starts the combat screen for each test and presses its switches by node path. What a switch says
// is read from the tooltip or the messages, and what it keeps from the panel, the lock or
// Preferences.
class BattlePanelSwitches : public testing::Test {
protected:
    void SetUp() override {
        StartScreens({"popups/", "alarms/", "combat/CombatGroup"});
        Settle();
    }

    // Ten frames of 0.05 s make half a second, the usual wait after a click or a change of view.
    static void Settle(int frames = 10) {
        for (int frame = 0; frame < frames; ++frame) Frame::Step(0.05);
    }
    static CombatGroup& Screen() { return *Ref(Scene::Find<CombatGroup>(Inactive::Include)); }
    static BattleActionButtons& Panel() { return Screen().ActionButtons(); }
    static Node& Button(std::string_view name) { return *Ref(Screen().GetNode()->Find(name)); }
    static void Enter(View view) {
        Screen().SetBattleView(view);
        Settle();
    }

    /// The switches' hint while it shows, empty otherwise.
    static std::string Hint() {
        // This only looks for a tooltip that was already made, so asking for the hint does not
        // bring one up.
        const auto* hint = UIManager::Popup()->FindTooltip<WidgetTooltipControl>();
        if (!hint || !hint->IsVisible()) return {};
        std::string text;
        // The texts of the hint's labels are joined, so a comparison with one sentence also proves
        // that no other label adds words.
        for (const UILabel* label : hint->GetNode()->GetAllInChildren<UILabel>()) text += label->GetText();
        return text;
    }
    // Tests put the hint away before the next step; a hint left open would be mistaken for a new
    // one.
    static void PutHintAway() {
        if (auto* hint = UIManager::Popup()->FindTooltip<WidgetTooltipControl>()) hint->Hide();
        Settle();
    }
    // The whole text has to match, and only active labels count, so an old message in a hidden
    // node is not taken for a new one.
    static bool SaysInMessages(const std::string& text) {
        for (const UILabel* label : Named("Messages").GetAllInChildren<UILabel>())
            if (label->GetNode()->IsActive() && label->GetText() == text) return true;
        return false;
    }
};

TEST_F(BattlePanelSwitches, TheAutoBattleHintGreetsTheFirstBattlesUntilTheSwitchIsPressedOnce) {
    const std::string autoHint = _("전투시 기본 공격을 자동으로 사용");
    EXPECT_TRUE(Panel().AutoBattle()) << "auto battle is on on a new device";
    Enter(View::Battle);
    EXPECT_EQ(Hint(), autoHint) << "the first battle explains the switch";
    PutHintAway();
    // Going back to the normal view first makes the next Enter a real change; setting the same
    // view again would start no new battle.
    Enter(View::Normal);
    Enter(View::Battle);
    EXPECT_EQ(Hint(), autoHint) << "and so does the next, while the switch has never been pressed";
    PutHintAway();

    Click(Button("Actions/Slots/Auto"));
    Settle();
    EXPECT_FALSE(Panel().AutoBattle());
    // The fallback is the opposite of what is expected, here and in the next line: false against a
    // fallback of true, then true against false. Neither can come from a key that was never
    // stored.
    EXPECT_FALSE(Preferences::GetBool(BattleActionButtons::AutoBattleKey, true)) << "the device keeps it off";
    EXPECT_TRUE(Preferences::GetBool(BattleActionButtons::AutoBattleClikedKey, false));
    EXPECT_EQ(Hint(), "") << "switched off, it has nothing to explain";
    Click(Button("Actions/Slots/Auto"));
    Settle();
    EXPECT_TRUE(Panel().AutoBattle());
    EXPECT_EQ(Hint(), autoHint) << "switched on again, it says what it does";
    PutHintAway();

    Enter(View::Normal);
    Enter(View::Battle);
    EXPECT_EQ(Hint(), "") << "once pressed, battles no longer explain it";
}

TEST_F(BattlePanelSwitches, TheLockSaysWhatTheEndOfABattleWillNowDo) {
    Enter(View::Battle);
    PutHintAway();
    // The test compares with the value it finds, so it holds whether the lock starts on or off.
    const bool before = Screen().BattleModeLock().Value();
    Click(Button("Actions/Slots/Lock"));
    Settle();
    EXPECT_NE(Screen().BattleModeLock().Value(), before);
    // Maps the lock's value to the sentence for it: locked means that battle mode stays on after a
    // battle, unlocked that it is left by itself.
    const auto said = [](bool locked) {
        return locked ? _("전투 종료시 전투모드를 자동으로 해제하지 않습니다")
                      : _("전투 종료시 전투모드를 자동으로 해제합니다");
    };
    EXPECT_EQ(Hint(), said(Screen().BattleModeLock().Value()));
    PutHintAway();
    Click(Button("Actions/Slots/Lock"));
    Settle();
    EXPECT_EQ(Screen().BattleModeLock().Value(), before);
    EXPECT_EQ(Hint(), said(before));
}

TEST_F(BattlePanelSwitches, TheLockOutlivesTheGameAndAViewSetAgainChangesNothing) {
    EXPECT_FALSE(Screen().BattleModeLock().Value()) << "a device that never stored it";
    // The handler is tied to this local owner and writes into a local list, so it belongs to this
    // test alone.
    Owner owner;
    std::vector<View> changes;
    Screen().BattleViewChanged.Add(&owner, [&](View view) { changes.push_back(view); });
    Enter(View::Battle);
    Enter(View::Battle);
    // Two calls with the same view give one entry: the event tells of changes, not of calls.
    EXPECT_EQ(changes, std::vector{View::Battle});
    PutHintAway();
    Click(Button("Actions/Slots/Lock"));
    Settle();
    ASSERT_TRUE(Screen().BattleModeLock().Value());

    // The game starts again: a new combat screen reads what the device kept.
    UIManager::Instance()->GetNode()->Destroy();
    Settle();
    StartScreens({"popups/", "alarms/", "combat/CombatGroup"});
    Settle();
    EXPECT_TRUE(Screen().BattleModeLock().Value());
}

TEST_F(BattlePanelSwitches, LeavingTooSoonSaysWhyUntilTheQuietTimeHasPassed) {
    int asked = 0;
    Panel().BattleLeaveClicked.Add(Forever(), [&] { ++asked; });
    // The quiet time ends 2 s from now. Entering the view, putting the hint away and settling
    // after the click take half a second each, so the refusal is seen at about 1.5 s.
    CombatSystem::Instance()->BattleLeaveAvailableAt() = static_cast<float>(Time::Now()) + 2;
    Enter(View::Battle);
    PutHintAway();
    EXPECT_EQ(Panel().LeaveState(), BattleActionButtons::BattleLeaveState::Deactive);
    Click(Button("Actions/Slots/Leave"));
    Settle();
    EXPECT_EQ(asked, 0) << "nothing is asked of the server yet";
    EXPECT_TRUE(SaysInMessages(_("일정 시간 피해를 받지 않으면 전투에서 벗어날 수 있습니다.")));

    // Forty frames add 2 s, which brings the clock to about 3.5 s, well past the end of the quiet
    // time. Nothing is pressed meanwhile, so the button has to change by itself.
    Settle(40);
    EXPECT_EQ(Panel().LeaveState(), BattleActionButtons::BattleLeaveState::Prepare)
        << "the button looks again when the quiet time is over, out of combat mode";
    Click(Button("Actions/Slots/Leave"));
    Settle();
    EXPECT_EQ(asked, 1);
}

TEST_F(BattlePanelSwitches, OnAPvpIslandTheBattleToggleAlwaysLooksDisabled) {
    // Joins the names of the toggle's active looks, so an answer of exactly "Alert" proves that
    // the other two are off. IsActiveSelf asks for a node's own flag, whether or not the panel
    // around it is shown.
    const auto toggles = [] {
        std::string shown;
        for (const char* name : {"Normal", "Alert", "Disabled"})
            if (Button(Concat("Actions/Toggles/", name)).IsActiveSelf()) shown += name;
        return shown;
    };
    Panel().SetToggleButton(true);
    EXPECT_EQ(toggles(), "Alert") << "an enemy about";
    // The toggle takes three values: true for an enemy about, false for none, and no value where
    // it cannot be known.
    Panel().SetToggleButton(std::nullopt);
    EXPECT_EQ(toggles(), "Disabled") << "in the fog";

    // The region is made from its template id alone, so the data is loaded first for the island's
    // kind to be found.
    Yaml::Util::Loader::Load();
    GameManager::Region = std::make_shared<Region>(Json::Parse<RegionJson>(R"({"template_id": "s02_pvp"})"));
    EXPECT_TRUE(GameManager::Region->IsPvpIsland());
    Panel().SetToggleButton(true);
    EXPECT_EQ(toggles(), "Disabled");
    Panel().SetToggleButton(false);
    EXPECT_EQ(toggles(), "Disabled");
    // The region is shared by the whole program and is cleared here so that a later test does not
    // start on this island.
    GameManager::Region = nullptr;
}

} // namespace
} // namespace Tarvish::Testing
