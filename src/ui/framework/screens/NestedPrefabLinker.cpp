#include "ui/framework/screens/NestedPrefabLinker.h"

#include "app/platform/Platform.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(NestedPrefabLinkerBase, _prefab, _prefabForPC, _panelDepthOffset, _object);

namespace {

/// Where the placeholder draws: the depth of the panel that draws it, and its own depth among that panel's widgets.
struct PlaceDepths {
    int Panel = 0;
    int Widget = 0;
};

PlaceDepths DepthsOf(Node& placeholder) {
    UIRect* rect = placeholder.Get<UIRect>();
    if (const auto* widget = dynamic_cast<UIWidget*>(rect)) {
        const UIPanel* panel = placeholder.Parent() ? UIPanel::Find(placeholder.Parent()) : nullptr;
        return {.Panel = panel ? panel->GetDepth() : 0, .Widget = widget->GetDepth()};
    }
    if (const auto* panel = dynamic_cast<UIPanel*>(rect)) return {.Panel = panel->GetDepth()};
    return {};
}

/// Depths written in a shared template count from the placeholder's place. A widget or panel that was given none
/// already follows the placeholder; a nested panel's content keeps its depths relative to that panel.
void ShiftDepths(Node& node, PlaceDepths place, int panelOffset) {
    UIRect* rect = node.Get<UIRect>();
    if (auto* panel = dynamic_cast<UIPanel*>(rect)) {
        if (panel->HasOwnDepth())
            panel->SetDepth(panel->GetDepth() + place.Panel + panelOffset);
        else if (panelOffset != 0)
            panel->SetDepth(panel->GetDepth() + panelOffset);
        return;
    }
    if (auto* widget = dynamic_cast<UIWidget*>(rect); widget && widget->HasOwnDepth() && !widget->GetDrawPanel())
        widget->SetDepth(widget->GetDepth() + place.Widget);
    for (Node* child : node.Children()) ShiftDepths(*child, place, panelOffset);
}

} // namespace

Node* NestedPrefabLinkerBase::LinkedNode() {
    Init();
    return _object;
}

void NestedPrefabLinkerBase::Init() {
    if (std::exchange(_isInitializedLink, true)) return;
    if (!_object) Instantiate();
    if (!_object) return;
    OnLinked();
    // While the screens are being created, the manager is about to do this for all of them.
    if (!UIManager::UIInitializing) IUIInitializable::InitAll(*_object);
}

void NestedPrefabLinkerBase::Instantiate() {
    const TemplateRef& prefab = _prefabForPC && Platform::Instance().UsePCUI() ? _prefabForPC : _prefab;
    const Node* original = prefab ? Templates::Original(prefab.Name) : nullptr;
    if (!original) return;
    _object = TesselTools::AddChild(GetNode(), original);
    // Under whatever the screen hangs on the placeholder.
    _object->SetSiblingIndex(0);
    if (auto* rect = _object->Get<UIRect>(); rect && GetNode()->Get<UIRect>()) {
        rect->SetAnchor(GetNode(), 0, 0, 0, 0);
        rect->UpdateAnchorsOn = AnchorUpdate::OnChange;
    }
    ShiftDepths(*_object, DepthsOf(*GetNode()), _panelDepthOffset);
}

Vector2 NestedPrefabLinkerBase::UpdateLayout(std::optional<float> width, std::optional<float> height) {
    // An empty or hidden placeholder takes no room beyond what it is told, and keeps its size for when it is filled.
    const Node* instance = LinkedNode();
    if (!instance) return {width.value_or(0), height.value_or(0)};
    if (!instance->IsActiveSelf()) return {};
    auto* widget = GetNode()->Get<UIWidget>();
    auto* inner = instance->Get<ILayoutCompatible>();
    // The instance fills a placeholder that has a size; one without takes the instance's own.
    const auto* instanceRect = instance->Get<UIRect>();
    const Vector2 own = widget ? widget->LocalSize() : instanceRect ? instanceRect->GetSize() : Vector2();
    const Vector2 size =
        inner ? inner->UpdateLayout(width, height) : Vector2(width.value_or(own.x), height.value_or(own.y));
    if (widget) widget->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
    return size;
}

} // namespace Tarvish
