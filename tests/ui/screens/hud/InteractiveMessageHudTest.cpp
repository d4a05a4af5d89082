/*
 * Fills the HUD's message bar through Show, then reads back which parts are active, which callback
 * a button runs and how tall the title and the bar become. The fixture loads the player HUD and
 * looks the bar up afresh for each test, and its helpers address parts by their path below the
 * bar's node. A frame is stepped after each Show, before the bar is read.
 */
#include "ui/screens/hud/player/InteractiveMessageHud.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "support/client/GameScreens.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/screens/hud/player/PlayerHudGroupBase.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tarvish::Testing {
namespace {

class MessageBar : public testing::Test {
protected:
    void SetUp() override {
        StartScreens({"hud/player/"});
        auto* hud = Scene::Find<PlayerHudGroupBase>();
        ASSERT_NE(hud, nullptr);
        Node* invite = hud->GetNode()->FindDescendant("Invite");
        Bar = invite ? invite->Get<InteractiveMessageHud>() : nullptr;
        // A fatal failure in SetUp makes googletest skip the test body, so the helpers can use Bar
        // without checking it.
        ASSERT_NE(Bar, nullptr);
    }

    Node& Part(std::string_view path) const { return *Ref<Node>(Bar->GetNode()->Find(path)); }
    SelectableButton& Button(std::string_view path) const { return *Ref(Part(path).Get<SelectableButton>()); }
    float Height(std::string_view path) const { return Ref(Part(path).Get<UIWidget>())->Height(); }
    float BarHeight() const { return Ref(Bar->GetNode()->Get<UIWidget>())->Height(); }
    /// The lowest edge of a part, in the bar's own units.
    float Bottom(std::string_view path) const {
        return Bar->GetNode()->ToLocal(Ref(Part(path).Get<UIWidget>())->WorldCorners()[0]).y;
    }
    // Corner 1 serves as a top corner, as corner 0 does for the bottom. Both go through the bar's
    // ToLocal, so edges of different parts can be compared directly.
    float Top(std::string_view path) const {
        return Bar->GetNode()->ToLocal(Ref(Part(path).Get<UIWidget>())->WorldCorners()[1]).y;
    }

    InteractiveMessageHud* Bar = nullptr;
};

TEST_F(MessageBar, ShowsOnlyThePartsItIsGivenAndEachButtonRunsOnlyItsLatestAction) {
    int accepted = 0, declined = 0, asked = 0;
    Bar->Show("icon_mainhud_party", "Join?", "", "No", {Bar, [&] { ++declined; }}, 10, "Yes",
              {Bar, [&] { ++accepted; }});
    Frame::Step(0.05);
    EXPECT_TRUE(Bar->GetNode()->IsActive());
    EXPECT_FALSE(Part("Sub").IsActive());
    EXPECT_FALSE(Part("Title/Question").IsActive());
    ASSERT_TRUE(Part("Buttons/Accept").IsActive());
    ASSERT_TRUE(Part("Buttons/Decline").IsActive());
    EXPECT_EQ(Button("Buttons/Accept").GetText(), "Yes");
    Click(Part("Buttons/Decline"));
    EXPECT_EQ(declined, 1);
    Click(Part("Title"));
    EXPECT_EQ(asked, 0) << "a title without an action does nothing";

    // Shown again without a Hide between, so the old texts and actions must be replaced. The empty
    // label with its empty action removes the decline button, and the extra last action makes the
    // title clickable.
    Bar->Show("icon_mainhud_party", "Join?", "Three members", "", {}, 10, "Go", {Bar, [&] { ++accepted; }},
              {Bar, [&] { ++asked; }});
    Frame::Step(0.05);
    EXPECT_FALSE(Part("Buttons/Decline").IsActive());
    // Raised directly because the button is inactive by now. A handler left over from the first
    // Show would bring the count to 2.
    Button("Buttons/Decline").Clicked.Raise();
    EXPECT_EQ(declined, 1) << "the old refusal is gone from its button";
    EXPECT_TRUE(Part("Sub").IsActive());
    EXPECT_EQ(Ref(Part("Sub").Get<UILabel>())->GetText(), "Three members");
    EXPECT_TRUE(Part("Title/Question").IsActive());
    Click(Part("Buttons/Accept"));
    EXPECT_EQ(accepted, 1) << "the accept button runs the latest action once";
    Click(Part("Title"));
    EXPECT_EQ(asked, 1);

    Bar->Hide();
    EXPECT_FALSE(Bar->GetNode()->IsActive());
}

TEST_F(MessageBar, TheTitleAndTheBarGrowWithTheText) {
    Bar->Show("icon_mainhud_party", "One", "", "No", {Bar, [] {}}, 12, "Yes", {Bar, [] {}});
    Frame::Step(0.05);
    const float line = Ref(Part("Title/Text").Get<UILabel>())->PrintedSize().y;
    // The title is its text's printed height, rounded up, plus 24: text 20.3 high gives 24 + 21 =
    // 45.
    EXPECT_EQ(Height("Title"), 24 + std::ceil(line));
    const float bar = BarHeight();

    Bar->Show("icon_mainhud_party", "One\nTwo", "", "No", {Bar, [] {}}, 12, "Yes", {Bar, [] {}});
    Frame::Step(0.05);
    const float lines = Ref(Part("Title/Text").Get<UILabel>())->PrintedSize().y;
    EXPECT_GT(lines, 1.5f * line);
    EXPECT_EQ(Height("Title"), 24 + std::ceil(lines));
    // The bar may grow only by what the title gained. With text heights of 20.3 and then 40.6, the
    // title goes from 45 to 65 and the bar must gain 20.
    EXPECT_EQ(BarHeight(), bar + Height("Title") - 24 - std::ceil(line)) << "the bar grows with its title";
    // Heights count upwards, so a bottom edge at or above the next part's top means the two do not
    // overlap; touching is allowed.
    EXPECT_GE(Bottom("Title"), Top("Buttons")) << "the buttons stay below the title";

    Bar->Show("icon_mainhud_party", "One\nTwo", "A line under it", "No", {Bar, [] {}}, 12, "Yes", {Bar, [] {}});
    Frame::Step(0.05);
    EXPECT_GE(Bottom("Title"), Top("Sub"));
    EXPECT_GE(Bottom("Sub"), Top("Buttons")) << "the line under the title stands between it and the buttons";
}

} // namespace
} // namespace Tarvish::Testing
