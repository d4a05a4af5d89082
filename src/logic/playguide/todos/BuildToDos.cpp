#include "logic/playguide/todos/BuildToDos.h"

#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "core/text/Strings.h"
#include "logic/building/BuildSystem.h"
#include "logic/interaction/InteractionSystem.h"

namespace Tarvish::Logic::PlayGuide {

bool BuildToDo::Matches(const Artifact& artifact) const {
    return _id.empty() || Strings::EqualsIgnoreCase(_id, artifact.BlueprintId);
}

void BuildToDo::OnAddItem() {
    BuildSystem::Instance()->BuildFinished.Add(this, &BuildToDo::OnBuildFinished);
    if (!ArtifactManager::HasInstance()) return;
    ArtifactManager::Instance()->Added.Add(this, &BuildToDo::OnAdded);
    for (Artifact* artifact : ArtifactManager::Instance()->GetArtifacts()) OnAdded(artifact);
}

void BuildToDo::OnRemoveItem() {
    if (BuildSystem::HasInstance()) BuildSystem::Instance()->BuildFinished.Remove(this, &BuildToDo::OnBuildFinished);
    if (ArtifactManager::HasInstance()) ArtifactManager::Instance()->Added.Remove(this, &BuildToDo::OnAdded);
}

void BuildToDo::OnBuildFinished(Artifact* artifact) {
    if (artifact && Matches(*artifact)) CallComplete();
}

void BuildToDo::OnAdded(Artifact* artifact) {
    if (artifact && Matches(*artifact) && artifact->FounderId == GameManager::PlayerId && artifact->BuildCompleted())
        CallComplete();
}

Shared::System::Interaction DoInteractionToDo::ParseCode(std::string_view name) {
    using Shared::System::Interaction;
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

} // namespace Tarvish::Logic::PlayGuide
