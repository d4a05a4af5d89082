// Short forms of things that screens do all the time: colour and icon markup, switching and finding their parts.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace Tarvish::UIExtension {

std::string ToEncodedColor(std::string_view text, Color color);
/// `code` is six or eight hexadecimal digits.
std::string ToEncodedColor(std::string_view text, std::string_view code);
std::string ToEncodedIcon(std::string_view name);

/// Returns `activate`, so that a part can be shown and filled under one condition.
bool SetActiveAnd(Node& node, bool activate);

/// Switches the node of a part that a template may leave out.
void Show(const Component* part, bool show);
bool IsShown(const Component* part);

template <class T>
T* FindComponent(Node& node, std::string_view path) {
    const Node* child = node.Find(path);
    return child ? child->Get<T>() : nullptr;
}

/// Writes the label at that path under the node, when there is one: the "Key" and "Value" of a list's row.
void SetLabelText(Node& node, std::string_view path, const std::string& text);

} // namespace Tarvish::UIExtension
