#include "ui/screens/clone/CloneGroup.h"

#include "engine/render/Camera.h"
#include "ui/framework/display/UIAnchorPolicy.h"
#include "ui/framework/display/UIRootAnchor.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIPanelClone.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace Tarvish {

DEFINE_COMPONENT(CloneGroup, _cloneViewer, _viewRect, _touchBox, _dragBox);

namespace {

constexpr int DragBarHeight = 24;

const Node* Root() {
    return UIManager::GetUIRoot() ? UIManager::GetUIRoot()->GetNode() : nullptr;
}

/// In the interface root's space, whose units are those of the layout.
Bounds RootBounds(const UIWidget& widget) {
    return widget.CalculateBounds(Root());
}

bool Contains(const Bounds& bounds, Vector3 point) {
    return point.x >= bounds.Min.x && point.x <= bounds.Max.x && point.y >= bounds.Min.y && point.y <= bounds.Max.y;
}

} // namespace

int CloneGroup::BetweenMargin() {
    return DragBarHeight;
}

void CloneGroup::OnStart() {
    UIBase::OnStart();
    UIOpened.Add(this, &CloneGroup::OpenUIClosedOpenedChanged);
    UIClosed.Add(this, &CloneGroup::OpenUIClosedOpenedChanged);
    EventCamera::PointerRemap = {this, &CloneGroup::OnPostRaycast};
    SetChildrenActive(false);
    OpenUIClosedOpenedChanged();
}

void CloneGroup::OnDestroy() {
    if (_origin) _origin->GetNode()->SetLocalPosition({0, _origin->GetNode()->LocalPosition().y, 0});
    UIBase::OnDestroy();
}

bool CloneGroup::TryClose() {
    if (_origin) {
        const Vector3 at = _origin->GetNode()->LocalPosition();
        _origin->GetNode()->SetLocalPosition({0, at.y, at.z});
    }
    Show(false);
    return true;
}

void CloneGroup::OnScreenResized() {
    UIBase::OnScreenResized();
    if (!UIManager::IsPortraitScreen()) return void(TryClose());
    UpdateClonePosition();
    OpenUIClosedOpenedChanged();
}

void CloneGroup::OpenUIClosedOpenedChanged() {
    UIBase* current = CurrentUI();
    const bool clones =
        UIManager::IsPortraitScreen() && current && current != this && current->Anchor() == AnchorType::CloneFullscreen;
    if (!clones) return void(TryClose());
    Show(true);
    if (current != _origin.Get()) Set(current);
}

void CloneGroup::Show(bool shown) {
    _isShown = shown;
    SetChildrenActive(shown);
    if (!shown) {
        _origin = nullptr;
        _cloneViewer->SetTarget(nullptr);
    }
}

void CloneGroup::Set(UIBase* screen) {
    if (_origin) {
        const Vector3 at = _origin->GetNode()->LocalPosition();
        _origin->GetNode()->SetLocalPosition({0, at.y, at.z});
    }
    _origin = screen;
    _cloneViewer->SetTarget(screen ? screen->GetNode()->Get<UIPanel>() : nullptr);
    // A screen made in landscape fills the landscape area; on a tall display it stands in the upper area.
    if (screen) {
        UIAnchorPolicy::Instance().SetAnchor(*screen, UIRootAnchor::GetRootAnchor(AnchorType::CloneFullscreen));
        for (UIRect* rect : screen->GetNode()->GetAllInChildren<UIRect>()) rect->ResetAndUpdateAnchors();
    }
    UpdateClonePosition();
    RefreshViewRect(0);
}

void CloneGroup::UpdateClonePosition() {
    const UIWidget* full = UIRootAnchor::GetRootAnchor(AnchorType::CloneFullscreen);
    const UIWidget* strip = UIRootAnchor::GetRootAnchor(AnchorType::Clone);
    if (!full || !strip || !UIManager::GetUIRoot()) return;
    // The strip is as wide as the display; the area is laid out for the landscape width, as far as the display allows.
    const float areaWidth = _origin && _origin->GetRect() ? _origin->GetRect()->GetWidth() : RootBounds(*full).Size().x;
    _baseX = 0;
    if (_origin) {
        // Where the screen's widgets lie with the screen at its place: their left edge goes to the area's.
        Node& screen = *_origin->GetNode();
        const float placed = screen.LocalPosition().x;
        std::optional<float> left;
        for (Node* child : screen.Children()) {
            const auto* widget = child->IsActive() ? child->Get<UIWidget>() : nullptr;
            if (widget) left = std::min(left.value_or(std::numeric_limits<float>::max()), RootBounds(*widget).Min.x);
        }
        if (left) _baseX = RootBounds(*full).Min.x - (*left - placed);
    }
    _areaWidth = areaWidth > 0 ? areaWidth : LandscapeWidth;
    _cloneViewerRatio = static_cast<float>(_touchBox->Width()) / _areaWidth;
    _cloneViewer->GetNode()->SetLocalScale(Vector3(_cloneViewerRatio));
    // The view mark is as wide, on the strip, as the real screen shows of the whole.
    const float shownWidth = _touchBox->Width() * _cloneViewerRatio;
    _viewRect->SetDimensions(static_cast<int>(shownWidth), _touchBox->Height());
    MoveOrigin();
}

void CloneGroup::RefreshViewRect(float offset) {
    const float most = std::max(0.f, static_cast<float>(_touchBox->Width() - _viewRect->Width()));
    const float clamped = std::clamp(offset, 0.f, most);
    const Vector3 at = _viewRect->GetNode()->LocalPosition();
    // The mark lies on the strip, whose middle is its origin.
    _viewRect->GetNode()->SetLocalPosition(
        {-_touchBox->Width() / 2.f + _viewRect->Width() / 2.f + clamped, at.y, at.z});
    _currentRatio = _touchBox->Width() > 0 ? clamped / _touchBox->Width() : 0;
    MoveOrigin();
}

/// The real screen slides left as the mark slides right; the copy, which mirrors it, is moved back by as much.
void CloneGroup::MoveOrigin() {
    if (!_origin) return;
    const Vector3 at = _origin->GetNode()->LocalPosition();
    _origin->GetNode()->SetLocalPosition({_baseX - _currentRatio * _areaWidth, at.y, at.z});
    const UIWidget* full = UIRootAnchor::GetRootAnchor(AnchorType::CloneFullscreen);
    const Node* root = Root();
    if (!full || !root) return;
    // In the root's space the copy of a point x lies at viewer + ratio * x: the full-size area's lower left corner
    // goes to the strip's, and the whole is pushed right by as much as the real screen has slid left.
    const Bounds area = RootBounds(*full);
    const Bounds box = RootBounds(*_touchBox);
    Vector3 viewer = box.Min - _cloneViewerRatio * area.Min;
    viewer.x += _currentRatio * _areaWidth * _cloneViewerRatio;
    viewer.z = root->ToLocal(_cloneViewer->GetNode()->Position()).z;
    _cloneViewer->GetNode()->SetPosition(root->ToWorld(viewer));
}

Vector2 CloneGroup::CopyOf(Vector2 screenPosition) const {
    const Camera* camera = EventCamera::MainCamera();
    const Node* root = Root();
    if (!camera || !root) return screenPosition;
    const Vector3 point = root->ToLocal(camera->ScreenToWorld({screenPosition, 0}));
    Vector3 copy = root->ToLocal(_cloneViewer->GetNode()->Position()) + point * _cloneViewerRatio;
    copy.z = point.z;
    return Vector2(camera->WorldToScreen(root->ToWorld(copy)));
}

Vector2 CloneGroup::OnPostRaycast(Vector2 position, bool down) {
    if (!_isShown || !_origin) return position;
    const Camera* camera = EventCamera::MainCamera();
    if (!camera) return position;
    const Node* root = Root();
    const Vector3 world = camera->ScreenToWorld({position, 0});
    const Vector3 point = root->ToLocal(world);
    const Bounds box = RootBounds(*_touchBox);
    const bool over = Contains(box, point) || Contains(RootBounds(*_dragBox), point);
    if (!down)
        _holdsStrip = false;
    else if (over)
        _holdsStrip = true;
    if (!_holdsStrip && !over) return position;

    // The mark centres on the finger.
    if (down) RefreshViewRect(point.x - box.Min.x - _viewRect->Width() / 2.f);
    const Vector3 viewer = root->ToLocal(_cloneViewer->GetNode()->Position());
    Vector3 original = (point - viewer) / _cloneViewerRatio;
    original.z = point.z;
    return Vector2(camera->WorldToScreen(root->ToWorld(original)));
}

} // namespace Tarvish
