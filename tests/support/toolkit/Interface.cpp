/*
 * Builds interfaces from XML and plays input into them, running frames after each injected event
 * so that it is handled before the next one comes. Clicks, drags and key strokes are put together
 * from MoveMouse and SetKey, which makes a press and its release fall in different frames.
 */
#include "support/toolkit/Interface.h"

#include "engine/app/Application.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "support/engine/Sandbox.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UISpriteManager.h"

#include <stdexcept>

namespace Tarvish::Testing {

void AddPictures(std::vector<UISpriteData> pictures) {
    UISpriteManager& sprites = *UISpriteManager::Instance();
    // The sprite "white" must already be known to the manager, as its texture is borrowed here.
    sprites.AddAtlas(std::make_shared<SpriteAtlas>(
        SpriteAtlas{.Sprites = std::move(pictures), .Texture = sprites.TryGet("white")->Atlas->Texture}));
}

Node* MakeInterface(std::string_view xml, std::string_view named) {
    // Counts only the unnamed interfaces: "interface1", then "interface2".
    static int count = 0;
    const std::string name = named.empty() ? Concat("interface", ++count) : std::string(named);
    WriteContent(name + ".xml", xml);
    Node* root = TesselTools::CreateUI()->GetNode();
    Node* node = Templates::Instantiate(name, root);
    // The new nodes take the layer of the interface root. A null node is handed back to the
    // caller.
    if (node) node->SetLayerRecursively(root->Layer);
    RunFrames();
    return node;
}

Node& Named(std::string_view name) {
    Node* node = Scene::Top().FindDescendant(name);
    if (!node) throw std::invalid_argument(Concat("There is no node named ", name));
    return *node;
}

Vector2 ScreenCenterOf(const Node& node) {
    const UIRect* rect = node.Get<UIRect>();
    // A node without a rect gives the screen position of its own origin.
    return NodeSpace::ToScreen(node, rect ? rect->LocalBox().Center() : Vector2());
}

void MoveMouse(Vector2 position) {
    Input::Inject::Mouse(position);
    RunFrames();
}

void SetKey(KeyCode key, bool held) {
    Input::Inject::Key(key, held);
    RunFrames();
}

void ClickAt(Vector2 position, KeyCode button) {
    MoveMouse(position);
    Strike(button);
}

void Drag(Vector2 from, Vector2 way, int steps) {
    MoveMouse(from);
    SetKey(KeyCode::Mouse0, true);
    // Starts at 1 because the pointer is at `from` already, and ends exactly at `from + way`: a
    // way of 100 in 10 steps stops at 10, 20 and so on to 100.
    for (int step = 1; step <= steps; ++step)
        MoveMouse(from + way * static_cast<float>(step) / static_cast<float>(steps));
}

void LoseFocusAndComeBack() {
    Application::SetFocused(false);
    RunFrames(2);
    // No frame runs after this, so the caller's next one is the first with the focus back.
    Application::SetFocused(true);
}

// The modifier goes down before the key and up after it, so it is held through both of the key's
// events.
void Strike(KeyCode key, KeyCode modifier) {
    if (modifier != KeyCode::None) SetKey(modifier, true);
    SetKey(key, true);
    SetKey(key, false);
    if (modifier != KeyCode::None) SetKey(modifier, false);
}

void Type(std::string_view text) {
    Input::Inject::Text(std::string(text));
    RunFrames();
}

} // namespace Tarvish::Testing
