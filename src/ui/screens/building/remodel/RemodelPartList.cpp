/*
 * Lays out part nodes, finds and marks the clicked one, and fills a viewer with a structure.
 * Nothing is stored here: the click is read from the toolkit's shared Selectable::Current, so the
 * answer changes with the next click.
 */
#include "ui/screens/building/remodel/RemodelPartList.h"

#include "actors/structures/Artifact.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/RecipeSystem.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish::RemodelPartList {

namespace {

constexpr float PreviewAngle = 35;
constexpr float PreviewRotation = -45;
/// Seen from above, a building's nearest corner reaches below its feet: the view rests halfway up, not on the ground.
constexpr float PreviewPivot = 0.5f;

} // namespace

const Node* CurrentSelectableNode() {
    const Selectable* clicked = Selectable::Current.Get();
    return clicked ? clicked->GetNode() : nullptr;
}

void MarkSelected(Node& node, bool selected) {
    if (auto* selectable = node.Get<SelectableWidget>()) selectable->SetSelected(selected);
}

// Heights are measured from the container's centre, and each node is placed by its middle. In a
// container 400 high the stack starts at 180, so two nodes of 100 sit at 130 and 10, and the
// extent is 220, without the gap after the last. A node without a widget has no height but still
// takes a gap.
float StackParts(const ListObjectPool<>& nodes, const UIWidget& container) {
    const float top = float(container.Height()) / 2 - PartSpacing;
    float y = top;
    for (Node* node : nodes) {
        const UIWidget* widget = node->Get<UIWidget>();
        const float height = widget ? float(widget->Height()) : 0;
        node->SetLocalPosition({0, y - height / 2, 0});
        y -= height + PartSpacing;
    }
    return nodes.Count() >= 1 ? top - y - PartSpacing : 0;
}

// An unset storey count is passed as 0 and an unset roof as present; a blueprint that is not found
// counts as not modular.
void ShowPreview(UIModelViewer& viewer, const Artifact& artifact, std::optional<float> scale) {
    const Building::Blueprint* blueprint = RecipeSystem::GetBlueprint(artifact.BlueprintId);
    viewer.SetArtifactModel(
        {.Display = &artifact.Display,
         .Size = artifact.Size,
         .Stories = artifact.Stories.Value().value_or(0),
         .HasRoof = artifact.HasRoof.Value().value_or(true),
         .Rotation = artifact.Rotation,
         .IsModular = blueprint && blueprint->IsModular},
        {.CameraAngle = PreviewAngle, .Rotation = PreviewRotation, .Scale = scale, .YPivot = PreviewPivot});
}

} // namespace Tarvish::RemodelPartList
