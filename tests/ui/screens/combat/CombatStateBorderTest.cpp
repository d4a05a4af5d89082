// The band along the top and bottom of the screen: its colour in each combat state, when it fades, and its width.
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/window/Screen.h"
#include "logic/combat/CombatSystem.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/CombatEffect.h"
#include "ui/screens/combat/CombatGroup.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

using View = CombatGroup::BattleViewMode;

// ExpectColour compares this with plain equality and no tolerance, so the border has to carry
// exactly these fractions.
constexpr Color FightRed{145 / 255.f, 27 / 255.f, 27 / 255.f, 1};

class CombatStateBorder : public testing::Test {
protected:
    void SetUp() override {
        StartScreens({"combat/CombatGroup"});
        Settle();
    }
    // The combat system is a singleton that outlives the fixture, so a fight left on would colour
    // the border in the next test. The view lock is released for the same reason.
    void TearDown() override {
        CombatSystem::Instance()->SetCombatMode(false);
        Screen().BattleModeLock() = false;
    }

    // As a member it exists before SetUp starts the screens and lasts until after TearDown.
    Display display;

    // The default of 20 steps at 0.05 s is one second, which the tests rely on as enough for a
    // fade to finish.
    static void Settle(int frames = 20) {
        for (int frame = 0; frame < frames; ++frame) Frame::Step(0.05);
    }
    static CombatGroup& Screen() { return *Ref(Scene::Find<CombatGroup>(Inactive::Include)); }
    // The border's node is inactive while hidden, so without Inactive::Include the Hidden check
    // could not find it.
    static CombatEffect& Border() { return *Ref(Scene::Find<CombatEffect>(Inactive::Include)); }
    static CombatStateEffect& Bands() { return *Ref(Scene::Find<CombatStateEffect>(Inactive::Include)); }
    // Shown and Hidden are not opposites: halfway through a fade both are false. A test that wants
    // to catch a fade in progress has to look at the node and the alpha separately.
    static bool Shown() { return Border().GetNode()->IsActive() && Border().GetAlpha() > 0.99f; }
    static bool Hidden() { return !Border().GetNode()->IsActive() && Border().GetAlpha() < 0.01f; }
    static void Set(View view, bool fighting) {
        CombatSystem::Instance()->SetCombatMode(fighting);
        Screen().SetBattleView(view);
    }
    // Checks both bands, so a colour applied to only one of them fails.
    static void ExpectColour(Color colour) {
        for (const auto* set : {&Bands().Top(), &Bands().Bottom()}) {
            EXPECT_EQ(set->Base->GetColor(), colour);
            EXPECT_NE(set->Background->GetColor(), colour) << "the dark band under it keeps its shade";
        }
    }
};

struct State {
    // Used as the suffix of the generated test's name, so it must be unique among the rows and
    // hold only letters, digits and underscores.
    const char* Name;
    View Screen;
    bool Fighting;
    // No value means that the border is expected to be hidden in this state.
    std::optional<Color> Colour;
};

class CombatStateColours : public CombatStateBorder, public testing::WithParamInterface<State> {};

TEST_P(CombatStateColours, TheBorderShowsInTheColourOfTheStateOrNotAtAll) {
    const State state = GetParam();
    Set(state.Screen, state.Fighting);
    Settle();
    if (!state.Colour) {
        EXPECT_TRUE(Hidden());
        return;
    }
    EXPECT_TRUE(Shown());
    ExpectColour(*state.Colour);
}

// The rows fix the precedence: the battle view alone is yellow, but with a fight going on in it
// red wins. Mount is red even without a fight.
INSTANTIATE_TEST_SUITE_P(States, CombatStateColours,
                         testing::Values(State{"Calm", View::Normal, false, std::nullopt},
                                         State{"Fighting", View::Normal, true, FightRed},
                                         State{"BattleView", View::Battle, false, PresetColor::UIYellow},
                                         State{"FightingInTheBattleView", View::Battle, true, FightRed},
                                         State{"OnACatapult", View::Mount, false, FightRed}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(CombatStateBorder, AFightEndingInTheLockedBattleViewTurnsItYellowWithoutFadingAndLeavingTheViewFadesIt) {
    // Locked, the battle view outlasts the fight.
    Screen().BattleModeLock() = true;
    Set(View::Battle, true);
    Settle();
    ASSERT_TRUE(Shown());
    ExpectColour(FightRed);

    CombatSystem::Instance()->SetCombatMode(false);
    // No frame is stepped in between, so the colour has to change within the SetCombatMode call
    // itself.
    ExpectColour(PresetColor::UIYellow);
    // Half a second is watched frame by frame, because a check only at the end would miss a border
    // that dipped and came back.
    for (int frame = 0; frame < 10; ++frame) {
        Frame::Step(0.05);
        ASSERT_TRUE(Shown()) << "no fade at frame " << frame;
    }

    Screen().SetBattleView(View::Normal);
    // One step of 0.05 s is enough for the alpha to start falling but not for the fade to end, so
    // the node must still be active.
    Frame::Step(0.05);
    EXPECT_TRUE(Border().GetNode()->IsActive()) << "it fades rather than vanishing";
    EXPECT_LT(Border().GetAlpha(), 0.99f);
    Settle();
    EXPECT_TRUE(Hidden());
}

TEST_F(CombatStateBorder, TheBandsSpanTheScreenAndATileMoreAndFollowAResize) {
    Set(View::Battle, false);
    Settle();
    // The extra width is measured from the top band's background, and the loop then holds the
    // bottom band and both coloured bases to the same total.
    const auto expectSpan = [](const char* when) {
        const int tile = Bands().Top().Background->Width() - UIManager::ScreenWidth();
        EXPECT_GT(tile, 0) << when;
        for (const auto* set : {&Bands().Top(), &Bands().Bottom()}) {
            EXPECT_EQ(set->Background->Width(), UIManager::ScreenWidth() + tile) << when;
            EXPECT_EQ(set->Base->Width(), set->Background->Width()) << when;
        }
        // Positions are measured from the middle of the screen, so the top edge is at half the
        // height and the bottom band mirrors it exactly.
        EXPECT_NEAR(Bands().Top().BasePosition.y, UIManager::ScreenHeight() / 2.f, 20) << when << ": at the top edge";
        EXPECT_EQ(Bands().Bottom().BasePosition.y, -Bands().Top().BasePosition.y) << when;
    };
    expectSpan("at first");
    const int before = UIManager::ScreenWidth();

    // Within the fixture, Screen alone means the accessor for the combat group, so the engine's
    // class needs its namespace.
    Tarvish::Screen::SetResolution(1600, 720);
    Settle();
    // Without a real change of width, the second span check would only repeat the first.
    ASSERT_NE(UIManager::ScreenWidth(), before);
    expectSpan("after the screen widened");
}

TEST_F(CombatStateBorder, TheBandsScrollSidewaysByATileAndJumpBack) {
    Set(View::Battle, false);
    Settle();
    const float tile = static_cast<float>(Bands().Top().Background->Width() - UIManager::ScreenWidth());
    float least = 1e9f;
    float most = -1e9f;
    bool jumped = false;
    float last = Bands().Top().Parent->LocalPosition().x;
    for (int frame = 0; frame < 120; ++frame) {
        Frame::Step(0.05);
        // Measured from the band's resting place, so the offset runs from 0 up to, but not
        // including, one tile.
        const float x = Bands().Top().Parent->LocalPosition().x - Bands().Top().BasePosition.x;
        least = std::min(least, x);
        most = std::max(most, x);
        // A move to the left of more than one unit between two frames counts as the jump back; the
        // margin keeps tiny wobbles out. The value in last still includes the resting position, so
        // that is taken off here.
        jumped |= x < last - Bands().Top().BasePosition.x - 1;
        last = Bands().Top().Parent->LocalPosition().x;
        // Both bands must move in step on every frame, not just end at the same place.
        EXPECT_EQ(Bands().Bottom().Parent->LocalPosition().x, Bands().Top().Parent->LocalPosition().x);
    }
    EXPECT_GE(least, 0);
    EXPECT_LT(most, tile);
    EXPECT_GT(most - least, tile * 0.8f) << "it runs through most of a tile";
    EXPECT_TRUE(jumped) << "and starts the tile again";
}

} // namespace
} // namespace Tarvish::Testing
