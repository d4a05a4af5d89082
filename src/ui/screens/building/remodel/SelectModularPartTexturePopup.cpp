/*
 * Lets the player pick a part of a structure and a pattern for it, tries the pattern on a preview
 * model, and sends the changed display to the server. Show collects the parts and sets one of two
 * modes, told apart by _categories: empty for a modular structure, where the one selected part
 * changes, and filled for a structure of one piece, where its categories change together. One
 * button serves both pages: OnConfirm goes from the parts to the patterns first and sends only
 * from there. OnHide clears the selection, so OnConfirm copies what it needs before hiding.
 */
#include "ui/screens/building/remodel/SelectModularPartTexturePopup.h"

#include "actors/control/PlayerController.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/interactions/StructureOrders.h"
#include "actors/structures/model/ModelComponent.h"
#include "actors/structures/modular/ModularArtifact.h"
#include "app/assets/AssetBundleManager.h"
#include "core/text/L10N.h"
#include "data/structures/PatternTextures.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "logic/building/Blueprint.h"
#include "logic/building/BuildSystem.h"
#include "logic/crafting/RecipeSystem.h"
#include "net/Connections.h"
#include "net/messages/structures/ArtifactDisplay.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QGridScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/building/remodel/RemodelPartList.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(SelectModularPartTexturePopup, _titleLabel, _previewTexture, _partsContainer, _partsNodes,
                 _confirmButton, _texturesContainer, _textureScrollView);

using L10N::T::_;

namespace {

constexpr float RefusalSeconds = 3;
/// A house turned to the camera sticks out of its footprint's frame.
constexpr float PreviewScale = 0.8f;

} // namespace

void SelectModularPartTexturePopup::OnAwake() {
    TooltipBase::OnAwake();
    // The click handlers are not told which node was clicked; they look it up through
    // RemodelPartList::ClickedIndex.
    _partsNodes.Init({this, [this](Node* node) {
                          if (auto* selectable = node->Get<SelectableWidget>())
                              selectable->Clicked.Add(this, &SelectModularPartTexturePopup::OnClickPart);
                      }});
    _textureScrollView->Nodes.Init({this, [this](Node* node) {
                                        if (auto* selectable = node->Get<SelectableWidget>())
                                            selectable->Clicked.Add(this,
                                                                    &SelectModularPartTexturePopup::OnClickTexture);
                                    }});
    _confirmButton->Clicked.Add(this, &SelectModularPartTexturePopup::OnConfirm);
}

void SelectModularPartTexturePopup::Show(Artifact& artifact) {
    _artifact = &artifact;
    // The lists of the structure shown before go first. An entry left in _categories would make a
    // modular structure be handled as one piece.
    _remodelingParts.clear();
    _categories.clear();
    if (artifact.GetArtifactComponent<ModularArtifact>()) {
        const auto* variants = RecipeSystem::GetRemodelings(artifact.BlueprintId);
        if (!variants || variants->empty()) return;
        for (const auto& [id, blueprint] : *variants) {
            // A variant is offered only when the structure has models in its category and these
            // take a pattern. Its id is also the category under which the pattern is sent later.
            const ModelComponent* category = artifact.Models->GetCategory(id, false);
            if (category && category->HasPatternTex()) _remodelingParts.push_back({id, blueprint->Name});
        }
    } else {
        artifact.Models->GetPatternCategory(_categories);
        if (!_categories.empty()) _remodelingParts.push_back({std::string(CommonPart), _("개조")});
    }
    if (_remodelingParts.empty()) return UIManager::SystemMsg(_("개조 불가"), RefusalSeconds);

    // Chosen before the popup opens, because FillData marks the part with this id and OnConfirm
    // does nothing while the id is empty.
    _selectedId = _remodelingParts.front().Id;
    TooltipBase::Show();
    // A structure of one piece has nothing to choose among its parts: it opens on the patterns.
    if (!_categories.empty()) OnConfirm();
}

bool SelectModularPartTexturePopup::IsPatternPage() const {
    return _texturesContainer->GetNode()->IsActiveSelf();
}

// The pointer leads into _remodelingParts, so it holds only until the next Show rebuilds that
// list.
const SelectModularPartTexturePopup::Part* SelectModularPartTexturePopup::FindPart(const std::string& id) const {
    const auto found = std::ranges::find(_remodelingParts, id, &Part::Id);
    return found == _remodelingParts.end() ? nullptr : &*found;
}

// Null while the viewer has no models and when the id has none, so callers must test it. The
// handle comes from the preview's models, so a pattern set on it is a trial and not yet an order.
IModelHandle* SelectModularPartTexturePopup::PreviewPart(const std::string& id) const {
    ModelComponent* models = _previewTexture->ArtifactModels();
    if (!models) return nullptr;
    IModelHandle& part = models->GetModel(id);
    return part.IsNull() ? nullptr : &part;
}

void SelectModularPartTexturePopup::FillData() {
    _partsNodes.Set(int(_remodelingParts.size()));
    for (int index = 0; index < _partsNodes.Count(); ++index) {
        if (Node* text = _partsNodes[index]->FindDescendant("Text"))
            if (auto* label = text->Get<UILabel>()) label->SetText(_remodelingParts[index].Name);
    }
    // The patterns do not depend on the structure, so their nodes are filled once and later only
    // their marks change. The blank entry put in front stands for no pattern and shifts the rest
    // by one: the first pattern of the table is at index 1, under the same index as its node.
    if (_textures.empty()) {
        _textures.emplace_back();
        _textures.insert(_textures.end(), Yaml::PatternTextures.begin(), Yaml::PatternTextures.end());
        auto& nodes = _textureScrollView->Nodes;
        nodes.Set(int(_textures.size()));
        for (int index = 0; index < nodes.Count(); ++index) {
            RemodelPartList::MarkSelected(*nodes[index], false);
            Node* picture = nodes[index]->FindDescendant("Texture");
            auto* widget = picture ? picture->Get<UITexture>() : nullptr;
            if (!widget) continue;
            if (index == 0) {
                widget->SetMainTexture(Texture::Plain("white"));
                continue;
            }
            // The picture may arrive after the widget is gone, so the callback holds a Ref and
            // tests it instead of keeping the raw pointer.
            const Ref<UITexture> target = widget;
            AssetBundleManager::Instance()->RequestAsset<Texture>(
                ModelComponent::GetPatternTexturePath(_textures[index]),
                {this, [target](std::shared_ptr<Texture> texture) {
                     if (target) target->SetMainTexture(std::move(texture));
                 }});
        }
        _textureScrollView->ResetPosition();
    }
    // Pooled part nodes can still carry the marks of an earlier structure, so the selection is
    // marked again once they are filled.
    SelectPart(_selectedId);
}

void SelectModularPartTexturePopup::UpdateLayout() {
    RemodelPartList::StackParts(_partsNodes, *_partsContainer);
}

void SelectModularPartTexturePopup::OnShow() {
    TooltipBase::OnShow();
    // Paired with the Remove in OnHide; without that, the handler would still be called for the
    // player's moves while the popup is closed.
    if (auto* controller = Scene::Find<PlayerController>())
        controller->MoveStarted.Add(this, &SelectModularPartTexturePopup::OnPlayerMoveStarted);
    if (const Artifact* artifact = _artifact.Get())
        RemodelPartList::ShowPreview(*_previewTexture, *artifact, PreviewScale);
    ShowPartPage();
}

void SelectModularPartTexturePopup::OnHide() {
    TooltipBase::OnHide();
    if (auto* controller = Scene::Find<PlayerController>())
        controller->MoveStarted.Remove(this, &SelectModularPartTexturePopup::OnPlayerMoveStarted);
    _selectedId.clear();
    _categories.clear();
    _previewTexture->Clear();
}

// Marks the node of this part and clears the others. A node beyond the end of the part list is
// cleared too, without reading past the list.
void SelectModularPartTexturePopup::SelectPart(const std::string& id) {
    _selectedId = id;
    for (int index = 0; index < _partsNodes.Count(); ++index)
        RemodelPartList::MarkSelected(*_partsNodes[index],
                                      index < int(_remodelingParts.size()) && _remodelingParts[index].Id == id);
}

void SelectModularPartTexturePopup::ShowPartPage() {
    _partsContainer->GetNode()->SetActive(true);
    _texturesContainer->GetNode()->SetActive(false);
    _titleLabel->SetText(_("무엇을 개조하시겠습니까?"));
    _confirmButton->SetText(_("개조"));
}

void SelectModularPartTexturePopup::ShowPatternPage() {
    _partsContainer->GetNode()->SetActive(false);
    _texturesContainer->GetNode()->SetActive(true);
    const Part* part = FindPart(_selectedId);
    _titleLabel->SetText(part ? part->Name : std::string());
    _confirmButton->SetText(_("확인"));
    // The page opens on the pattern that the part's preview model carries now; when there is no
    // such model, the plain entry is marked.
    const IModelHandle* preview = PreviewPart(_selectedId);
    SelectTexture(preview ? std::optional(preview->GetPatternTex()) : std::nullopt);
}

// Keeps the choice for OnConfirm, marks its node and puts it on the preview. No pattern is matched
// as the blank entry at index 0, so the plain node is marked by the same comparison as the others.
void SelectModularPartTexturePopup::SelectTexture(const std::optional<std::string>& texture) {
    _selectedTexture = texture;
    const std::string chosen = texture.value_or("");
    auto& nodes = _textureScrollView->Nodes;
    for (int index = 0; index < nodes.Count() && index < int(_textures.size()); ++index)
        RemodelPartList::MarkSelected(*nodes[index], _textures[index] == chosen);
    // A structure of one piece gets the pattern on its preview models as a whole, a modular one
    // only on the selected part.
    if (!_categories.empty()) {
        if (ModelComponent* models = _previewTexture->ArtifactModels()) models->SetPatternTex(chosen);
    } else if (IModelHandle* part = PreviewPart(_selectedId)) {
        part->SetPatternTex(chosen);
    }
}

void SelectModularPartTexturePopup::OnClickPart() {
    const int index = RemodelPartList::ClickedIndex(_partsNodes);
    if (index >= 0 && index < int(_remodelingParts.size())) SelectPart(_remodelingParts[index].Id);
}

void SelectModularPartTexturePopup::OnClickTexture() {
    const int index = RemodelPartList::ClickedIndex(_textureScrollView->Nodes);
    if (index < 0 || index >= int(_textures.size())) return;
    // The blank entry becomes nullopt, the form in which _selectedTexture holds no pattern, so a
    // second click on the plain node compares equal and leaves the preview alone.
    const std::optional<std::string> texture =
        _textures[index].empty() ? std::nullopt : std::optional(_textures[index]);
    if (texture != _selectedTexture) SelectTexture(texture);
}

void SelectModularPartTexturePopup::OnConfirm() {
    if (_selectedId.empty() || !FindPart(_selectedId)) return;
    // The first press, on the part page, only turns to the patterns; nothing is sent until the
    // button is pressed there.
    if (!IsPatternPage()) return ShowPatternPage();
    // The structure, categories and pattern are copied before Hide, since OnHide empties
    // _selectedId and _categories. The structure may be gone by now, so the Ref is tested before
    // it is used.
    const Ref<Artifact> artifact = _artifact;
    const std::vector<std::string> categories = _categories.empty()
                                                    ? std::vector<std::string>{_selectedId}
                                                    : std::vector<std::string>(_categories.begin(), _categories.end());
    const std::string chosen = _selectedTexture.value_or("");
    Hide();
    if (!artifact) return;

    // The change is made in a copy of the display: everything else in it is sent as it stands, and
    // the structure's own display is not touched here.
    Messages::ArtifactDisplay display = artifact->Display;
    auto& textures = display.Textures;
    for (const std::string& category : categories) {
        const auto held = textures.find(category);
        // A missing entry and a blank one both count as plain. Going back to plain removes the
        // entry instead of storing a blank one.
        const bool holds = held != textures.end() && !held->second.empty();
        if (chosen.empty()) {
            // Plain where it is plain already changes nothing.
            if (!holds) return;
            textures.erase(category);
        } else {
            if (holds && held->second == chosen) return;
            textures[category] = chosen;
        }
    }
    // The new look comes with the island's news; a refusal or no news in time tells the player, and the look stays.
    StructureOrders::Send<Messages::ArtifactDisplay>(display, display.EntityId);
    // Played at the structure's centre as soon as the order is sent, without waiting for the
    // answer.
    BuildSystem::PlayBuildFinished(artifact->Center());
}

} // namespace Tarvish
