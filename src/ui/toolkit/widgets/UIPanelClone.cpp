/*
 * Mirrors the draw calls of a target panel and the panels under it onto child nodes with mesh
 * renderers. Whenever the panels are ready for a frame, it walks them in drawing order, fills one
 * renderer for each draw call from a growing pool, and switches off those left over from a longer
 * frame.
 */
#include "ui/toolkit/widgets/UIPanelClone.h"

#include "engine/render/renderers/MeshRenderer.h"
#include "ui/toolkit/widgets/UIDrawCall.h"
#include "ui/toolkit/widgets/UIPanel.h"

namespace Tarvish {

DEFINE_COMPONENT(UIPanelClone, _target);

void UIPanelClone::SetTarget(UIPanel* target) {
    _target = target;
    _targetChanged = true;
}

void UIPanelClone::OnEnable() {
    UIPanel::FrameReady.Add(this, &UIPanelClone::UpdatePanelClone);
}
void UIPanelClone::OnDisable() {
    UIPanel::FrameReady.Remove(this, &UIPanelClone::UpdatePanelClone);
}

// The index may be at most one past the end, which holds because the update counts up from 0.
MeshRenderer& UIPanelClone::GetClone(std::size_t index) {
    if (index == _clones.size()) _clones.emplace_back(Node::Create("Clone", GetNode())->Add<MeshRenderer>());
    return *_clones[index];
}

// Clipping is worked out in the mesh's own space, so a clone can share its original's material as it is.
void UIPanelClone::UpdatePanelClone() {
    std::size_t count = 0;
    for (const UIPanel* panel : UIPanel::List()) {
        // Without a target every panel is skipped, so the count stays 0 and all clones are
        // switched off below.
        if (!_target || !panel->GetNode()->IsUnder(_target->GetNode())) continue;
        for (const auto& drawCall : panel->DrawCalls()) {
            MeshRenderer& clone = GetClone(count++);
            clone.SetMesh(drawCall->GetMesh());
            clone.SetSharedMaterial(drawCall->DynamicMaterial());
            clone.SortingOrder = panel->SortingOrder;
            clone.GetNode()->SetLocal(panel->DrawPosition(), panel->GetNode()->Rotation(),
                                      panel->GetNode()->WorldScale());
            clone.GetNode()->SetActive(true);
        }
    }
    // After 5 draw calls last time and 3 now, clones 3 and 4 let go of their material and are
    // hidden.
    for (std::size_t index = count; index < _validCount; ++index) {
        _clones[index]->SetSharedMaterial(nullptr);
        _clones[index]->GetNode()->SetActive(false);
    }
    const bool countChanged = std::exchange(_validCount, count) != count;
    // The exchange stands first so that the flag is cleared even when the count has changed too.
    if (std::exchange(_targetChanged, false) || countChanged) CloneUpdated.Raise();
}

} // namespace Tarvish
