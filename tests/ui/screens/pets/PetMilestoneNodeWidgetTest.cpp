/*
 * Lays out a pet milestone node from its interface template, feeds it progress, and reads the
 * outcome back from its named child nodes. SetProgress runs through a table of experience, level
 * and acquired combinations, in which the gauge, the two labels, the pulsing and the glow must
 * agree with each other. Set is checked separately for the plain display without experience, and
 * both calls are also made on a node that has no children to draw into.
 */
#include "ui/screens/pets/PetMilestoneNodeWidget.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "support/toolkit/Interface.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using namespace Testing;
using L10N::T::_;

class MilestoneNode : public testing::Test {
protected:
    void SetUp() override {
        root = MakeInterface(R"(<Node extends="ui/pets/milestone_node" anchor="center"/>)");
        node = root->Get<PetMilestoneNodeWidget>();
    }
    // The helpers dereference what Find returns, so they suit the full template and must not be
    // used on the bare node of the last test.
    const UILabel& Label(std::string_view name) const { return *root->Find(name)->Get<UILabel>(); }
    bool Pulses(std::string_view name) const { return root->Find(name)->Get<TweenAlpha>()->IsEnabled(); }
    float Fill() const { return root->Find("Gauge")->Get<UISprite>()->GetFillAmount(); }
    bool Glows() const { return root->Find("Ready")->IsActive(); }

    Node* root = nullptr;
    PetMilestoneNodeWidget* node = nullptr;
};

TEST_F(MilestoneNode, GrowsTowardItsLevelAndPulsesOnceReached) {
    // Every row is applied to a node of level 10. A fill of 0.25 is 30/120, and 150/120 is capped
    // at 1. The 1/1 row expects an empty gauge although its ratio is 1, because a needed amount
    // that small does not count as progress.
    const struct {
        int Exp, MaxExp, PetLevel;
        bool Acquired;
        float Fill;
        std::string Center, Bottom;
    } cases[] = {
        // Too little experience to count toward: the node only grows.
        {0, 0, 3, false, 0, LocalizeUtil::FormatLevel(10), "0<weak>/0</weak>"},
        {1, 1, 3, false, 0, LocalizeUtil::FormatLevel(10), "1<weak>/1</weak>"},
        {30, 120, 3, false, 0.25f, LocalizeUtil::FormatLevel(10), "30<weak>/120</weak>"},
        {120, 120, 10, false, 1, _("달성!"), _("속성 발견!")},
        {150, 120, 12, false, 1, _("달성!"), _("<em>속성 확정 필요</em>")},
        {150, 120, 12, true, 1, _("변경"), _("<em>속성 확정 필요</em>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Bottom);
        node->SetProgress({.Level = 10, .Acquired = c.Acquired}, c.Exp, c.MaxExp, c.PetLevel);
        // The expected fill doubles as the reached flag, so a row with a full gauge also demands
        // both pulses and the glow, and any other row demands their absence.
        const bool reached = c.Fill >= 1;
        EXPECT_FLOAT_EQ(Fill(), c.Fill);
        EXPECT_EQ(Label("Center").GetText(), c.Center);
        EXPECT_EQ(Label("Bottom").GetText(), c.Bottom);
        EXPECT_EQ(Pulses("Center"), reached);
        EXPECT_EQ(Pulses("Bottom"), reached);
        EXPECT_EQ(Glows(), reached);
        if (!reached) EXPECT_EQ(Label("Center").GetAlpha(), 1) << "a growing node stands still";
    }
}

TEST_F(MilestoneNode, WithoutProgressShowsItsLevelAndWhetherItsAttributeWasFound) {
    node->Set({.Level = 20, .Acquired = true});
    EXPECT_TRUE(root->Find("Found")->IsActive());
    EXPECT_EQ(Label("Bottom").GetText(), LocalizeUtil::FormatLevel(20));
    // The same node is set again with Acquired left out, so the mark switched on by the first call
    // has to be switched off.
    node->Set({.Level = 20});
    EXPECT_FALSE(root->Find("Found")->IsActive());

    // A node laid out without labels, gauge or effects shows what it has.
    PetMilestoneNodeWidget* bare =
        MakeInterface("<Node><PetMilestoneNodeWidget/></Node>")->Get<PetMilestoneNodeWidget>();
    bare->Set({.Level = 5});
    bare->SetProgress({.Level = 5}, 3, 2, 4);
}

} // namespace
} // namespace Tarvish
