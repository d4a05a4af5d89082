/*
 * Tests the behaviour that immovable props share: the highlight's pulse, the interaction point,
 * chatter, picking, and the random yaw and colours of prefab settings. Lamp and Crate are minimal
 * props that expose what the base classes do. Frames are run by hand, so the pulse advances only
 * where a test lets time pass. The test program also fails a test that leaves logged errors
 * untaken, so the missing things asked for here must be met without one.
 */
#include "actors/ImmovableBase.h"
#include "actors/ChatableImmovable.h"
#include "actors/SelectableObject.h"
#include "actors/naturals/PrefabSettings.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "support/engine/Sandbox.h"
#include "world/terrain/Util.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using Testing::RunFrames;

/// Remembers the last tint that its highlight gave it.
class Lamp : public ImmovableBase {
    COMPONENT(Lamp, ImmovableBase)
public:
    // Empty at first, so the lamp stands on no floor until a test sets one.
    std::optional<int> Storey;
    Color Tint;

    std::optional<int> Floor() const override { return Storey; }

protected:
    // The channels all differ, so a swapped one shows, and an alpha below 1 shows that the pulse
    // leaves it alone.
    Color GetDefaultColor() const override { return {0.5f, 0.25f, 0.1f, 0.6f}; }
    void SetColor(Color color) override { Tint = color; }
};
DEFINE_COMPONENT(Lamp);

// Does nothing when touched or clicked; only its place in the node tree and its Selectable flag
// matter.
class Crate : public SelectableObject {
    COMPONENT(Crate, SelectableObject)
public:
    void InteractionTouched() override {}
    bool MenuClicked(Node*, const InteractionMenuData&) override { return false; }
};
DEFINE_COMPONENT(Crate);

/// How much brighter than its own colour the lamp shows.
float Pulse(const Lamp& lamp) {
    return lamp.Tint.r / 0.5f;
}

// The pulse is read as a factor on the default colour, with 1.3 as its upper bound and 1.15 midway
// between that and 1.
TEST(ImmovableBase, PulsesWhileHoveredOrSelectedAndOnlyFromItsFirstHighlight) {
    Lamp& lamp = *Node::Create("Lamp")->Add<Lamp>();
    lamp.Hover(true);
    EXPECT_FLOAT_EQ(Pulse(lamp), 1.15f) << "it starts halfway up";
    EXPECT_FLOAT_EQ(lamp.Tint.a, 0.6f);
    EXPECT_FLOAT_EQ(lamp.Tint.g / 0.25f, Pulse(lamp));

    Testing::RunFor(0.3);
    const float rising = Pulse(lamp);
    EXPECT_GT(rising, 1.15f);
    EXPECT_LE(rising, 1.3f);
    // Hovered again, it goes on from where it is.
    lamp.Hover(true);
    RunFrames();
    // A pulse that started over would be back near 1.15 and fail this bound.
    EXPECT_GT(Pulse(lamp), 1.2f);

    lamp.Select(true);
    // Selected before the hover ends, so the lamp is highlighted throughout and the pulse has no
    // reason to stop.
    lamp.Hover(false);
    RunFrames();
    EXPECT_NE(Pulse(lamp), 1) << "still selected";
    lamp.Select(false);
    RunFrames();
    // With both highlights gone the tint must return exactly to the default, not stay at the
    // pulse's last value.
    EXPECT_EQ(lamp.Tint, Color(0.5f, 0.25f, 0.1f, 0.6f));
    EXPECT_FALSE(lamp.IsPulsing());
}

TEST(ImmovableBase, InteractsAtItsPointOrAboveItsCentreAndLooksForThePointOnlyWhenToldTo) {
    Lamp& lamp = *Node::Create("Lamp")->Add<Lamp>();
    lamp.SetEntity("lamp", 6100, {3, 4});
    // Tile (3, 4) has its middle at (3.5 * 200, 4.5 * 200) = (700, 900) in world units; storey 2
    // raises it by 400 below.
    EXPECT_EQ(lamp.Center(), Terrain::Util::WorldPositionToClientPosition({700, 0, 900}));
    lamp.Storey = 2;
    EXPECT_EQ(lamp.Center(), Terrain::Util::WorldPositionToClientPosition({700, 400, 900}));
    EXPECT_EQ(lamp.InteractionPosition(), lamp.Center() + Vector3(0, 100, 0));

    Node* point = Node::Create("interaction_point", lamp.GetNode());
    point->SetPosition({10, 20, 30});
    // The InteractionPosition call above has already searched and found nothing. That result is
    // kept, so the new node stays unseen until the transform is marked dirty.
    EXPECT_EQ(lamp.InteractionTransform(), nullptr) << "the search is not repeated";
    lamp.SetDirtyInteractionTransform();
    EXPECT_EQ(lamp.InteractionTransform(), point);
    EXPECT_EQ(lamp.InteractionPosition(), Vector3(10, 20, 30));
}

TEST(ChatableImmovable, SpeaksForItsOwnerUntilItIsGone) {
    Lamp& lamp = *Node::Create("Lamp")->Add<Lamp>();
    lamp.SetEntity("lamp-7", 6100, {3, 4});
    ChatableBase& chatter = lamp.GetChatableBase();
    // Asking twice must give the same object, not a new one each time.
    EXPECT_EQ(&lamp.GetChatableBase(), &chatter);
    EXPECT_EQ(chatter.EntityId(), "lamp-7");
    EXPECT_EQ(chatter.ChatterPosition(), lamp.InteractionPosition());
    EXPECT_EQ(chatter.PortraitName(), "");

    // Held outside the lamp, so it can still be asked once the lamp is destroyed. It must then
    // answer with an empty id and a zero position instead of reaching into its owner.
    const ChatableImmovable<Lamp> orphan(&lamp);
    lamp.GetNode()->DestroyNow();
    EXPECT_EQ(orphan.EntityId(), "");
    EXPECT_EQ(orphan.ChatterPosition(), Vector3());
}

TEST(SelectableObject, FindsTheNearestPropAboveOnlyWhenItMayBePicked) {
    Node* box = Node::Create("Box");
    Crate& crate = *box->Add<Crate>();
    // The hinge between lid and box is no prop itself, so the search has to climb more than one
    // parent.
    Node* lid = Node::Create("Lid", Node::Create("Hinge", box));
    EXPECT_EQ(SelectableObject::FindSelectable(lid), box);
    EXPECT_EQ(SelectableObject::FindSelectable(box), box);
    EXPECT_EQ(SelectableObject::FindSelectable(nullptr), nullptr);
    EXPECT_EQ(SelectableObject::FindSelectable(Node::Create("Elsewhere")), nullptr);
    // A prop that may not be picked yields nothing, even though the lid still hangs below it.
    crate.Selectable = false;
    EXPECT_EQ(SelectableObject::FindSelectable(lid), nullptr);
}

/// Each under a name of its own, since a template is read once.
PrefabSettings& Settings(std::string_view fields) {
    static int count = 0;
    const std::string name = "settings" + std::to_string(++count);
    // The fields continue the opening tag, so they must close it with ">" themselves before any
    // child elements.
    Testing::WriteContent(name + ".xml", "<Node name=\"Settings\"><PrefabSettings " + std::string(fields) +
                                             "</PrefabSettings></Node>");
    return *Templates::Instantiate<PrefabSettings>(name);
}

TEST(PrefabSettings, TurnsAndTintsEachCopyByItsRatio) {
    // Steps, ratio and expected yaw. No steps means no turn, and one step turns freely: 0.25 * 360
    // = 90. More steps round down to a whole one: 0.6 * 4 = 2.4 gives 2 * 90 = 180, and 0.99 * 3 =
    // 2.97 gives 2 * 120 = 240.
    const std::tuple<int, float, float> yaws[] = {{0, 0.7f, 0}, {1, 0.25f, 90}, {4, 0.6f, 180}, {3, 0.99f, 240}};
    for (const auto& [steps, ratio, yaw] : yaws) {
        PrefabSettings& settings = Settings("random-yaw=\"" + std::to_string(steps) + "\">");
        EXPECT_NEAR(settings.GetYaw(ratio), yaw, 0.001) << steps << " at " << ratio;
        EXPECT_FALSE(settings.HasRandomColor());
    }

    // A table of four colours: red, green, blue, white.
    Testing::WriteContent("ColorTable/four.raw", std::string("\xff\0\0\0\xff\0\0\0\xff\xff\xff\xff", 12));
    // A ratio times the four entries, rounded down, picks the colour: 0.3 gives 1.2, entry 1,
    // green; 0.54 gives 2.16, entry 2, blue; 1.64 gives 6.56, and 6 modulo 4 is again 2. The only
    // table serves all three channels.
    const ThreeColor one = Settings("><color-tables><Item>four.raw</Item></color-tables>").GetRandomColor(0.3f);
    // The ratio grows from channel to channel: 0.3, 0.54, then 1.64, whose entry wraps around to the third.
    EXPECT_EQ(one.C1, Color(0, 1, 0, 1));
    EXPECT_EQ(one.C2, Color(0, 0, 1, 1));
    EXPECT_EQ(one.C3, Color(0, 0, 1, 1));

    // A plain hex colour acts as a table of that one colour, so the ratio makes no difference to
    // it. Three channels share two tables in turn.
    const ThreeColor two =
        Settings("><color-tables><Item>ff0000</Item><Item>gone.raw</Item></color-tables>").GetRandomColor(0.5f);
    EXPECT_EQ(two.C1, Color(1, 0, 0, 1));
    EXPECT_EQ(two.C2, Colors::Gray) << "a missing table";
    EXPECT_EQ(two.C3, Color(1, 0, 0, 1)) << "the first table again";
}

} // namespace
} // namespace Tarvish
