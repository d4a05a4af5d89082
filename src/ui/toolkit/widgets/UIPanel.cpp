// A panel's own properties. What all panels do before a frame is drawn is in UIPanelFrame.cpp.
#include "ui/toolkit/widgets/UIPanel.h"

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/window/Screen.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/ToolkitMath.h"
#include "ui/toolkit/tweens/SpringMover.h"
#include "ui/toolkit/widgets/UIDrawCall.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {
namespace {

constexpr float ConstrainSpringStrength = 13;

// True when at least one component differs by more than the threshold, so the setters below take a
// tiny difference as no change and raise no event for it.
template <class Vector>
bool Differs(const Vector& first, const Vector& second) {
    return glm::any(glm::greaterThan(glm::abs(first - second), Vector(ToolkitMath::Threshold)));
}

} // namespace

DEFINE_COMPONENT(UIPanel, Keyed("alpha", _alpha), Keyed("depth", _depth), Keyed("clipping", _clipping),
                 Keyed("clipRange", _clipRange), Keyed("clipSoftness", _clipSoftness), Keyed("clipOffset", _clipOffset),
                 Keyed("clipTexture", ClipTexture), Keyed("softBorderPadding", SoftBorderPadding),
                 Keyed("generateNormals", GenerateNormals), Keyed("widgetsAreStatic", WidgetsAreStatic),
                 Keyed("cullWhileDragging", CullWhileDragging), Keyed("batchesByTexture", BatchesByTexture),
                 Keyed("followsTheWorld", FollowsTheWorld), Keyed("renderQueue", RenderQueue),
                 Keyed("startingRenderQueue", StartingRenderQueue), Keyed("sortingOrder", SortingOrder));

// Both are defined here because the header only declares UIDrawCall, and destroying the list of
// draw calls needs the whole type.
UIPanel::UIPanel() = default;
UIPanel::~UIPanel() = default;

// List() is sorted by depth, so its last panel has the greatest: depths 0, 3 and 7 give 8.
// Disabled panels are not in the list and do not count.
int UIPanel::NextUnusedDepth() {
    return List().empty() ? 0 : List().back()->GetDepth() + 1;
}

UIPanel* UIPanel::Find(Node* node, bool createIfMissing) {
    UIPanel* panel = TesselTools::FindInParents<UIPanel>(node);
    return panel || !createIfMissing ? panel : TesselTools::CreateUI(node);
}

// An unset depth is looked up through the parents, and a topmost panel without one counts as 0.
int UIPanel::GetDepth() const {
    if (_depth) return *_depth;
    const UIPanel* parent = ParentPanel();
    return parent ? parent->GetDepth() : 0;
}

UIPanel* UIPanel::ParentPanel() const {
    // The result is kept, null included, once the panel is awake; until then each call searches
    // again. ParentHasChanged clears the flag.
    if (!_parentPanelFound) {
        _parentPanel = Find(GetNode()->Parent());
        _parentPanelFound = IsAwake();
    }
    return _parentPanel.Get();
}

void UIPanel::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.f, 1.f);
}

void UIPanel::SetClipping(Clipping clipping) {
    if (std::exchange(_clipping, clipping) != clipping) ResetAnchors();
}

int UIPanel::ClipCount() const {
    int count = 0;
    for (const UIPanel* panel = this; panel; panel = panel->ParentPanel()) count += panel->HasClipping();
    return count;
}

Vector4 UIPanel::GetBaseClipRegion() const {
    Settle();
    return _clipRange;
}

void UIPanel::SetBaseClipRegion(const Vector4& region) {
    if (!Differs(region, GetBaseClipRegion())) return;
    _clipRange = region;
    OutdateLayouts();
    OnClipRegionChanged.Raise();
    OnClipMove.Raise(*this);
}

Vector4 UIPanel::FinalClipRegion() const {
    const Box2 box = LocalBox();
    if (_clipping == Clipping::None) return {Vector2(0), box.Size()};
    // A base region of {0, 0, 300, 200} with a clip offset of (0, -40) gives {0, -40, 300, 200}.
    return _clipRange + Vector4(_clipOffset, 0, 0);
}

void UIPanel::SetClipOffset(Vector2 offset) {
    if (!Differs(offset, _clipOffset)) return;
    _clipOffset = offset;
    OnClipMove.Raise(*this);
}

// The node's position and the clip offset add up to an origin that scrolling keeps. With the node
// at y = 120 and the clip offset at -120, a step of 15 gives 135 and -135, and the sum stays 0.
void UIPanel::ScrollBy(Vector3 offset) {
    Settle();
    const Vector3 localPosition = GetNode()->LocalPosition() + offset;
    // From the sum, which is small and exact, rather than by the step, whose rounding would add up in a long list.
    const Vector2 origin = glm::round((Vector2(GetNode()->LocalPosition()) + _clipOffset) * 2.f) / 2.f;
    GetNode()->SetLocalPosition(localPosition);
    SetClipOffset(origin - Vector2(localPosition));
}

Box2 UIPanel::LocalBox() const {
    return _clipping == Clipping::None ? BoxForChildren() : BoxForChildren().Moved(_clipOffset);
}

// Without the clip offset, so that content anchored to a scrolling panel scrolls.
Box2 UIPanel::BoxForChildren() const {
    if (_clipping != Clipping::None) {
        const Vector4 region = GetBaseClipRegion();
        return Box2::Around({region.x, region.y}, {region.z, region.w});
    }
    return Box2::Around({0, 0}, Vector2(Screen::Width(), Screen::Height()) / UIRoot::PixelDensity());
}

void UIPanel::SetRect(float x, float y, float width, float height) {
    // Lengths are rounded, lowered to an even number and kept at 2 or more: 301 becomes 300, and 0
    // becomes 2. Half an even length is whole, so around a whole centre the edges are whole too.
    const auto even = [](float length) { return std::max(2, ToolkitMath::RoundHalfUp(length) & ~1); };
    SetBaseClipRegion({glm::floor(Vector2(x, y) + 0.5f), even(width), even(height)});
    KeepAnchorsAt(LocalBox().Moved(GetNode()->LocalPosition()));
}

namespace {

/// Where the middle of a rectangle of that size lies from the point it hangs from.
Vector2 CentreFrom(Pivot pivot, Vector2 size) {
    return (Vector2(0.5f) - PivotOffsetOf(pivot)) * size;
}

} // namespace

// The clip rectangle hangs from the node by its pivot, as a widget's does; a centre that no pivot gives (one that code
// set) stands for the centre pivot and is kept.
Pivot UIPanel::PivotOfRegion() const {
    const Vector2 size(_clipRange.z, _clipRange.w);
    // The comparison can be exact because SetPlacement stores centres made by the same formula
    // from the same size.
    for (int index = 0; index <= static_cast<int>(Pivot::BottomRight); ++index)
        if (CentreFrom(static_cast<Pivot>(index), size) == Vector2(_clipRange)) return static_cast<Pivot>(index);
    return Pivot::Center;
}

// The clip offset is added to the position here and taken off in SetPlacement, so writing back a
// placement that was read leaves a scrolled panel where it was.
RectPlacement UIPanel::GetPlacement() const {
    RectPlacement placement = UIRect::GetPlacement();
    placement.Size = Vector2(_clipRange.z, _clipRange.w);
    placement.Position += Vector3(_clipOffset, 0);
    placement.Pivot = PivotOfRegion();
    return placement;
}

void UIPanel::SetPlacement(const RectPlacement& placement) {
    // This has to be read before _clipRange is overwritten. When the old and the new pivot are
    // both the centre, the stored centre is kept and only the size changes.
    const bool hung = placement.Pivot != Pivot::Center || PivotOfRegion() != Pivot::Center;
    UIRect::SetPlacement(placement);
    GetNode()->SetLocalPosition(placement.Position - Vector3(_clipOffset, 0));
    const Vector2 size = placement.Size;
    _clipRange = {hung ? CentreFrom(placement.Pivot, size) : Vector2(_clipRange), size};
    // With no clipping the stored region would be ignored, since LocalBox would give the screen's
    // size.
    if (_clipping == Clipping::None) _clipping = Clipping::ConstrainButDontClip;
}

void UIPanel::OnAnchor(const AnchorPlaces& places) {
    Node& node = *GetNode();
    const Vector2 origin = Vector2(node.LocalPosition()) + _clipOffset;
    const Box2 current = Box2::Around(origin + Vector2(_clipRange), {_clipRange.z, _clipRange.w});
    const Box2 box = ApplyAnchors(current, places);
    Vector2 center = box.Center() - origin;
    if (UpdateAnchorsOn == AnchorUpdate::OnChange) {
        // As with a widget, the node goes to the rectangle, and children that are not anchored come along.
        node.SetLocalPosition(node.LocalPosition() + Vector3(center, 0));
        // The node has taken over the centre, so keeping it in the region as well would count the
        // move twice.
        center = {0, 0};
    }
    // The size is held at the softness or 2 units, whichever is more, even when the anchors come
    // closer together or cross.
    SetBaseClipRegion({center, glm::max(box.Size(), glm::max(_clipSoftness, 2.f))});
}

std::optional<Box2> UIPanel::CumulativeClip() const {
    std::optional<Box2> visible;
    for (const UIPanel* panel = this; panel; panel = panel->ParentPanel()) {
        if (!panel->HasClipping()) continue;
        const Box2 box = panel->BoxIn(GetNode());
        visible = visible ? Box2{glm::max(visible->Min, box.Min), glm::min(visible->Max, box.Max)} : box;
    }
    return visible;
}

bool UIPanel::IsVisible(const Vector3& worldPosition) const {
    if (_alpha < ToolkitMath::Threshold) return false;
    for (const UIPanel* panel = this; panel; panel = panel->ParentPanel())
        if (panel->HasClipping() && !panel->LocalBox().Contains(panel->GetNode()->ToLocal(worldPosition))) return false;
    return true;
}

bool UIPanel::IsVisible(const UIWidget& widget) const {
    // HideIfOffScreen makes panels without clipping count as well; their box is as large as the
    // screen.
    for (const UIPanel* panel = this; panel; panel = panel->ParentPanel())
        if ((panel->HasClipping() || widget.HideIfOffScreen) &&
            !panel->LocalBox().Overlaps(widget.BoxIn(panel->GetNode())))
            return false;
    return true;
}

// Climbs from the widget's own panel. Where no panel from the current one up clips, those above
// cannot affect the widget, so the walk stops there.
bool UIPanel::Affects(const UIWidget& widget) const {
    const UIPanel* panel = widget.Panel();
    while (panel && panel != this && panel->ClipCount() > 0) panel = panel->ParentPanel();
    return panel == this;
}

Vector3 UIPanel::CalculateConstrainOffset(Vector2 min, Vector2 max) const {
    const Box2 region = LocalBox();
    // With soft clipping, a region from -150 to 150 and a softness of 4 leave -146 to 146 for the
    // content.
    const Vector2 inset = SoftBorderPadding ? SoftEdge() : Vector2(0);
    return {ToolkitMath::ConstrainRect(min, max, region.Min + inset, region.Max - inset), 0};
}

bool UIPanel::ConstrainTargetToBounds(Node& target, const Bounds& bounds, bool immediate) {
    const Vector3 offset = CalculateConstrainOffset(bounds.Min, bounds.Max);
    if (offset == Vector3(0)) return false;
    const Vector3 position = target.LocalPosition() + offset;
    if (!immediate) {
        SpringMover::Begin(&target, position, ConstrainSpringStrength);
        return true;
    }
    target.SetLocalPosition(position);
    // A spring left running would go on pulling the node towards its earlier target.
    if (auto* spring = target.Get<SpringMover>()) spring->SetEnabled(false);
    return true;
}

bool UIPanel::ConstrainTargetToBounds(Node& target, bool immediate) {
    return ConstrainTargetToBounds(target, TesselTools::CalculateRelativeWidgetBounds(GetNode(), &target), immediate);
}

Vector3 UIPanel::DrawPosition() const {
    // The screen's centre lies on a pixel's corner only when its size is even.
    const float density = UIRoot::PixelDensity();
    // A width of 1001 at density 1 puts the centre at 500.5, in the middle of a pixel. The
    // position is therefore measured from the screen's corner for the snap and shifted back
    // afterwards.
    const Vector2 halfScreen = Vector2(Screen::Width(), Screen::Height()) * 0.5f / density;
    const Vector3 position = GetNode()->Position();
    return {ToolkitMath::SnapToPixel(Vector2(position) + halfScreen, density) - halfScreen, position.z};
}

} // namespace Tarvish
