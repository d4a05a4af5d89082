/*
 * Drives a small component through simulated frames and checks when its callbacks run, how its
 * routines wait and end, what a scene load does, and how nodes follow their parent. The component
 * appends its node's name and a word to one shared text at each step. The tests compare that text
 * whole, so an extra, missing or misplaced call fails as well. Taking the text empties it, so a
 * check covers what happened since the one before. Exceptions thrown in updates and routines end
 * up in the text that TakeErrors returns.
 */
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;

std::string diary;

std::string TakeDiary() {
    return std::exchange(diary, {});
}

class Diarist : public Component {
    COMPONENT(Diarist, Component)
public:
    int Order = 0;
    // Does nothing by default, as OnUpdate calls it unasked and an empty std::function would
    // throw.
    std::function<void()> EachFrame = [] {};

    void Note(std::string_view what) { diary += GetNode()->Name + "." + std::string(what) + " "; }

    Routine Inner() {
        Note("inner");
        co_await Seconds(1);
    }
    Routine Outer() {
        co_await Inner();
        Note("outer");
        // Destroys the owner of the routine that is running. The routine still gets as far as its
        // next co_await but is not resumed from there, so "never" must not turn up in the diary.
        GetNode()->DestroyNow();
        co_await NextFrame();
        Note("never");
    }
    Routine Failing() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
    // Goes on once the other routine is over, also when that one ended because its owner was
    // destroyed.
    Routine Awaiting(RoutineHandle other) {
        co_await other;
        Note("joined");
    }

private:
    void OnAwake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { EachFrame(); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    int UpdateOrder() const override { return Order; }
};
DEFINE_COMPONENT(Diarist, Order);

// Runs past awake, enable and start and then clears the diary, so that a test sees only what it
// causes itself. The clearing also drops what others had noted before.
Diarist* MakeDiarist(std::string name) {
    auto* diarist = Node::Create(std::move(name))->Add<Diarist>();
    RunFrames();
    diary.clear();
    return diarist;
}

TEST(LifeCycle, WakesOnActivationStartsOnceAndDiesAtTheFramesEnd) {
    diary.clear();
    Node* parent = Node::Create("parent");
    parent->SetActive(false);
    const Ref<Diarist> child = Node::Create("a", parent)->Add<Diarist>();
    EXPECT_EQ(TakeDiary(), "");
    parent->SetActive(true);
    EXPECT_EQ(TakeDiary(), "a.awake a.enable ");
    RunFrames();
    child->SetEnabled(false);
    child->SetEnabled(true);
    RunFrames();
    // Switching off and on again repeats neither awake nor start.
    EXPECT_EQ(TakeDiary(), "a.start a.disable a.enable ");

    Node::Create("b", parent)->Add<Diarist>();
    parent->Destroy();
    // Destroy only marks the node; the child lives on until the frame has run.
    EXPECT_TRUE(child);
    RunFrames();
    // "b" wakes as soon as it is added but has no start, being marked for destruction before its
    // first frame. Both are disabled before either is destroyed.
    EXPECT_EQ(TakeDiary(), "b.awake b.enable a.disable b.disable a.destroy b.destroy ");
    EXPECT_FALSE(child);
    EXPECT_ANY_THROW(child->GetNode());
}

TEST(LifeCycle, UpdatesInDeclaredOrderPastAThrowAndADestruction) {
    std::vector<int> order;
    for (const int rank : {2, -1, 1, 0}) {
        auto* diarist = Node::Create("a")->Add<Diarist>();
        diarist->Order = rank;
        diarist->EachFrame = [&order, diarist] {
            order.push_back(diarist->Order);
            if (diarist->Order == 0) diarist->GetNode()->DestroyNow();
            if (diarist->Order == 1) throw std::runtime_error("update failed");
        };
    }
    RunFrames(2);
    // The first frame runs all four by rank. In the second, 0 is missing because it destroyed its
    // node, while 1 throws in both frames without keeping 2 from its turn.
    EXPECT_THAT(order, testing::ElementsAre(-1, 0, 1, 2, -1, 1, 2));
    EXPECT_EQ(TakeErrors(), "update failed\nupdate failed\n");
}

TEST(LifeCycle, AfterABurstHasGoneTheStayingAndTheNewUpdateInDeclaredOrder) {
    // As at a landing: thousands listed at once, most of them gone after a frame, which lets go of their room.
    std::vector<int> order;
    std::vector<Node*> burst;
    const auto add = [&](int rank) {
        auto* diarist = Node::Create("a")->Add<Diarist>();
        diarist->Order = rank;
        diarist->EachFrame = [&order, diarist] { order.push_back(diarist->Order); };
        return diarist->GetNode();
    };
    // Every seventh gets 10, the others 20. Of the two spared below, index 7 therefore has 10 and
    // index 8 has 20.
    for (int index = 0; index < 5000; ++index) burst.push_back(add(index % 7 == 0 ? 10 : 20));
    add(3);
    RunFrames();
    EXPECT_EQ(order.size(), 5001u);
    for (size_t index = 0; index < burst.size(); ++index) {
        if (index != 7 && index != 8) burst[index]->DestroyNow();
    }
    RunFrames();
    order.clear();
    add(15);
    add(-1);
    RunFrames(2);
    EXPECT_THAT(order, testing::ElementsAre(-1, 3, 10, 15, 20, -1, 3, 10, 15, 20));
}

TEST(Routine, NestsAndMayDestroyItsOwner) {
    Diarist* waiter = MakeDiarist("b");
    Diarist* diarist = MakeDiarist("a");
    // A chain of three: b waits for a's Outer, which waits for Inner, which waits a second. After
    // 0.9 seconds only Inner has spoken; 0.2 more carry it past the second.
    waiter->StartRoutine(waiter->Awaiting(diarist->StartRoutine(diarist->Outer())));
    RunFor(0.9);
    EXPECT_EQ(TakeDiary(), "a.inner ");
    RunFor(0.2);
    EXPECT_EQ(TakeDiary(), "a.outer a.disable a.destroy b.joined ");
}

TEST(Routine, EndsOnDeactivationAndOnAThrow) {
    Diarist* diarist = MakeDiarist("a");
    const auto stopped = diarist->StartRoutine(diarist->Outer());
    diarist->SetEnabled(false);
    // Disabling the component leaves its routine running; deactivating the node ends it, and
    // activating the node again does not bring it back.
    EXPECT_TRUE(stopped.IsRunning());
    diarist->GetNode()->SetActive(false);
    diarist->GetNode()->SetActive(true);
    EXPECT_FALSE(stopped.IsRunning());

    const auto failing = diarist->StartRoutine(diarist->Failing());
    RunFrames(2);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(TakeErrors(), "routine failed\n");
}

TEST(Scene, WakesAllThenAnnouncesThenStartsAndSparesWhatIsKept) {
    // The order of -1 puts b before a in waking and in starting, though it comes later in the XML.
    WriteContent("scenes/Two.xml", R"(<Node>
        <Node name="a"><Diarist/></Node> <Node name="b"><Diarist order="-1"/></Node></Node>)");
    MakeDiarist("old");
    const Ref<Node> kept = Node::Create("kept");
    kept->KeepAcrossScenes();
    Scene::Loaded().Add(kept.Get(), [](const std::string& name) { diary += name + " "; });
    Scene::Load("Two");
    RunFrames();
    EXPECT_EQ(TakeDiary(), "old.disable old.destroy b.awake b.enable a.awake a.enable Two b.start a.start ");
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scene::FindAll<Diarist>().size(), 2u);
}

TEST(Node, PlacesFollowTheParentInALeftHandedSpace) {
    Node* parent = Node::Create("parent");
    Node* child = Node::Create("child", parent);
    child->SetLocalPosition({0, 0, 1});
    const auto version = child->PlaceVersion();
    // Turning by 90 degrees about y takes the child's forward (0, 0, 1) to (1, 0, 0), the scale
    // makes it (2, 0, 0), and the parent's place adds 10: hence (12, 0, 0).
    parent->SetLocal({10, 0, 0}, FromEuler({0, 90, 0}), Vector3(2));
    EXPECT_NE(child->PlaceVersion(), version);
    EXPECT_LT(glm::distance(child->Position(), {12, 0, 0}), 1e-4f);
    child->SetParentKeepingWorld(nullptr);
    // Without a parent, local and world values are the same, so the child takes over the place and
    // the doubled scale it had in the world.
    EXPECT_LT(glm::distance(child->LocalPosition(), {12, 0, 0}), 1e-4f);
    EXPECT_LT(glm::distance(child->LocalScale(), Vector3(2)), 1e-4f);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({35, 200, 10})), {35, 200, 10}), 1e-2f);
    EXPECT_LT(glm::distance(ToEuler(LookRotation({1, -1, 0})), {45, 90, 0}), 1e-2f);
}

} // namespace
} // namespace Tarvish
