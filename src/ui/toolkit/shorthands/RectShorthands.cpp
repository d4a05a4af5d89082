// The attributes of a template's <Node> that place it, clip it and make it hittable. See docs/interface.md.
#include "engine/base/Strings.h"
#include "engine/reflect/FieldText.h"
#include "engine/templates/TemplateBuilder.h"
#include "ui/toolkit/events/UICollider.h"
#include "ui/toolkit/layout/PortraitLayout.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/shorthands/AnchorText.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"

#include <stdexcept>

namespace Tarvish {
namespace {

using Reflect::ParseText;

// A panel comes first, so that the other attributes do not give the node a widget.
enum Order { Scroll, Clip, Size, Anchor, PivotOverride, Rest, PortraitSize, PortraitAnchor, PortraitRest };

UIRect& RectOf(Node& node) {
    UIRect* rect = node.Get<UIRect>();
    return rect ? *rect : *node.Add<UIWidget>();
}

UIPanel& PanelOf(Node& node) {
    if (node.Get<UIWidget>())
        throw std::invalid_argument("a node with a widget cannot clip: put the widget on a child");
    return *node.GetOrAdd<UIPanel>();
}

using Edit = void (*)(RectPlacement&, Node&, std::string_view);

void EditSize(RectPlacement& placement, Node&, std::string_view text) {
    const auto words = Words(text);
    if (words.empty() || words.size() > 2) throw std::invalid_argument(Concat("\"", text, "\" is not a size"));
    for (const int axis : {0, 1}) {
        const std::string_view word = axis == 0 ? words.front() : words.back();
        placement.HasSize[static_cast<std::size_t>(axis)] = word != "auto";
        if (word != "auto") placement.Size[axis] = ParseText<int>(word);
    }
}

// A label's pivot aligns its text, which should hug the edges that the label is pinned by.
Pivot PivotOfPins(const RectPlacement& placement) {
    Vector2 offset = PivotOffsetOf(placement.Pivot);
    for (std::size_t side = 0; side < placement.Anchors.size(); ++side)
        if (const auto pin = placement.Anchors[side].Pin) offset[static_cast<int>(side % 2)] = *pin;
    return static_cast<Pivot>(static_cast<int>((1 - offset.y) * 6 + offset.x * 2));
}

void EditAnchor(RectPlacement& placement, Node& node, std::string_view text) {
    const bool pivotWasChosen =
        placement.Pivot != Pivot::Center &&
        std::ranges::none_of(placement.Anchors, [](const AnchorPoint& anchor) { return anchor.Pin.has_value(); });
    placement.Anchors = ParseAnchors(node, text);
    RectOf(node).UpdateAnchorsOn = AnchorUpdate::OnChange;
    if (!node.Get<UILabel>() || pivotWasChosen) return;
    placement.Pivot = Pivot::Center;
    placement.Pivot = PivotOfPins(placement);
}

void EditPivot(RectPlacement& placement, Node&, std::string_view text) {
    placement.Pivot = ParseText<Pivot>(text);
}
void EditPosition(RectPlacement& placement, Node&, std::string_view text) {
    placement.Position = ParseText<Vector3>(text);
}

bool AddPlacement(const char* name, Order order, Edit edit) {
    return TemplateBuilder::AddAttribute(name, order, [edit](TemplateBuilder&, Node& node, std::string_view text) {
        RectPlacement placement = RectOf(node).GetPlacement();
        edit(placement, node, text);
        RectOf(node).SetPlacement(placement);
    });
}

bool AddPortrait(const char* name, Order order, Edit edit) {
    return TemplateBuilder::AddAttribute(name, order, [edit](TemplateBuilder&, Node& node, std::string_view text) {
        std::optional<RectPlacement>& portrait = node.GetOrAdd<PortraitLayout>()->Other;
        if (!portrait) portrait = RectOf(node).GetPlacement();
        edit(*portrait, node, text);
    });
}

void SetPortraitActive(TemplateBuilder&, Node& node, std::string_view text) {
    const bool active = ParseText<bool>(text);
    if (active == node.IsActiveSelf()) return;
    // The parent holds the switch: an inactive node would never hear of the turn.
    if (!node.Parent()) throw std::invalid_argument("the root of a template cannot switch itself");
    auto* layout = node.Parent()->GetOrAdd<PortraitLayout>();
    (active ? layout->OnlyPortrait : layout->OnlyLandscape).emplace_back(&node);
}

void SetDepth(TemplateBuilder& builder, Node& node, std::string_view text) {
    builder.Set(RectOf(node), "depth", text);
}

void SetCollider(TemplateBuilder&, Node& node, std::string_view text) {
    const auto padding = ParseNumber<float>(text);
    if (!padding && !ParseText<bool>(text)) return;
    RectOf(node);
    node.GetOrAdd<UICollider>()->Padding = padding.value_or(0);
}

void SetClip(TemplateBuilder&, Node& node, std::string_view text) {
    UIPanel& panel = PanelOf(node);
    panel.SetClipping(Clipping::SoftClip);
    panel.SetClipSoftness(ParseText<Vector2>(text));
}

void SetScroll(TemplateBuilder&, Node& node, std::string_view text) {
    constexpr float Softness = 8;
    UIPanel& panel = PanelOf(node);
    auto* view = node.GetOrAdd<UIScrollView>();
    view->MovementType = ParseText<UIScrollView::Movement>(text);
    if (panel.HasClipping()) return;
    panel.SetClipping(Clipping::SoftClip);
    panel.SetClipSoftness(Vector2(view->CanMoveHorizontally(), view->CanMoveVertically()) * Softness);
}

const bool registered =
    AddPlacement("size", Size, EditSize) && AddPlacement("anchor", Anchor, EditAnchor) &&
    AddPlacement("pivot", PivotOverride, EditPivot) && AddPortrait("portrait-size", PortraitSize, EditSize) &&
    AddPortrait("portrait-anchor", PortraitAnchor, EditAnchor) &&
    AddPortrait("portrait-pivot", PortraitRest, EditPivot) &&
    AddPortrait("portrait-position", PortraitRest, EditPosition) &&
    TemplateBuilder::AddAttribute("portrait-active", PortraitRest, SetPortraitActive) &&
    TemplateBuilder::AddAttribute("depth", Rest, SetDepth) &&
    TemplateBuilder::AddAttribute("collider", Rest, SetCollider) &&
    TemplateBuilder::AddAttribute("clip", Clip, SetClip) && TemplateBuilder::AddAttribute("scroll", Scroll, SetScroll);

} // namespace
} // namespace Tarvish
