/*
 * Checks three pieces of combat feedback: the label drawn for a hit, the damage card for the local
 * player's own blow, and the mesh and colours of the border alert. The label tests call a static
 * function with a built message and need no screen, while the card test starts the combat screen
 * and feeds one card a table of results. The border tests make their alert from a bare node, build
 * a mesh, and inspect its points and vertex colours directly. Time is passed to the alert as a
 * number, so its fill is tested without running frames.
 */
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "net/messages/combat/Combat.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/screens/combat/DamageIndicators.h"
#include "ui/screens/combat/alerts/FillBorderAlert.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Tarvish {
namespace {

using namespace Testing;
using Shared::Battle::DamageEffects;
using Shared::Battle::DamageResult;

// Damage is fixed at 17, so a text of "17" in the tests means that the number itself was shown and
// not a word for the outcome.
Messages::Damaged Hit(DamageResult result, DamageEffects effects = DamageEffects::None) {
    return {
        .VictimId = "victim", .AttackerId = "attacker", .Damage = {.Result = result, .Value = 17, .Effects = effects}};
}

TEST(DamageLabels, TheLocalPlayersOwnWoundsAreRedDodgesBlueAndCrossCountersNamed) {
    const auto label = [](DamageResult result, DamageEffects effects = DamageEffects::None) {
        // The flags describe the local player being struck by an enemy. In the test of others'
        // hits, the second flag alone stands for an ally striking and the third alone for an ally
        // being struck.
        return DamageWidgetIndicators::LabelFor(Hit(result, effects), true, false, true);
    };
    EXPECT_EQ(label(DamageResult::Hit).first, "17");
    EXPECT_EQ(label(DamageResult::Hit).second, Color(1, 0, 0, 1));
    EXPECT_EQ(label(DamageResult::Missed).first, "17");
    EXPECT_EQ(label(DamageResult::AutoDodged).second, PresetColor::UISkyBlue);
    EXPECT_EQ(label(DamageResult::Countered).second, PresetColor::UILightGray);
    // A plain Hit is red in the check above; the same result with this effect turns sky blue, so
    // the effect is decided before the result.
    EXPECT_EQ(label(DamageResult::Hit, DamageEffects::CrossCounter).second, PresetColor::UISkyBlue)
        << "A cross counter whatever the result";
}

TEST(DamageLabels, OthersHitsShowOnlyWhereAnAllyTakesPart) {
    const Messages::Damaged hit = Hit(DamageResult::Hit);
    EXPECT_EQ(DamageWidgetIndicators::LabelFor(hit, false, false, false).first, "") << "Two strangers";
    EXPECT_EQ(DamageWidgetIndicators::LabelFor(hit, false, true, false).second, PresetColor::UIYellow)
        << "An ally's blow on an enemy";
    EXPECT_EQ(DamageWidgetIndicators::LabelFor(hit, false, false, true).second, Color(1, 1, 1, 1))
        << "An enemy's blow on an ally";
    EXPECT_EQ(
        DamageWidgetIndicators::LabelFor(Hit(DamageResult::Hit, DamageEffects::CrossCounter), false, true, false).first,
        "17")
        << "The cross counter is the local player's alone";
}

TEST(DamageCards, TheLocalPlayersBlowNamesItsOutcomeAtItsOwnSizeAndColour) {
    StartScreens({"combat/CombatGroup"});
    // Inactive::Include lets the lookup find the card even while its node is hidden.
    DamageWidget& card = *Ref(Scene::Find<DamageWidget>(Inactive::Include));
    constexpr Color Amber{1, 184 / 255.f, 0, 1};
    constexpr Color PaleAmber{1, 215 / 255.f, 111 / 255.f, 1};
    struct Case {
        DamageResult result;
        DamageEffects effects;
        std::string main;
        int size;
        Color mainColor;
        std::string sub; // empty: the sub label hides
        Color subColor;
    };
    // One card serves all rows in order, so a row must also undo what the last one left: the
    // AutoCountered row follows a critical hit and expects the sub label hidden again. With
    // Missed, a critical replaces only the sub text and its colour; the size of 48 and the pale
    // main colour stay. The last row, cast from 42, expects the grey look at size 24 that
    // AutoCountered has.
    const std::vector<Case> cases{
        {DamageResult::Hit, DamageEffects::None, "17", 60, Amber, "", {}},
        {DamageResult::AutoGuarded, DamageEffects::None, "막음", 24, PresetColor::UISkyBlue, "", {}},
        {DamageResult::Evaded, DamageEffects::None, "피함", 24, Amber, "", {}},
        {DamageResult::Missed, DamageEffects::None, "17", 48, PaleAmber, "빗나감", PresetColor::UIYellow},
        {DamageResult::Missed, DamageEffects::Critical, "17", 48, PaleAmber, "치명타", Amber},
        {DamageResult::Hit, DamageEffects::Critical, "17", 60, Amber, "치명타", Amber},
        {DamageResult::AutoCountered, DamageEffects::None, "17", 24, PresetColor::UILightGray, "", {}},
        {static_cast<DamageResult>(42), DamageEffects::None, "17", 24, PresetColor::UILightGray, "", {}},
    };
    for (const Case& row : cases) {
        card.Set(Hit(row.result, row.effects).Damage);
        const std::string name = Concat(static_cast<int>(row.result), " ", static_cast<int>(row.effects));
        EXPECT_EQ(card.MainText().GetText(), L10N::T::_(row.main)) << name;
        EXPECT_EQ(card.MainText().GetFontSize(), row.size) << name;
        EXPECT_TRUE(IsNear(card.MainText().GetColor(), row.mainColor)) << name;
        // A mismatch ends the test here, since the checks below only make sense once the sub
        // label's visibility is as expected.
        ASSERT_EQ(card.SubText().GetNode()->IsActiveSelf(), !row.sub.empty()) << name;
        if (row.sub.empty()) continue;
        EXPECT_EQ(card.SubText().GetText(), L10N::T::_(row.sub)) << name;
        EXPECT_TRUE(IsNear(card.SubText().GetColor(), row.subColor)) << name;
    }
}

class FillBorder : public testing::Test {
protected:
    // Made on first use and initialised once. GoogleTest builds a new fixture for each test, so no
    // mesh carries over from one test to the next, while repeated calls within a test rebuild the
    // mesh on the same alert.
    FillBorderAlert& Alert() {
        if (!_alert) {
            _alert = Node::Create("Alert")->Add<FillBorderAlert>();
            _alert->Init(Color(1, 0, 0, 0.25f), Color(1, 0.3f, 0.2f, 1), Texture::Plain());
        }
        return *_alert;
    }
    // A direction taken from two coinciding points, or a division by a zero count, would show up
    // here as NaN or infinity in x or z; y is not looked at.
    static bool Finite(const std::vector<Vector3>& points) {
        return std::ranges::all_of(points, [](Vector3 p) { return std::isfinite(p.x) && std::isfinite(p.z); });
    }

    FillBorderAlert* _alert = nullptr;
};

TEST_F(FillBorder, ACircleHasAPointForEveryTenUnitsOfItsEdge) {
    Alert().MakeRadiusMesh(500, 0, 360);
    // The edge is 2 * pi * 500 = 3141.6 units long, which at one point per ten units gives 314.
    EXPECT_EQ(Alert().Outer().size(), 314u);
    EXPECT_EQ(Alert().Inner().size(), 314u);
    EXPECT_EQ(Alert().FillColors().size(), 628u) << "Two band vertices for each point";
    EXPECT_NEAR(glm::length(Alert().Inner()[0]), 460, 0.01f) << "The band is 40 wide";
}

TEST_F(FillBorder, SmallOrShortShapesDrawNoBrokenPoints) {
    for (const float radius : {60.0f, 80.0f, 81.0f, 85.0f}) {
        Alert().MakeRadiusMesh(radius, 0, 90);
        EXPECT_TRUE(Finite(Alert().Outer()) && Finite(Alert().Inner())) << "radius " << radius;
    }
    // At radius 500 one of the 314 points covers about 1.15 degrees. Seven tenths of that is an
    // arc about 7 units long, shorter than the spacing between points, so there is no second point
    // to take a direction from.
    Alert().MakeRadiusMesh(500, 0, 360.0f / 314 * 0.7f);
    EXPECT_TRUE(Finite(Alert().Outer()) && Finite(Alert().Inner())) << "an arc of one point";
    Alert().MakeRectMesh(100, 100, 30);
    EXPECT_TRUE(Finite(Alert().Outer()) && Finite(Alert().Inner()));
}

TEST_F(FillBorder, TheBandFillsFromStartToImpactAndIsWhollyLitThen) {
    Alert().MakeRadiusMesh(500, 0, 360);
    // The band starts at 100 and the impact is at 110, so the times given to UpdateColors below
    // fall before the start, halfway through, and at the impact.
    Alert().Show(100, 110, 100, 110);
    const auto lit = [&] {
        // A vertex counts as lit at any alpha above zero, however faint.
        return std::ranges::count_if(Alert().FillColors(), [](const Color& color) { return color.a > 0; });
    };
    Alert().UpdateColors(99);
    EXPECT_EQ(lit(), 0) << "Before the start";
    Alert().UpdateColors(105);
    // Halfway in time, half of the 628 vertices should be lit, give or take about 12.
    EXPECT_NEAR(static_cast<double>(lit()) / Alert().FillColors().size(), 0.5, 0.02) << "Each segment a quarter";
    Alert().UpdateColors(110);
    EXPECT_EQ(lit(), std::ssize(Alert().FillColors())) << "At the impact";
}

} // namespace
} // namespace Tarvish
