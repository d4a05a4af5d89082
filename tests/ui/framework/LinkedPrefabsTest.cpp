#include "ui/framework/screens/LinkedPrefabs.h"

#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "engine/scene/Stage.h"
#include "engine/templates/Templates.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {

namespace {

class Shutter : public Component {
    COMPONENT(Shutter, Component)
};
DEFINE_COMPONENT(Shutter);

class Lens : public Component {
    COMPONENT(Lens, Component)
};
DEFINE_COMPONENT(Lens);

class Flash : public Component {
    COMPONENT(Flash, Component)
};
DEFINE_COMPONENT(Flash);

/// In no template.
class Tripod : public Component {
    COMPONENT(Tripod, Component)
};
DEFINE_COMPONENT(Tripod);

/// The whole screens that sleep on the shelf, as originals to clone from or to look at.
int SleepingScreens() {
    int count = 0;
    for (Node* node : Stage::Get().Shelf().Children()) count += node->Find("Body") ? 1 : 0;
    return count;
}

TEST(LinkedPrefabs, FindsScreensByClassWithoutKeepingThoseItLookedAt) {
    for (const char* name : {"Shutter", "Lens", "Flash"})
        WriteContent(Concat("cameras/", Strings::ToLower(name), ".xml"),
                     Concat("<Node><", name, "/><Node name='Body'/></Node>"));
    Node* root = Node::Create("Root");
    LinkedPrefabs screens(root, {"cameras/shutter", "cameras/lens", "cameras/flash"});

    // Before the screens are made, a search builds those before the one it finds to look at them, and they become the
    // screens themselves.
    ASSERT_TRUE(screens.FindScript<Lens>());
    const Node* lookedAt = Templates::Original("cameras/shutter");
    screens.Load({}, {&Sandbox::Current(), [](std::string_view name) { return name != "flash"; }});
    EXPECT_EQ(root->Find("shutter"), lookedAt);
    EXPECT_EQ(SleepingScreens(), 0);

    // After, a search for a class that no screen has, or for the screen that was left out, keeps no copy asleep.
    EXPECT_FALSE(screens.FindScript<Tripod>());
    EXPECT_EQ(SleepingScreens(), 0);
    const Flash* flash = screens.FindScript<Flash>();
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->GetNode()->Parent(), root);
    EXPECT_EQ(screens.FindScript<Shutter>()->GetNode(), lookedAt);
    EXPECT_EQ(SleepingScreens(), 0);
    EXPECT_EQ(root->ChildCount(), 3);
}

} // namespace

} // namespace Tarvish::Testing
