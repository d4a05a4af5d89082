/*
 * Injects mouse, finger, wheel and key input and checks which node receives it and in what order.
 * Recorder stands on a button and writes one word for each event it gets, so a whole gesture is
 * compared as a single string. Other tests listen to the events of EventCamera and PointerEvents,
 * or ask the camera directly what lies under a point. Input takes effect when frames run, so
 * injected events are followed by RunFrames or RunFor before anything is checked.
 */
#include "engine/input/Input.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish::Testing {
namespace {

// The centre of the screen, where MakeButton's node lies.
const Vector2 Middle(640, 360);

class Recorder : public Component, public PointerHandler {
    COMPONENT(Recorder, Component)

public:
    // Empties the log as well, so each check sees only what happened since the one before.
    std::string Take() { return std::exchange(_log, {}); }

    void OnPress(bool pressed) override { _log += pressed ? "down " : "up "; }
    void OnClick() override { _log += "click "; }
    void OnRightClick() override { _log += "right "; }
    void OnDoubleClick() override { _log += "double "; }
    void OnLongPress() override { _log += "long "; }
    void OnHover(bool hovered) override { _log += hovered ? "in " : "out "; }
    void OnDragStart() override { _log += "drag "; }
    void OnDragEnd() override { _log += "drop "; }
    void OnScroll(float) override { _log += "wheel "; }
    void OnSelect(bool selected) override { _log += selected ? "select " : "deselect "; }
    void OnKey(KeyCode) override { _log += "key "; }

private:
    std::string _log;
};
DEFINE_COMPONENT(Recorder);

Recorder& MakeButton() {
    return *MakeInterface(R"(<Node size="100" collider="true"><Recorder/></Node>)")->Get<Recorder>();
}

TEST(Pointer, TheMouseHoversClicksAndDrags) {
    Recorder& button = MakeButton();
    ClickAt(Middle);
    EXPECT_EQ(button.Take(), "in select down up click ");
    ClickAt(Middle);
    // The pointer never left and the button is still selected, so "in" and "select" do not come
    // again. The second click arrives as an ordinary one first and then as a double.
    EXPECT_EQ(button.Take(), "down up click double ");
    RunFor(0.4);
    ClickAt(Middle, KeyCode::Mouse1);
    Strike(KeyCode::Space);
    Input::Inject::Wheel({0, 1});
    RunFrames();
    EXPECT_EQ(button.Take(), "down up right key wheel ");

    Drag(Middle, {200, 0});
    // The pointer is 200 away and the button reaches only 50, but a press that began on the
    // interface still counts as over it until the release.
    EXPECT_TRUE(EventCamera::IsOverUI());
    Release();
    EXPECT_EQ(button.Take(), "down drag out drop up ") << "a release elsewhere is no click";
    EXPECT_FALSE(EventCamera::IsOverUI());

    std::vector<Node*> presses;
    EventCamera::Pressed.Add(&button, [&](Node* node, bool) { presses.push_back(node); });
    ClickAt({10, 10});
    EXPECT_EQ(button.Take(), "deselect ");
    // One entry for the press and one for the release, both null because no node lies there.
    EXPECT_EQ(presses, (std::vector<Node*>{nullptr, nullptr}));
}

TEST(Pointer, OnAPhonesScreensTheMouseLightsNothingUp) {
    Recorder& button = MakeButton();
    EventCamera::MouseIsFinger = true;
    // A mouse resting on the button would log "in" here; the log is read only after the click, so
    // its absence is checked too.
    Input::Inject::Mouse(Middle);
    RunFrames();
    ClickAt(Middle);
    EXPECT_EQ(button.Take(), "select down up click ") << "a tap leaves nothing lit, as a finger's does";
    EXPECT_EQ(EventCamera::HoveredObject(), nullptr);
    EXPECT_FALSE(EventCamera::IsOverUI());
}

TEST(Pointer, APressThatTheInterfaceTookStaysTakenUntilTheNextPress) {
    Recorder& button = MakeButton();
    // As a popup does that a press beside it closes.
    bool open = true;
    EventCamera::Pressed.Add(&button, [&](Node* node, bool down) {
        // The exchange lets only the first press beside the popup be taken, because that press
        // closes it.
        if (down && !node && std::exchange(open, false)) EventCamera::TakePress();
    });
    // The same course is run with the mouse and with a finger, as both share the rule.
    for (const int pointer : {Pointer::LeftButton, 3}) {
        const auto point = [&](Vector2 at, bool down) {
            if (pointer == Pointer::LeftButton) {
                Input::Inject::Mouse(at);
                Input::Inject::Key(KeyCode::Mouse0, down);
            } else {
                Input::Inject::Finger(pointer, at, down);
            }
            RunFrames();
        };
        open = true;
        point({10, 10}, true);
        EXPECT_TRUE(EventCamera::IsPressTaken(pointer)) << pointer;
        point({10, 10}, false);
        EXPECT_TRUE(EventCamera::IsPressTaken(pointer)) << "the release of a taken press is taken too";
        point({10, 10}, true);
        EXPECT_FALSE(EventCamera::IsPressTaken(pointer)) << "with nothing open, the next press is the world's";
        point({10, 10}, false);
        point(Middle, true);
        EXPECT_FALSE(EventCamera::IsPressTaken(pointer)) << "a widget's own press is not marked by itself";
        point(Middle, false);
    }
    EXPECT_FALSE(EventCamera::IsPressTaken(Pointer::RightButton));
    EXPECT_FALSE(EventCamera::IsPressTaken(7)) << "a finger never seen";
}

TEST(Pointer, ALongPressClicksOnlyWhenNobodyWantedIt) {
    Recorder& button = MakeButton();
    // In the first round nobody listens for the long press, so the release still clicks. The
    // listener added at the end of that round counts as wanting it, and the second round has no
    // click. Recorder's own OnLongPress does not count, as it runs in both.
    for (const char* expected : {"select down long up click ", "down long up "}) {
        Input::Inject::Finger(3, Middle, true);
        RunFor(0.7);
        Input::Inject::Finger(3, Middle, false);
        RunFrames(2);
        EXPECT_EQ(button.Take(), expected);
        PointerEvents::Get(button.GetNode())->LongPressed.Add(&button, [] {});
    }
}

TEST(Pointer, HitsWhatIsInFrontVisibleAndUnclipped) {
    MakeInterface(R"(<Node name="Back" anchor="fill" collider="true">
        <Node name="Raised" size="20" position="-100 0" depth="1" collider="10"/>
        <Node name="Later" size="300 100" collider="true"/>
        <Node name="Faded" size="50" collider="true"><UIWidget visible-ratio="0"/></Node>
        <Node name="Turned" size="100" position="0 200" rotation="0 0 45" collider="true"/>
        <Node name="List" scroll="vertical" size="100" position="300 0"><Node name="Row" size="400 20" collider="true"/></Node>
        <Node name="Bar" size="10 100" position="340 0" collider="true"/>
        <Node name="Modal" anchor="fill" active="false"><UIPanel/><Node name="Veil" anchor="fill" collider="true"/></Node></Node>)");
    // Offsets from the centre. Raised ends at -110, but its collider adds 10, so -118 still hits,
    // and its depth puts it before Later. Faded is invisible and lets the point through to Later.
    // Turned reaches 70.7 along the axes, so 65 hits, while (48, 248), within the unturned square,
    // misses. Row spans 100 to 500 but List clips it at 350, so 400 falls through to Back.
    const std::pair<Vector2, const char*> cases[]{{{0, 0}, "Later"},   {{-118, 0}, "Raised"}, {{65, 200}, "Turned"},
                                                  {{48, 248}, "Back"}, {{300, 0}, "Row"},     {{400, 0}, "Back"},
                                                  {{300, 30}, "List"}, {{340, 30}, "Bar"}};
    for (const auto& [offset, name] : cases) EXPECT_EQ(EventCamera::Raycast(Middle + offset)->Name, name);
    Named("Modal").SetActive(true);
    RunFrames();
    // The panel's veil comes before every one of them, Raised with its greater depth included.
    for (const auto& [offset, name] : cases) EXPECT_EQ(EventCamera::Raycast(Middle + offset)->Name, "Veil") << name;
}

TEST(Pointer, AHandlerMayDestroyTheWholeInterface) {
    Recorder& button = MakeButton();
    // The nodes are gone while their own press is still being handled, and the release follows
    // with no node left to receive it.
    PointerEvents::Get(button.GetNode())->Pressed.Add(&button, [](Node* node, bool) { node->Root()->DestroyNow(); });
    ClickAt(Middle);
    EXPECT_FALSE(EventCamera::SelectedObject());
    Recorder& next = MakeButton();
    ClickAt(Middle);
    // A full first click, "in" and "select" included and no "double", shows that nothing of the
    // destroyed button's state was carried over.
    EXPECT_EQ(next.Take(), "in select down up click ");
}

} // namespace
} // namespace Tarvish::Testing
