/*
 * Lets the player choose which remodelling variant of a building to apply and passes that choice
 * to the crafting screen. Show() looks the variants up by blueprint and opens the popup when there
 * are several; a single one goes straight to Remodel(). The list nodes follow the order of the
 * variant map, so a node's index and a map position stand for the same variant. The selection is
 * held once as an id, and SelectPart() carries it to both the list marks and the preview's pulse.
 */
#include "ui/screens/building/remodel/SelectRemodelingPartPopup.h"

#include "actors/control/PlayerController.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/model/ModelComponent.h"
#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "logic/building/Blueprint.h"
#include "logic/building/BuildSystem.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/building/remodel/RemodelPartList.h"
#include "ui/screens/crafting/CraftGroupBase.h"
#include "ui/toolkit/text/UILabel.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(SelectRemodelingPartPopup, _titleLabel, _previewTexture, _partsContainer, _partsNodes, _confirmButton);

using L10N::T::_;

namespace {

// Mark() and Pulse() must be fed from this same clock, because a pulse is measured as the
// difference between their times.
float Now() {
    return static_cast<float>(Time::Now());
}

// Halves the three colour channels and keeps alpha, so (1, 0.5, 0.2, 1) becomes (0.5, 0.25, 0.1,
// 1) and a pulsing part darkens without turning transparent.
Color Dim(Color color) {
    return {color.r / 2, color.g / 2, color.b / 2, color.a};
}

} // namespace

// A repeated mark with the same state is ignored, so choosing the chosen part again does not
// restart its pulse. SelectedAt stays set on unselecting, since Pulse() still needs it to finish
// the running beat.
void SelectRemodelingPartPopup::PreviewPart::Mark(bool selected, float now) {
    if (selected == _selected) return;
    _selected = selected;
    if (selected) {
        SelectedAt = now;
        UnselectedAt.reset();
    } else {
        UnselectedAt = now;
    }
}

Color SelectRemodelingPartPopup::PreviewPart::Pulse(float now) {
    if (!SelectedAt) return Color;
    const float elapsed = now - *SelectedAt;
    // An unselected part goes on until its current whole second is over. Selected at 10.0 and
    // unselected at 12.3, it stopped in second 2, so it pulses until the clock reaches 13.0, then
    // drops both times and rests in its own colour.
    if (UnselectedAt && std::trunc(*UnselectedAt - *SelectedAt) != std::trunc(elapsed)) {
        SelectedAt.reset();
        UnselectedAt.reset();
        return Color;
    }
    const float beat = std::fmod(elapsed, 1.0f);
    // The weight runs from 1 down to 0 and back within a second: beat 0 gives 1 (full colour),
    // 0.25 gives 0.5, 0.5 gives 0 (dimmed). Both ends of a beat are at full colour, so stopping
    // there shows no jump.
    const float weight = std::abs(2 * beat - 1);
    // Inside this struct the bare name Color is the field, so the type needs its namespace.
    const Tarvish::Color dim = Dim(Color);
    return dim + (Color - dim) * weight;
}

void SelectRemodelingPartPopup::OnAwake() {
    TooltipBase::OnAwake();
    _titleLabel->SetText(_("무엇을 개조하시겠습니까?"));
    _confirmButton->SetText(_("개조"));
    _partsNodes.Init({this, [this](Node* node) {
                          if (auto* selectable = node->Get<SelectableWidget>())
                              selectable->Clicked.Add(this, &SelectRemodelingPartPopup::PartClicked);
                      }});
    _confirmButton->Clicked.Add(this, &SelectRemodelingPartPopup::OnConfirm);
}

// The artifact is stored before the early returns because Remodel() reads it, also on the
// single-variant path that never opens the popup. With no variants nothing opens.
void SelectRemodelingPartPopup::Show(Artifact& artifact) {
    _artifact = &artifact;
    _remodelingParts = RecipeSystem::GetRemodelings(artifact.BlueprintId);
    if (!_remodelingParts || _remodelingParts->empty()) return;
    if (_remodelingParts->size() == 1) return Remodel(*_remodelingParts->begin()->second);
    _selectedId = _remodelingParts->begin()->first;
    TooltipBase::Show();
}

void SelectRemodelingPartPopup::FillData() {
    const int count = VariantCount();
    _partsNodes.Set(count);
    int index = 0;
    if (_remodelingParts) {
        for (const auto& [id, variant] : *_remodelingParts) {
            if (Node* text = _partsNodes[index++]->FindDescendant("Text"))
                if (auto* label = text->Get<UILabel>()) label->SetText(variant->Name);
        }
    }
    SelectPart(_selectedId);
}

// The container gets the stacked height rounded up plus one spacing at either end; anchors are
// updated afterwards so that they see the new height.
void SelectRemodelingPartPopup::UpdateLayout() {
    const float stacked = RemodelPartList::StackParts(_partsNodes, *_partsContainer);
    _partsContainer->SetHeight(static_cast<int>(std::ceil(stacked)) +
                               2 * static_cast<int>(RemodelPartList::PartSpacing));
    UIUtility::UpdateAnchors(GetNode());
}

void SelectRemodelingPartPopup::OnShow() {
    TooltipBase::OnShow();
    if (auto* controller = Scene::Find<PlayerController>())
        controller->MoveStarted.Add(this, &SelectRemodelingPartPopup::OnPlayerMoveStarted);
    if (!_artifact || !_remodelingParts) return;
    RemodelPartList::ShowPreview(*_previewTexture, *_artifact, std::nullopt);
    _previewParts.clear();
    ModelComponent* models = _previewTexture->ArtifactModels();
    const float now = Now();
    for (const auto& [id, variant] : *_remodelingParts) {
        PreviewPart part;
        if (models) {
            // The model's own colour is read here, before OnVisibleUpdate() starts tinting it,
            // since Pulse() returns to this value. A part without a model keeps a null pointer and
            // is skipped when colours are set.
            part.Model = models->GetCategory(id, true);
            if (part.Model) part.Color = part.Model->GetColor();
        }
        part.Mark(id == _selectedId, now);
        _previewParts[id] = part;
    }
}

void SelectRemodelingPartPopup::OnHide() {
    TooltipBase::OnHide();
    if (auto* controller = Scene::Find<PlayerController>())
        controller->MoveStarted.Remove(this, &SelectRemodelingPartPopup::OnPlayerMoveStarted);
    _selectedId.clear();
    // The parts hold raw pointers to the preview's models, so they are dropped before the preview
    // is cleared.
    _previewParts.clear();
    _previewTexture->Clear();
}

void SelectRemodelingPartPopup::OnVisibleUpdate() {
    if (VariantCount() < 1) return;
    const float now = Now();
    for (auto& [id, part] : _previewParts)
        if (part.Model) part.Model->SetColor(part.Pulse(now));
}

// Preview parts are matched by id, list nodes by position; the walk stops at the last node if
// there are more variants than nodes.
void SelectRemodelingPartPopup::SelectPart(const std::string& id) {
    _selectedId = id;
    const float now = Now();
    for (auto& [partId, part] : _previewParts) part.Mark(partId == id, now);
    int index = 0;
    if (!_remodelingParts) return;
    for (const auto& [variantId, variant] : *_remodelingParts) {
        if (index >= _partsNodes.Count()) break;
        RemodelPartList::MarkSelected(*_partsNodes[index++], variantId == id);
    }
}

// Turns the clicked node's index back into a variant through the map order that FillData() used.
// An index outside the variants is ignored.
void SelectRemodelingPartPopup::PartClicked() {
    const int index = RemodelPartList::ClickedIndex(_partsNodes);
    if (index < 0 || !_remodelingParts || index >= VariantCount()) return;
    SelectPart(std::next(_remodelingParts->begin(), index)->first);
}

// OnHide() empties the selected id, so a confirmation that comes after hiding finds nothing to
// remodel.
void SelectRemodelingPartPopup::OnConfirm() {
    if (!_remodelingParts || _selectedId.empty()) return;
    const auto variant = _remodelingParts->find(_selectedId);
    if (variant == _remodelingParts->end()) return;
    Remodel(*variant->second);
    Hide();
}

void SelectRemodelingPartPopup::Remodel(const Building::Blueprint& variant) {
    if (!_artifact) return;
    auto& container = BuildSystem::Instance()->SlotContainer();
    container.Set(_artifact.Get(), &variant, &InventorySystem::Instance()->PlayerItemList());
    // The materials of the remodelling go in on the crafting screen, which asks for it.
    if (auto* craft = UIManager::FindScript<CraftGroupBase>()) craft->Open(container, {}, {}, {});
}

} // namespace Tarvish
