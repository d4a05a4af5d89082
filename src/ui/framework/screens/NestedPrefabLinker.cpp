#include "ui/framework/screens/NestedPrefabLinker.h"

#include "app/platform/Platform.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(NestedPrefabLinkerBase, _prefab, _prefabForPC, _panelDepthOffset, _object);

namespace {

void LiftPanels(const Node& node, int offset) {
    if (auto* panel = node.Get<UIPanel>()) return panel->SetDepth(panel->GetDepth() + offset);
    for (const Node* child : node.Children()) LiftPanels(*child, offset);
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
    if (_panelDepthOffset != 0) LiftPanels(*_object, _panelDepthOffset);
}

Vector2 NestedPrefabLinkerBase::UpdateLayout(std::optional<float> width, std::optional<float> height) {
    auto* widget = GetNode()->Get<UIWidget>();
    auto* inner = LinkedNode() ? _object->Get<ILayoutCompatible>() : nullptr;
    const Vector2 own = widget ? widget->LocalSize() : Vector2();
    const Vector2 size =
        inner ? inner->UpdateLayout(width, height) : Vector2(width.value_or(own.x), height.value_or(own.y));
    if (widget) widget->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
    return size;
}

} // namespace Tarvish
