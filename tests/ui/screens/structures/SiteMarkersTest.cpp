// The markers that follow things in the world: where they stand, when they go, and how a site's icon fades.
#include "engine/scene/Node.h"
#include "render/camera/MainCamera.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/structures/ArtifactSiteDecoration.h"
#include "ui/screens/structures/DecorationGroup.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

constexpr const char* SiteMarker = "ui/screens/structures/site_decoration";

// Starts the decoration group and lets tests hang markers on nodes they create. A test that makes
// a site destroys it as well.
class SiteMarkers : public testing::Test {
protected:
    void SetUp() override {
        StartScreens({"structures/"});
        Group = UIManager::FindScript<DecorationGroup>();
        ASSERT_TRUE(Group);
        _display.Skip(0.1);
    }
    // The group owns the marker and may destroy it during a later step, so a test that looks at it
    // afterwards holds a Ref instead of this pointer.
    Node* Follow(Node* parent, DecorationGroup::Option option = {}) {
        return Group->Register(parent, SiteMarker, option);
    }

    Display _display;
    DecorationGroup* Group = nullptr;
};

TEST_F(SiteMarkers, EachMarkerStandsOverItsObjectAndGoesAlone) {
    Node* site = Node::Create("site");
    site->SetPosition({400, 0, 600});
    Node* first = Follow(site, {.UIOffset = {0, 30, 0}, .WorldOffset = {200, 0, 100}});
    Node* second = Follow(site);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Parent(), Group->GetNode());
    EXPECT_TRUE(Group->IsEnabled());
    _display.Skip(0.05);
    // The world offset is added before projecting, {400, 0, 600} + {200, 0, 100} = {600, 0, 700},
    // and the UI offset after it, in the group's own space.
    const Vector3 over = MainCamera::WorldToTesselPos({600, 0, 700}, Group->GetNode()) + Vector3(0, 30, 0);
    EXPECT_NEAR(first->LocalPosition().x, over.x, 0.01f);
    EXPECT_NEAR(first->LocalPosition().y, over.y, 0.01f);
    EXPECT_NE(first->LocalPosition(), second->LocalPosition());

    // Stopping one marker of the object leaves the other; stopping one that is not there changes nothing.
    Ref<Node> gone = first;
    // A Ref reads as empty once its node is destroyed, so it can still be asked when the plain
    // pointer no longer may be used.
    Group->Stop(first);
    Group->Stop(nullptr);
    Group->Stop(site);
    _display.Skip(0.05);
    EXPECT_FALSE(gone);
    EXPECT_EQ(Group->Count(), 1);
    EXPECT_TRUE(Group->IsEnabled());
    site->Destroy();
}

TEST_F(SiteMarkers, AnObjectThatGoesOrHidesTakesItsMarkerAndTheLastStopsTheStep) {
    struct Case {
        const char* name;
        bool destroys;
    };
    // Both rounds use the same group, so the second also shows the step starting again after the
    // first has stopped it.
    for (const auto& [name, destroys] : {Case{"hidden", false}, Case{"destroyed", true}}) {
        SCOPED_TRACE(name);
        Node* site = Node::Create("site");
        Ref<Node> marker = Follow(site);
        _display.Skip(0.05);
        ASSERT_TRUE(marker);
        EXPECT_TRUE(Group->IsEnabled());
        if (destroys)
            site->Destroy();
        else
            site->SetActive(false);
        _display.Skip(0.05);
        EXPECT_FALSE(marker);
        EXPECT_EQ(Group->Count(), 0);
        EXPECT_FALSE(Group->IsEnabled());
        // A hidden site still exists and is the test's to destroy; in the other round it is
        // already gone.
        if (!destroys) site->Destroy();
    }
    // A later marker starts the step again.
    Node* site = Node::Create("site");
    Follow(site);
    EXPECT_TRUE(Group->IsEnabled());
    site->Destroy();
}

TEST_F(SiteMarkers, ASiteIconWaitsASecondThenFadesInAndFadesOnlyOnAChange) {
    Node* site = Node::Create("site");
    auto* icon = Follow(site)->Get<ArtifactSiteDecoration>();
    ASSERT_TRUE(icon && icon->Widget());
    // Visible tells what was asked for, not what can be seen: the alpha is still 0 during the
    // wait.
    EXPECT_TRUE(icon->IsVisible());
    // 0.9 seconds fall within the wait, 1.1 are partway through the fade and 1.3 are past its end.
    _display.Skip(0.9);
    EXPECT_EQ(icon->Widget()->GetAlpha(), 0) << "still waiting";
    _display.Skip(0.2);
    EXPECT_GT(icon->Widget()->GetAlpha(), 0);
    EXPECT_LT(icon->Widget()->GetAlpha(), 1);
    _display.Skip(0.2);
    EXPECT_EQ(icon->Widget()->GetAlpha(), 1);

    // Hidden at once, without waiting.
    icon->Visible(false);
    // A hide that waited its second first would still stand at full alpha after 0.3.
    _display.Skip(0.3);
    EXPECT_EQ(icon->Widget()->GetAlpha(), 0);
    // Shown: a second's wait, then the fade, which being shown again midway neither restarts nor delays.
    icon->Visible(true);
    _display.Skip(0.9);
    EXPECT_EQ(icon->Widget()->GetAlpha(), 0);
    _display.Skip(0.2);
    // This comes 1.1 seconds after the first call, partway through the fade. Had it begun a new
    // wait, the icon could not be at full alpha 0.2 seconds later.
    icon->Visible(true);
    _display.Skip(0.2);
    EXPECT_EQ(icon->Widget()->GetAlpha(), 1);
    site->Destroy();
}

} // namespace
} // namespace Tarvish::Testing
