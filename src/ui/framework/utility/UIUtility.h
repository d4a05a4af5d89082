// The small operations that screens use around the toolkit: anchoring, placing, sizing sprites, look-ups and links.
// Lines and grids are in WidgetLayout.h, pixels and colours in Pictures.h.
#pragma once

#include "core/logging/Debug.h"
#include "engine/scene/Component.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tarvish {

class Tween;
class UILabel;
class UIPanel;
class UIScrollView;
class UISprite;
class UIWidget;

/// A pivot is a point of the widget's unit square, with (0, 0) at its bottom left.
namespace UIUtility {

/// Applies the anchors of everything at and below the node, parents first.
void UpdateAnchors(Node* target);

// Where a pivot of the widget lies in its parent's space.
void SetPosition(UIWidget& widget, Vector2 position, Vector2 pivot);
Vector2 GetPosition(const UIWidget& widget, Vector2 pivot);
/// In the widget's own space.
Vector2 GetLocalPosition(const UIWidget& widget, Vector2 pivot);
/// Keeps the pivot in place.
void Resize(UIWidget& widget, glm::ivec2 size, Vector2 pivot);

// A size along, and across, a unit direction.
float GetSize(Vector2 size, Vector2 direction);
float GetBreadth(Vector2 size, Vector2 direction);

/// Active, and either not transparent or about to fade in.
bool IsVisibleWidget(const UIWidget* widget);
/// Without the soft edge, if the panel keeps its content clear of that.
Vector2 PanelInnerSize(const UIPanel& panel);
/// Fits a widget to the view, to catch drags where there is no content; without one, adds one.
UIWidget* SetScrollViewInvisibleBox(UIScrollView* scrollView, UIWidget* box = nullptr);

// In the space of the interface's root.
Vector3 ToRootPosition(const Node& node);
Vector3 ToRootPosition(const Node& parent, Vector3 position);
bool IsWidgetContainsMousePointer(const UIWidget* widget);
/// Where the mouse is in the space of the node's parent.
Vector2 MouseBeside(const Node& node);

// The widgets that a rich-text label has made for its tags.
UIWidget* GetChildSprite(UILabel* label, std::string_view key);
UIWidget* GetChildSprite(UILabel* label, int index);

/// Among the ancestors; the node itself is not searched.
template <class T>
T* FindComponentInParent(const Node* node) {
    return node && node->Parent() ? node->Parent()->GetInParents<T>() : nullptr;
}

/// The component that a layout or an anchor cannot do without, on that node. Its absence, or a missing node, is a
/// fault of the template: it is logged as an error that names the node and what it was wanted for, not passed over.
template <class T>
T* NeededOn(Node* node, std::string_view purpose, std::source_location where = std::source_location::current()) {
    T* component = node ? node->Get<T>() : nullptr;
    if (!component)
        Debug::LogError(std::string(node ? "No " : "No node for the ") + std::string(T::Type.Name()) +
                            (node ? " on the node " : " ") + std::string(purpose),
                        node, where);
    return component;
}

template <class T>
T* SetEnable(const Component& sibling, bool enable) {
    T* component = sibling.GetNode()->Get<T>();
    if (component) component->SetEnabled(enable);
    return component;
}

/// The value of the first threshold reached, from high to low; else the last.
template <class T>
T GetValueByPercentage(float percentage, std::span<const float> percentages, std::span<const T> values) {
    const std::size_t count = std::min(percentages.size(), values.size());
    if (count == 0) throw std::invalid_argument("the table of percentages is empty");
    std::size_t index = 0;
    while (index + 1 < count && percentage < percentages[index]) ++index;
    return values[index];
}

/// The height of the node's widget; 0 for no node, or one without a widget.
float WidgetHeight(const Node* node);
float WidgetWidth(const Node* node);

// These keep the picture's shape. A length of 0 is the picture's own size.
void ResizeToSquare(UISprite& sprite);
void ResizeToSquare(UISprite& sprite, int length);
void ResizeWidth(UISprite& sprite, int width);
void ResizeHeight(UISprite& sprite, int height);
/// Sizes a sliced sprite. One too small for its borders keeps them whole and is shrunk as a picture.
void FitSliced(UISprite& sprite, glm::ivec2 size);

/// Plays the node's tweens forwards from their beginning.
void ReplayTweens(const Node& node);
/// Plays the tween in step with all others of its duration, whenever each began.
void SyncTweener(Tween* tweener, float offset = 0);

bool IsUrl(std::string_view text);
/// Opens a web address in the browser, or the screen of a ui:// link. Anything else is ignored.
void OpenUri(const std::string& title, const std::string& link);

} // namespace UIUtility

} // namespace Tarvish
