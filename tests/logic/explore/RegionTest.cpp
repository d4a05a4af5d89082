/*
 * Builds regions from server JSON and checks that fields missing there are filled in from the
 * region template, while fields the server sends win. A second test covers the terrain icon put
 * under a node.
 */
#include "logic/explore/Region.h"
#include "core/json/Json.h"
#include "data/util/Loader.h"
#include "engine/scene/Node.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

Region RegionOf(std::string_view json) {
    return Region(Json::Parse<RegionJson>(json));
}

TEST(Region, TakesWhatTheServerLeftOutFromItsTemplate) {
    Testing::WriteContent("offline/assets/region_templates.json", R"({
        "home": {"role": 7, "level": 5, "expires_in": 60}, "wild": {"role": 4}, "arena": {"tags": ["pvpisland"]}})");
    Yaml::Util::Loader::Cached = false;
    Yaml::Util::Loader::Load();
    Yaml::Util::Loader::Cached = false;

    const Region home = RegionOf(R"({"template_id": "home", "created_at": 100})");
    EXPECT_TRUE(home.IsSafeHouse() && !home.IsAfterRural() && home.CanRevive());
    // Created at 100 and expiring after the template's 60 seconds gives 160.
    EXPECT_EQ(home.DestroyAt(), 160);
    EXPECT_FALSE(RegionOf(R"({"template_id": "wild"})").IsUnstable());
    // The record's role 5 overrides the template's 7.
    EXPECT_TRUE(RegionOf(R"({"template_id": "home", "role": 5})").IsUnstable());
    // The tag is not enough by itself: the same template is a PvP island with role 8 but not with
    // role 6.
    EXPECT_TRUE(RegionOf(R"({"template_id": "arena", "role": 8})").IsPvpIsland());
    EXPECT_FALSE(RegionOf(R"({"template_id": "arena", "role": 6})").IsPvpIsland());

    // Without a template there is no lifetime to add, so the remaining time is 0.
    const Region unknown = RegionOf(R"({"template_id": "none", "created_at": 100})");
    EXPECT_TRUE(unknown.IsAfterRural() && !unknown.CanRevive());
    EXPECT_EQ(unknown.RemaingTime(), 0);
}

TEST(Region, AnIconReplacesWhateverItsParentHeld) {
    Testing::WriteContent("TerrainIcons/unknown.xml", R"(<Node tag="Fallback"/>)");
    Node* parent = Node::Create("Parent");
    for (int child = 0; child < 3; ++child) Node::Create("Old", parent);
    // No icon has this name, so the unknown one is used, and the three old children make way for
    // it.
    Region::InstantiateIcon(parent, "no_such_emblem");
    ASSERT_EQ(parent->ChildCount(), 1);
    EXPECT_EQ(parent->Child(0)->Tag, "Fallback");
}

} // namespace
} // namespace Tarvish
