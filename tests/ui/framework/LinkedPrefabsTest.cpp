#include "ui/framework/screens/LinkedPrefabs.h"

#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "engine/scene/Stage.h"
#include "engine/templates/TemplateSource.h"
#include "engine/templates/Templates.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/links/IUriInvokable.h"
#include "ui/framework/screens/IUIInitializable.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {

namespace {

class Shutter : public Component {
    COMPONENT(Shutter, Component)
};
DEFINE_COMPONENT(Shutter);

class SlowShutter : public Shutter {
    COMPONENT(SlowShutter, Shutter)
};
DEFINE_COMPONENT(SlowShutter);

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

/// A screen made on first open, with what the screens made with the scene go through before the player reaches them.
class Viewfinder : public Component, public IUriInvokable, public IUIInitializable {
    COMPONENT(Viewfinder, Component)

public:
    std::string_view UriKey() const override { return "Viewfinder"; }
    int InvokeUri(std::span<const std::string>, int) override { return 0; }
    std::vector<std::string> CollectUri() override { return {""}; }
    void Init() override { ++Inits; }
    void OnStart() override { ++Starts; }

    int Inits = 0;
    int Starts = 0;
};
DEFINE_COMPONENT(Viewfinder);

/// The whole screens of these tests that sleep on the shelf, as originals to clone from or to look at. A model that an
/// earlier test in the program loaded keeps its own original there, with a body of its own.
int SleepingScreens() {
    int count = 0;
    for (Node* node : Stage::Get().Shelf().Children()) {
        constexpr std::array<std::string_view, 5> Ours{"shutter", "lens", "flash", "finder", "frame"};
        const bool ours = std::ranges::find(Ours, node->Name) != Ours.end();
        count += ours && node->Find("Body") ? 1 : 0;
    }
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

TEST(LinkedPrefabs, MakesAScreenBuiltOnOpenTheFirstTimeItIsLookedFor) {
    WriteContent("cameras/shutter.xml", "<Node><Shutter/></Node>");
    WriteContent("cameras/frame.xml", "<Node build='on-open'><Node name='Body'/></Node>");
    WriteContent("cameras/lens.xml", "<Node extends='cameras/frame'><Lens/></Node>");
    WriteContent("cameras/finder.xml",
                 "<Node build='on-open'><Node name='Body'><Viewfinder/></Node><Viewfinder/></Node>");
    WriteContent("cameras/flash.xml", "<Node build='on-open'><Flash/></Node>");
    Node* root = Node::Create("Root");
    LinkedPrefabs screens(root, {"cameras/shutter", "cameras/lens", "cameras/finder", "cameras/flash"});
    std::vector<std::string> initialized;
    std::vector<std::string> caughtUp;
    const auto record = [](std::vector<std::string>& names) {
        return LinkedPrefabs::Initializer{&Sandbox::Current(),
                                          [&names](Node& screen) { names.push_back(screen.Name); }};
    };
    screens.Load(record(initialized), {}, record(caughtUp));

    // Only the screen made with the scene is there; asking whether the others are, or what they are, makes none.
    EXPECT_EQ(root->ChildCount(), 1);
    EXPECT_TRUE(screens.HasScreen("lens"));
    EXPECT_FALSE(screens.HasScreen("tripod"));
    ASSERT_TRUE(screens.Probe("finder"));
    EXPECT_TRUE(screens.Probe("finder")->Get<Viewfinder>());
    EXPECT_FALSE(screens.FindMade<Lens>());
    EXPECT_FALSE(screens.FindScript<Tripod>());
    EXPECT_EQ(root->ChildCount(), 1);
    EXPECT_EQ(SleepingScreens(), 0);

    // Looked for by class, the base's attribute holds for the template that extends it.
    const Lens* lens = screens.FindScript<Lens>();
    ASSERT_TRUE(lens);
    EXPECT_EQ(lens->GetNode()->Parent(), root);
    EXPECT_EQ(screens.FindMade<Lens>(), lens);
    EXPECT_EQ(screens.FindScript<Lens>(), lens);

    // Looked for by its link, it is set up, its nested parts initialized once, and started before it is handed out.
    auto* finder = dynamic_cast<Viewfinder*>(screens.FindUriInvoker("VIEWFINDER"));
    ASSERT_TRUE(finder);
    EXPECT_EQ(finder->GetNode()->Name, "finder");
    EXPECT_EQ(finder->Inits, 1);
    EXPECT_EQ(finder->Starts, 1);
    EXPECT_EQ(finder->GetNode()->Find("Body")->Get<Viewfinder>()->Inits, 1);
    EXPECT_EQ(screens.FindUriInvoker("viewfinder"), finder);

    // By name; and a list of every link makes the rest.
    EXPECT_EQ(screens.FindScreen("lens"), lens->GetNode());
    EXPECT_EQ(screens.GetUriInvokers().size(), 1u);
    EXPECT_TRUE(screens.FindMade<Flash>());
    EXPECT_EQ(initialized, (std::vector<std::string>{"shutter", "lens", "finder", "flash"}));
    EXPECT_EQ(caughtUp, (std::vector<std::string>{"lens", "finder", "flash"}));
    EXPECT_EQ(root->ChildCount(), 4);
    EXPECT_EQ(SleepingScreens(), 0);
}

TEST(LinkedPrefabs, ProbesStandForTheClassesOfTheExpandedRoot) {
    WriteContent("cameras/base.xml", "<Node build='on-open'><Shutter/><Lens/><Node name='Body'><Flash/></Node></Node>");
    WriteContent("cameras/derived.xml",
                 "<Node extends='cameras/base'><Remove component='Lens'/><SlowShutter/><Viewfinder/></Node>");
    EXPECT_EQ(TemplateSource::RootComponents("cameras/base"), (std::vector<std::string>{"Shutter", "Lens"}));
    // A subclass takes its base's place, as it does when the template is built.
    EXPECT_EQ(TemplateSource::RootComponents("cameras/derived"),
              (std::vector<std::string>{"SlowShutter", "Viewfinder"}));
    EXPECT_THAT(Templates::Original("cameras/derived")->Components(), testing::SizeIs(2));
    Node* root = Node::Create("Root");
    LinkedPrefabs screens(root, {"cameras/base", "cameras/derived"});
    screens.Load();
    EXPECT_EQ(screens.FindScript<Viewfinder>()->GetNode()->Name, "derived");
    EXPECT_FALSE(screens.Probe("base")->Get<Flash>());
}

TEST(LinkedPrefabs, AScreenMadeOnOpenLetsGoOfTheBasesItReadOnceTheFrameEnds) {
    WriteContent("cameras/frame.xml", "<Node build='on-open'><Node name='Body'><Lens/></Node></Node>");
    for (const char* name : {"shutter", "flash", "finder"})
        WriteContent(Concat("cameras/", name, ".xml"), "<Node extends='cameras/frame'/>");
    Node* root = Node::Create("Root");
    LinkedPrefabs screens(root, {"cameras/shutter", "cameras/flash", "cameras/finder"});
    screens.Load();
    const auto bodyHolds = [&screens](std::string_view name) {
        return screens.FindScreen(name)->Find("Body")->Get<Lens>() != nullptr;
    };
    ASSERT_TRUE(bodyHolds("shutter"));
    // The base's XML is read only when it is not kept, so a change to its file shows what was kept.
    WriteContent("cameras/frame.xml", "<Node build='on-open'><Node name='Body'><Flash/></Node></Node>");
    // Within the frame, nothing is let go of under whatever may still be building from it.
    EXPECT_TRUE(bodyHolds("flash"));
    RunFrames();
    EXPECT_FALSE(bodyHolds("finder"));
    EXPECT_TRUE(screens.FindScreen("finder")->Find("Body")->Get<Flash>());
}

} // namespace

} // namespace Tarvish::Testing
