/*
 * Turns events from building, interactions and removable props into completed guide cards. A card
 * subscribes in OnAddItem, compares what an event brings with its stored id or code, calls
 * CallComplete on a match, and drops its subscriptions in OnRemoveItem. The blueprint kinds share
 * one matching rule and one way to build their title; they differ in the event they listen to and
 * in whether structures that stand already are looked at. Those that do look subscribe first and
 * then scan, so CallComplete can run while OnAddItem is still at work.
 */
#include "logic/playguide/todos/BuildToDos.h"

#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "logic/building/Blueprint.h"
#include "logic/building/BuildSystem.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/interaction/client/ClientRemovableProp.h"
#include "ui/screens/crafting/RecipeSelectorGroup.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace Tarvish::Logic::PlayGuide {

namespace {

// An id without a blueprint is shown as it stands, so a title can still be built for it.
std::string BlueprintName(const std::string& id) {
    const auto* blueprint = RecipeSystem::GetBlueprint(id);
    return blueprint ? blueprint->Name : id;
}

} // namespace

// The title reads `_id`, not `id`: the parameter has been moved from by the time the body runs.
BlueprintToDo::BlueprintToDo(std::string id, std::string_view format) : _id(std::move(id)) {
    LocalText = L10N::T::_(format, BlueprintName(_id));
}

bool BlueprintToDo::OnClicked() {
    // Any structure will do: there is no one blueprint to open, and the row shows its hint instead.
    if (_id.empty()) return false;
    RecipeSelectorGroup::OpenRecipeOrLearnableUI(RecipeSelectorGroup::RecipeType::Building, _id);
    return true;
}

// Case is ignored, so an id of "campfire" accepts a structure whose blueprint is "Campfire".
bool BlueprintToDo::Matches(const Artifact& artifact) const {
    return _id.empty() || Strings::EqualsIgnoreCase(_id, artifact.BlueprintId);
}

// The null test must stay first, since Matches takes a reference; handlers can therefore pass on
// an event's pointer unchecked.
bool BlueprintToDo::IsOwnCompleted(const Artifact* artifact) const {
    return artifact && Matches(*artifact) && artifact->FounderId == GameManager::PlayerId && artifact->BuildCompleted();
}

BuildToDo::BuildToDo(std::string id) : BlueprintToDo(std::move(id), "<link>{0}</link> 건설") {}

void BuildToDo::OnAddItem() {
    BuildSystem::Instance()->BuildFinished.Add(this, &BuildToDo::OnBuildFinished);
    // Without an ArtifactManager the card still waits for BuildFinished, but it neither scans nor
    // hears of added structures, even if a manager appears later.
    if (!ArtifactManager::HasInstance()) return;
    ArtifactManager::Instance()->Added.Add(this, &BuildToDo::OnAdded);
    // Standing structures go through the same handler as new ones, so a player who built one
    // before the card came need not build another.
    for (Artifact* artifact : ArtifactManager::Instance()->GetArtifacts()) OnAdded(artifact);
}

void BuildToDo::OnRemoveItem() {
    // Each system is checked on its own, so when one is gone the handler on the other is still
    // removed.
    if (BuildSystem::HasInstance()) BuildSystem::Instance()->BuildFinished.Remove(this, &BuildToDo::OnBuildFinished);
    if (ArtifactManager::HasInstance()) ArtifactManager::Instance()->Added.Remove(this, &BuildToDo::OnAdded);
}

// Only the blueprint is tested on this path; the founder and the completed state matter only in
// OnAdded.
void BuildToDo::OnBuildFinished(Artifact* artifact) {
    if (artifact && Matches(*artifact)) CallComplete();
}

void BuildToDo::OnAdded(Artifact* artifact) {
    if (IsOwnCompleted(artifact)) CallComplete();
}

BuildCompleteToDo::BuildCompleteToDo(std::string id) : BlueprintToDo(std::move(id), "<em>{0}</em> 건설 완료") {}

void BuildCompleteToDo::OnAddItem() {
    BuildSystem::Instance()->BuildCompleted.Add(this, &BuildCompleteToDo::OnCompleted);
}

void BuildCompleteToDo::OnRemoveItem() {
    if (BuildSystem::HasInstance()) BuildSystem::Instance()->BuildCompleted.RemoveAll(this);
}

void BuildCompleteToDo::OnCompleted(Artifact* artifact) {
    if (artifact && Matches(*artifact)) CallComplete();
}

CompletedArtifactToDo::CompletedArtifactToDo(std::string id) : BlueprintToDo(std::move(id), "<link>{0}</link> 건설") {}

void CompletedArtifactToDo::OnAddItem() {
    if (!ArtifactManager::HasInstance()) return;
    auto& artifacts = *ArtifactManager::Instance();
    artifacts.Added.Add(this, &CompletedArtifactToDo::Test);
    // A site can be added long before it is completed: the test on Added fails then, and the one
    // on a later StateChanged succeeds.
    artifacts.StateChanged.Add(this, &CompletedArtifactToDo::Test);
    for (Artifact* artifact : artifacts.GetArtifacts()) Test(artifact);
}

void CompletedArtifactToDo::OnRemoveItem() {
    if (!ArtifactManager::HasInstance()) return;
    ArtifactManager::Instance()->Added.RemoveAll(this);
    ArtifactManager::Instance()->StateChanged.RemoveAll(this);
}

void CompletedArtifactToDo::Test(Artifact* artifact) {
    if (IsOwnCompleted(artifact)) CallComplete();
}

Shared::System::Interaction DoInteractionToDo::ParseCode(std::string_view name) {
    using Shared::System::Interaction;
    // The first code whose name matches in any case wins. An empty or unknown name falls through
    // to None, so a caller cannot tell a misspelt name from "None" itself.
    for (const Interaction code : EnumValues<Interaction>())
        if (!name.empty() && Strings::EqualsIgnoreCase(EnumName(code), name)) return code;
    return Interaction::None;
}

void DoInteractionToDo::OnAddItem() {
    InteractionSystem::Instance()->Executed.Add(this, &DoInteractionToDo::OnExecuted);
}

void DoInteractionToDo::OnRemoveItem() {
    if (InteractionSystem::HasInstance())
        InteractionSystem::Instance()->Executed.Remove(this, &DoInteractionToDo::OnExecuted);
}

void DoInteractionToDo::OnExecuted(Shared::System::Interaction code) {
    if (code == _id) CallComplete();
}

namespace {

/// The props of that id: an island may show the same landmark, and with it the same prop, more than once.
std::vector<ClientRemovableProp*> PropsOf(const std::string& entityId) {
    std::vector<ClientRemovableProp*> props;
    // This comparison is exact, case included, unlike that of blueprint ids. The vector holds
    // plain pointers that it does not own, so use them at once and do not keep them.
    std::ranges::copy_if(ClientRemovableProp::All(), std::back_inserter(props),
                         [&](const ClientRemovableProp* prop) { return prop->EntityId == entityId; });
    return props;
}

} // namespace

void DestructPropToDo::OnAddItem() {
    // A prop that is not in the scene yet cannot be watched: the card must come again once it is.
    for (ClientRemovableProp* prop : PropsOf(_targetId))
        prop->ClientPropDestructed.Add(this, &DestructPropToDo::OnDestructed);
}

void DestructPropToDo::OnRemoveItem() {
    // The props are looked up afresh rather than remembered from OnAddItem, so one that has left
    // the list meanwhile is not touched through an old pointer.
    for (ClientRemovableProp* prop : PropsOf(_targetId)) prop->ClientPropDestructed.RemoveAll(this);
}

// The event brings the id, not the prop, so of several props with the same id the first to go
// completes the card.
void DestructPropToDo::OnDestructed(const std::string& entityId) {
    if (entityId == _targetId) CallComplete();
}

} // namespace Tarvish::Logic::PlayGuide
