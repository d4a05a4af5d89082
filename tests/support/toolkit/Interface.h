// Makes an interface for a test, and plays it with injected pointer and key events.
#pragma once

#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/widgets/SpriteAtlas.h"

#include <string_view>
#include <vector>

namespace Tarvish::Testing {

/// Instantiates the XML of a template under an interface root, which is made if need be, and runs a frame. Each call
/// makes a template of its own, unless it gives the name of one: a caller that makes the same interface over and over
/// gives it the same XML each time, and keeps a single file and template.
Node* MakeInterface(std::string_view xml, std::string_view name = {});

/// Adds to the sprite manager an atlas of these pictures, all drawn from the plain white texture.
void AddPictures(std::vector<UISpriteData> pictures);

/// The active or inactive node of that name anywhere in the scene. Throws when there is none.
Node& Named(std::string_view name);
template <class T>
T& Named(std::string_view name) {
    return *Ref<T>(Named(name).Get<T>());
}

/// The screen pixel at the middle of a node's rect.
Vector2 ScreenCenterOf(const Node& node);

// Each of these runs the frames that it takes.
void MoveMouse(Vector2 position);
void SetKey(KeyCode key, bool held);
void ClickAt(Vector2 position, KeyCode button = KeyCode::Mouse0);
inline void Click(const Node& node, KeyCode button = KeyCode::Mouse0) {
    ClickAt(ScreenCenterOf(node), button);
}
/// Presses, and moves by `way` in even steps, one a frame. The button stays down.
void Drag(Vector2 from, Vector2 way, int steps = 10);
inline void Release() {
    SetKey(KeyCode::Mouse0, false);
}
/// Another program takes the focus with the button down, so that the game is let go of it, and gives it back.
void LoseFocusAndComeBack();
void Strike(KeyCode key, KeyCode modifier = KeyCode::None);
void Type(std::string_view text);

} // namespace Tarvish::Testing
