// Helpers for building and arranging interface nodes: children, activation, depths, colliders and key captions.
#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Tarvish {

class Camera;
class Shader;
class UICollider;
class UIPanel;
class UISprite;
class UIWidget;

namespace TesselTools {

/// A copy of `original` under the parent, at its origin and on its layer.
Node* AddChild(Node* parent, const Node* original);
inline Node* AddChild(Node* parent) {
    return Node::Create("Node", parent);
}

/// The class's name without a leading "UI".
std::string GetTypeName(const ComponentType& type);

/// A new child, named after the class, that carries one.
template <class T>
T* AddChild(Node* parent) {
    return Node::Create(GetTypeName(T::Type), parent)->template Add<T>();
}

/// A child widget of 100 by 100. Without a depth it is drawn over what the parent already holds.
template <class T>
T* AddWidget(Node* parent, std::optional<int> depth = {});
UISprite* AddSprite(Node* parent, std::string_view spriteName, std::optional<int> depth = {});

template <class T>
T* AddMissingComponent(Node* node) {
    return node->GetOrAdd<T>();
}

template <class T>
T* FindInParents(const Node* node) {
    return node ? node->GetInParents<T>() : nullptr;
}

/// Makes the node hittable over its rect or, when it has none, over the widgets under it.
UICollider* AddWidgetCollider(Node* node, Inactive inactive = Inactive::Skip);
/// Fits the collider of a node without a rect to the widgets under it; that of a rect follows by itself.
void UpdateWidgetCollider(Node* node, Inactive inactive = Inactive::Skip);
/// Around the enabled widgets on and under `content`, in the space of `relativeTo`. A clipping panel below counts as
/// its region.
Bounds CalculateRelativeWidgetBounds(const Node* relativeTo, const Node* content, Inactive inactive = Inactive::Skip);

inline bool IsChild(const Node* parent, const Node* child) {
    return parent && child && child->IsUnder(parent);
}
/// The names from the root down, joined with backslashes.
std::string GetHierarchy(const Node* node);
/// Takes the node out of its parent at once, so that layouts no longer count it, and destroys it with the frame.
void Destroy(Node* node);
void DestroyChildren(Node* node);

/// Whether layouts give the widget room: its node is active, and it shows or is being faded in.
bool IsVisibleWidget(const UIWidget* widget);
inline bool GetActive(const Component* component) {
    return component && component->IsActiveAndEnabled();
}
inline bool GetActive(const Node* node) {
    return node && node->IsActive();
}
/// With `compatibility`, activating a node none of whose children is active activates them too.
void SetActive(Node* node, bool active, bool compatibility = true);
void SetActiveChildren(Node* node, bool active);

/// That of the node's widget, or else the lowest of the enabled widgets under it.
int CalculateRaycastDepth(Node* node);
/// One more than the highest depth on and under the node; 0 without widgets.
int CalculateNextDepth(const Node* node, bool ignoreChildrenWithColliders = false);
enum class Adjusted { Nothing, Panels, Widgets };
/// Moves the panels on and under a node that has one; for any other node, the widgets that its panel draws.
Adjusted AdjustDepth(Node* node, int amount);
void BringForward(Node* node);
void PushBack(Node* node);
/// Renumber from 0 without gaps, keeping the order. Without a node, all active widgets.
void NormalizeWidgetDepths(const Node* node = nullptr);
void NormalizePanelDepths();
void NormalizeDepths();

inline void SetLayer(Node* node, int layer) {
    node->SetLayerRecursively(layer);
}
void SetChildLayer(Node* node, int layer);
/// The event camera that sees the layer, else any camera that does.
Camera* FindCameraForLayer(int layer);
void MarkParentAsChanged(Node* node);
/// Has labels and localised widgets follow the text locale that has just been set.
void AnnounceLocale(std::string_view locale);

/// The panel that can draw the node. The node is put under the root of its layer's interface, which is made if need be.
UIPanel* CreateUI(Node* node = nullptr);

/// Halves go to the even neighbour.
inline Vector3 Round(Vector3 vector) {
    return glm::roundEven(vector);
}
void MakePixelPerfect(Node* node);
/// Puts the node at a screen pixel, then moves it as little as keeps the widgets under it on the screen.
void FitOnScreen(const Camera& camera, Node* node, Vector2 screenPosition);

inline Color ApplyPMA(const Color& color) {
    return (color * color.a).WithAlpha(color.a);
}
std::shared_ptr<Shader> DefaultShader();
/// A caption of a few characters; empty for a key that has none.
std::string KeyToCaption(KeyCode key);

template <class T>
T* AddWidget(Node* parent, std::optional<int> depth) {
    const int next = CalculateNextDepth(parent);
    T* widget = AddChild<T>(parent);
    if (depth || next > widget->GetDepth() + 1) widget->SetDepth(depth.value_or(next));
    return widget;
}

} // namespace TesselTools

} // namespace Tarvish
