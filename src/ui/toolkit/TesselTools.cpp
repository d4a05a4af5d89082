/*
 * Builds, arranges and measures trees of interface nodes. Depth changes run in two stages:
 * AdjustDepth shifts either the panels or the widgets of one panel, and the Normalize functions
 * then close the gaps across the scene. Bounds come from one recursive walk that serves both
 * colliders and on-screen fitting. CreateUI ties a node to a root, a camera and a panel, and
 * FindCameraForLayer gives NodeSpace the camera for its conversions.
 */
#include "ui/toolkit/TesselTools.h"

#include "core/text/LocalizeSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/UICollider.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UIDrawCall.h"
#include "ui/toolkit/widgets/UILocalizeWidget.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <limits>
#include <set>

namespace Tarvish::TesselTools {
namespace {

constexpr int DepthLeap = 1000;
// Room for widgets that are turned out of the screen's plane.
constexpr float CameraReach = 2000;

// One child that is already active ends the descent: its inactive siblings are taken to be hidden
// on purpose and stay so.
void Activate(Node* node, bool compatibility) {
    node->SetActive(true);
    const auto children = node->Children();
    if (!compatibility || std::ranges::any_of(children, &Node::IsActiveSelf)) return;
    for (Node* child : children) Activate(child, true);
}

// Grows `box` by the rects on and under `node`. The top node is entered even when it is inactive,
// and a panel on it adds no box of its own. A disabled rect is not counted, but its children still
// are.
void IncludeWidgets(std::optional<Box2>& box, const Node* relativeTo, const Node* node, Inactive inactive, bool isTop) {
    if (!node->IsActiveSelf() && inactive == Inactive::Skip && !isTop) return;
    const UIRect* rect = node->Get<UIRect>();
    const auto* panel = dynamic_cast<const UIPanel*>(rect);
    const bool encloses = panel && !isTop && panel->GetClipping() != Clipping::None;
    if (rect && rect->IsEnabled() && (!panel || encloses)) {
        const Box2 own = rect->BoxIn(relativeTo);
        box = box ? box->Joined(own) : own;
        // What lies under a clipping panel cannot show beyond its region, so the walk need not go
        // deeper.
        if (encloses) return;
    }
    for (const Node* child : node->Children()) IncludeWidgets(box, relativeTo, child, inactive, false);
}

// Depths that are inherited follow by themselves; `top` starts to have its own.
template <class Rect>
void ShiftDepths(const std::vector<Rect*>& rects, int amount, auto isTop) {
    // All new depths are worked out before the first is set, so that no change can leak into a
    // depth that is still to be read.
    std::vector<std::pair<Rect*, int>> shifted;
    for (Rect* rect : rects)
        if (rect->HasOwnDepth() || isTop(*rect)) shifted.emplace_back(rect, rect->GetDepth() + amount);
    for (const auto& [rect, depth] : shifted) rect->SetDepth(depth);
}

// Replaces each depth by its rank among the distinct depths, so equal depths stay equal: -5, 3, 3
// and 1000 become 0, 1, 1 and 2.
template <class Rect>
void Renumber(const std::vector<Rect*>& rects) {
    std::set<int> depths;
    // Ranks are looked up by the depths from before any change, as the set holds just those.
    std::vector<int> before;
    for (const Rect* rect : rects) depths.insert(before.emplace_back(rect->GetDepth()));
    for (std::size_t index = 0; index < rects.size(); ++index) {
        const auto rank = static_cast<int>(std::distance(depths.begin(), depths.find(before[index])));
        // The depth is read afresh because an earlier change may already have carried along a rect
        // that inherits its depth. Setting it only when it differs spares such a rect a depth of
        // its own.
        if (rects[index]->GetDepth() != rank) rects[index]->SetDepth(rank);
    }
}

// Jumps over everything else, then closes the gap: bringing the first of 0, 1, 2 forward gives
// 1000, 1, 2 and then 2, 0, 1. This relies on depths spanning less than the leap, which the
// renumbering helps to keep true.
void Leap(Node* node, int amount) {
    const Adjusted adjusted = AdjustDepth(node, amount);
    if (adjusted == Adjusted::Panels) NormalizePanelDepths();
    if (adjusted == Adjusted::Widgets) NormalizeWidgetDepths();
}

void AddCamera(Node* root) {
    Node* node = Node::Create("Camera", root);
    const LayerMask layer = LayerMask::Of(root->Layer);
    float depth = -1;
    bool cleared = false;
    for (Camera* other : Camera::All()) {
        depth = std::max(depth, other->Order);
        cleared |= other->Clear == CameraClear::Color;
        // The other cameras give up the layer, or the interface would be drawn once by each of
        // them that saw it.
        other->Mask = other->Mask & ~layer;
    }
    Camera* camera = node->Add<Camera>();
    // Drawn after the highest order so far; with no other camera, -1 + 1 gives 0.
    camera->Order = depth + 1;
    // If another camera already clears the colour, this one clears depth alone and so keeps the
    // picture beneath the interface.
    camera->Clear = cleared ? CameraClear::Depth : CameraClear::Color;
    camera->Background = Colors::Gray;
    camera->Mask = layer;
    camera->Orthographic = true;
    // The near plane lies behind the camera, so widgets on both sides of its own plane are in
    // reach.
    camera->Near = -CameraReach;
    camera->Far = CameraReach;
    node->Add<EventCamera>();
}

// Prefers a root above the node, then a listed one on the "UI" layer, and makes a new one last. A
// null node goes straight to the second choice.
UIRoot* FindOrMakeRoot(const Node* node) {
    if (UIRoot* above = FindInParents<UIRoot>(node)) return above;
    const int layer = LayerNamed("UI");
    for (UIRoot* root : UIRoot::List())
        if (root->GetNode()->Layer == layer) return root;
    Node* made = Node::Create("UI Root");
    made->Layer = layer;
    return made->Add<UIRoot>();
}

} // namespace

Node* AddChild(Node* parent, const Node* original) {
    Node* child = original->Clone(parent);
    child->SetLocal({}, {}, Vector3(1));
    if (parent) child->SetLayerRecursively(parent->Layer);
    for (UIRect* rect : child->GetAll<UIRect>()) rect->ResetAnchors();
    return child;
}

// "UISprite" gives "Sprite"; a name without the prefix is kept whole.
std::string GetTypeName(const ComponentType& type) {
    return std::string(type.Name().substr(type.Name().starts_with("UI") ? 2 : 0));
}

UISprite* AddSprite(Node* parent, std::string_view spriteName, std::optional<int> depth) {
    UISprite* sprite = AddWidget<UISprite>(parent, depth);
    sprite->SetSpriteName(spriteName);
    return sprite;
}

UICollider* AddWidgetCollider(Node* node, Inactive inactive) {
    if (!node) return nullptr;
    UICollider* collider = node->GetOrAdd<UICollider>();
    UpdateWidgetCollider(node, inactive);
    return collider;
}

// Does nothing without a node or a collider. The bounds are measured in the node's own space,
// which is where the collider's box is set.
void UpdateWidgetCollider(Node* node, Inactive inactive) {
    UICollider* collider = node ? node->Get<UICollider>() : nullptr;
    if (!collider) return;
    if (node->Get<UIRect>()) return collider->FollowRect();
    const Bounds bounds = CalculateRelativeWidgetBounds(node, node, inactive);
    collider->SetBox(bounds.Center(), bounds.Size());
}

Bounds CalculateRelativeWidgetBounds(const Node* relativeTo, const Node* content, Inactive inactive) {
    std::optional<Box2> box;
    IncludeWidgets(box, relativeTo, content, inactive, true);
    // When no widget counted, the answer is a default Bounds, which callers cannot tell from a
    // real one of the same value.
    return box ? Bounds{Vector3(box->Min, 0), Vector3(box->Max, 0)} : Bounds{};
}

std::string GetHierarchy(const Node* node) {
    if (!node) return {};
    return node->Parent() ? GetHierarchy(node->Parent()) + '\\' + node->Name : node->Name;
}

void Destroy(Node* node) {
    if (!node) return;
    node->SetActive(false);
    node->SetParent(nullptr);
    node->Destroy();
}

void DestroyChildren(Node* node) {
    for (Node* child : node->Children()) Destroy(child);
}

// Looks at the node's own active flag and not at its parents'. A widget at alpha 0 still counts
// while a TweenAlpha on its node is enabled, so its room is there before it shows.
bool IsVisibleWidget(const UIWidget* widget) {
    const Node* node = widget->GetNode();
    return node->IsActiveSelf() &&
           (widget->GetAlpha() > 0 || std::ranges::any_of(node->GetAll<TweenAlpha>(), &Tween::IsEnabled));
}

void SetActive(Node* node, bool active, bool compatibility) {
    if (!node) return;
    if (active)
        Activate(node, compatibility);
    else
        node->SetActive(false);
}

void SetActiveChildren(Node* node, bool active) {
    for (Node* child : node->Children()) child->SetActive(active);
}

// A widget on the node itself decides alone, even if it is disabled or others below it are lower.
int CalculateRaycastDepth(Node* node) {
    if (UIWidget* own = node->Get<UIWidget>()) return own->RaycastDepth();
    const auto widgets = node->GetAllInChildren<UIWidget>();
    int lowest = widgets.empty() ? 0 : std::numeric_limits<int>::max();
    for (UIWidget* widget : widgets)
        if (widget->IsEnabled()) lowest = std::min(lowest, widget->RaycastDepth());
    return lowest;
}

int CalculateNextDepth(const Node* node, bool ignoreChildrenWithColliders) {
    // Starting from -1 makes 0 the least answer: depths 0 and 4 give 5, while a lone -5 still
    // gives 0.
    int highest = -1;
    for (const UIWidget* widget : node ? node->GetAllInChildren<UIWidget>() : std::vector<UIWidget*>()) {
        const Node* holder = widget->GetNode();
        // Skips just the widget that shares its node with a collider; those further below are
        // still counted, and so is one on `node` itself.
        if (ignoreChildrenWithColliders && holder != node && holder->Get<UICollider>()) continue;
        highest = std::max(highest, widget->GetDepth());
    }
    return highest + 1;
}

Adjusted AdjustDepth(Node* node, int amount) {
    const UIPanel* panel = FindInParents<UIPanel>(node);
    if (!panel) return Adjusted::Nothing;
    if (panel->GetNode() == node) {
        ShiftDepths(node->GetAllInChildren<UIPanel>(Inactive::Include), amount,
                    [panel](const UIPanel& other) { return &other == panel; });
        return Adjusted::Panels;
    }
    auto widgets = node->GetAllInChildren<UIWidget>(Inactive::Include);
    // Widgets of nested panels are left out, since their depths are ordered within their own
    // panel.
    std::erase_if(widgets, [panel](const UIWidget* widget) { return UIPanel::Find(widget->GetNode()) != panel; });
    // A widget whose parent rect lies outside `node` inherits from something that does not move
    // here, so it must be shifted itself.
    ShiftDepths(widgets, amount,
                [node](const UIWidget& widget) { return !widget.ParentRect()->GetNode()->IsUnder(node); });
    return Adjusted::Widgets;
}

void BringForward(Node* node) {
    Leap(node, DepthLeap);
}
void PushBack(Node* node) {
    Leap(node, -DepthLeap);
}

void NormalizeWidgetDepths(const Node* node) {
    Renumber(node ? node->GetAllInChildren<UIWidget>() : Scene::FindAll<UIWidget>());
}

void NormalizePanelDepths() {
    Renumber(Scene::FindAll<UIPanel>());
}

void NormalizeDepths() {
    NormalizeWidgetDepths();
    NormalizePanelDepths();
}

void SetChildLayer(Node* node, int layer) {
    for (Node* child : node->Children()) child->SetLayerRecursively(layer);
}

Camera* FindCameraForLayer(int layer) {
    // An event camera may answer with no camera, hence the null test.
    const auto sees = [layer](const Camera* camera) { return camera && camera->Mask.Contains(layer); };
    for (const EventCamera* events : EventCamera::List())
        if (sees(events->GetCamera())) return events->GetCamera();
    return Camera::ForLayer(layer);
}

void MarkParentAsChanged(Node* node) {
    for (UIRect* rect : node->GetAllInChildren<UIRect>()) rect->ParentHasChanged();
}

void AnnounceLocale(std::string_view locale) {
    // Set before the labels are told, so that text they lay out again is wrapped by the new
    // locale's rule.
    TextBuilder::WrapBySeperatorOnly = LocalizeSystem::IsUsingSpace(locale);
    for (UILabel* label : Scene::FindAll<UILabel>(Inactive::Include)) label->OnLocalize();
    // Also those that the last language hid: the new one may show them.
    for (UILocalizeWidget* widget : Scene::FindAll<UILocalizeWidget>(Inactive::Include)) widget->OnLocalize();
}

UIPanel* CreateUI(Node* node) {
    UIRoot* root = FindOrMakeRoot(node);
    Node* rootNode = root->GetNode();
    // Inactive cameras count too, or a root whose camera is switched off would get a second one.
    if (!rootNode->GetInChildren<EventCamera>(Inactive::Include)) AddCamera(rootNode);
    root->UpdateScale();
    UIPanel* panel = rootNode->GetOrAdd<UIPanel>();
    if (!node || node->IsUnder(rootNode)) return panel;

    Node* top = node->Root();
    // The root already lies in the node's own tree. Moving the top under it would close a loop of
    // parents, so the top gets the panel instead.
    if (rootNode->IsUnder(top)) return top->GetOrAdd<UIPanel>();
    // The whole tree moves, not just `node`, so its nodes keep their places relative to each
    // other.
    top->SetParent(rootNode);
    top->SetLayerRecursively(rootNode->Layer);
    return panel;
}

void MakePixelPerfect(Node* node) {
    if (UIWidget* widget = node->Get<UIWidget>()) widget->MakePixelPerfect();
    // A root keeps its position and scale: rounding a fractional scale would resize the whole
    // interface under it.
    if (!node->Get<UIRoot>()) {
        node->SetLocalPosition(Round(node->LocalPosition()));
        node->SetLocalScale(Round(node->LocalScale()));
    }
    for (Node* child : node->Children()) MakePixelPerfect(child);
}

void FitOnScreen(const Camera& camera, Node* node, Vector2 screenPosition) {
    // Placed first and measured afterwards, so that the bounds below already hold the new
    // position. The node keeps its world z.
    node->SetPosition({Vector2(camera.ScreenToWorld({screenPosition, 0})), node->Position().z});
    const Bounds content = CalculateRelativeWidgetBounds(node->Parent(), node);
    const Box2 view = NodeSpace::ViewBox(camera, node->Parent());
    // Each side adds a push only where the content sticks out. With a view from -400 to 400 and
    // content from 350 to 450, the first term is 0 and the second -50. Both boxes are in the
    // parent's space, so the sum can be added to the local position.
    const Vector2 offset =
        glm::max(view.Min - Vector2(content.Min), 0.f) + glm::min(view.Max - Vector2(content.Max), 0.f);
    node->SetLocalPosition(Round(node->LocalPosition() + Vector3(offset, 0)));
}

std::shared_ptr<Shader> DefaultShader() {
    return Shader::Find(UIDrawCall::DefaultShaderName);
}

} // namespace Tarvish::TesselTools
