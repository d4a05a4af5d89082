#include "ui/screens/playguide/TargetFloatingNode.h"

#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"

#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(TargetFloatingNode, _panel, _icon, _border, _arrow);
DEFINE_COMPONENT(TargetFloatingController, Keyed("nodes", _nodes));

namespace {
/// How far above the object's interaction point the icon floats.
constexpr float FloatHeight = 160;
} // namespace

void TargetFloatingNode::OnEnable() {
    Component::OnEnable();
    _enableAt = Time::Now();
}

TargetFloatingNode& TargetFloatingNode::SetTarget(Node* target) {
    Target.Set(target);
    return *this;
}

TargetFloatingNode& TargetFloatingNode::SetIcon(const std::string& sprite) {
    _icon->SetSprite(sprite);
    return *this;
}

TargetFloatingNode& TargetFloatingNode::SetIconColor(Color color) {
    _icon->SetColor(color);
    return *this;
}

TargetFloatingNode& TargetFloatingNode::SetBorderColor(Color color) {
    _border->SetColor(color);
    _arrow->SetColor(color);
    return *this;
}

TargetFloatingNode& TargetFloatingNode::SetOffset(Vector3 offset) {
    _offset = offset;
    return *this;
}

void TargetFloatingNode::UpdatePosition() {
    Vector3 position;
    if (!Target.TryGet(position)) return;
    const Vector3 world = position + _offset + Vector3(0, FloatHeight, 0);
    const Vector3 onScreen = MainCamera::WorldToTesselPos(world, GetNode()->Parent());
    const Vector2 half(UIManager::ScreenWidth() * 0.5f, UIManager::ScreenHeight() * 0.5f);
    const bool inView = glm::dot(Vector2(onScreen), Vector2(onScreen)) < glm::dot(half, half);
    // An open ring around the same object puts its entries where the icon floats: the icon makes way.
    const Node* ringed = InteractionMenuListWidgetBase::ShownTarget();
    const Node* object = Target.Object();
    const bool underRing = ringed && object && (object->IsUnder(ringed) || ringed->IsUnder(object));
    GetNode()->SetLocalPosition({onScreen.x, onScreen.y, 0});
    const bool shown = inView && !underRing;
    // Each time it comes into view it fades in again, as when it first showed.
    if (shown && !_panel->GetNode()->IsActiveSelf()) _enableAt = Time::Now();
    _panel->GetNode()->SetActive(shown);
}

void TargetFloatingNode::UpdateAlpha() {
    _panel->SetAlpha(std::clamp(static_cast<float>(Time::Now() - _enableAt), 0.0f, 1.0f));
}

void TargetFloatingNode::SetDepth(int depth) {
    if (auto* panel = GetNode()->Get<UIPanel>()) panel->SetDepth(depth);
}

void TargetFloatingNode::Release() {
    Target.Reset();
    _offset = {};
    Key.clear();
}

void TargetFloatingController::OnAwake() {
    if (const auto* panel = _nodes.BaseObject ? _nodes.BaseObject->GetNode()->Get<UIPanel>() : nullptr)
        _baseDepth = panel->GetDepth();
    _nodes.Init();
}

int TargetFloatingController::IndexOf(const std::string& key) const {
    for (int index = 0; index < _nodes.Count(); ++index)
        if (_nodes[index]->Key == key) return index;
    return -1;
}

TargetFloatingNode& TargetFloatingController::MakeOrAdd(const std::string& key) {
    _nodes.Init();
    if (const int index = IndexOf(key); index >= 0) return *_nodes[index];
    TargetFloatingNode& node = *_nodes.Add();
    node.Key = key;
    return node;
}

void TargetFloatingController::Release(const std::string& key) {
    if (const int index = IndexOf(key); index >= 0) Release(index);
}

void TargetFloatingController::Release(int index) {
    // The last icon takes the place of the one let go, rather than every later one moving up.
    _nodes[index]->Release();
    const int last = _nodes.Count() - 1;
    _nodes.Swap(index, last);
    _nodes.Remove(last);
}

void TargetFloatingController::OnLateUpdate() {
    // A destroyed object lets its icon go at the next frame.
    for (int index = 0; index < _nodes.Count();) {
        TargetFloatingNode& node = *_nodes[index];
        if (!node.IsValid()) {
            Release(index);
            continue;
        }
        node.UpdatePosition();
        node.UpdateAlpha();
        // Later icons draw over earlier ones.
        node.SetDepth(_baseDepth + index);
        ++index;
    }
}

} // namespace Tarvish
