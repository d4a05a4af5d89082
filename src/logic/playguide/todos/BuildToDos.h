// The kinds that watch what the player builds and does with the world: a finished structure, an interaction.
#pragma once

#include "core/shared/System.h"
#include "logic/playguide/ToDoBase.h"

#include <string>

namespace Tarvish {
class Artifact;
}

namespace Tarvish::Logic::PlayGuide {

/// What the blueprint kinds share: the blueprint, or any for an empty id, and a tap that opens it in the selector.
class BlueprintToDo : public ToDoBase {
public:
    bool OnClicked() override;

protected:
    /// `format` names the blueprint as {0}.
    BlueprintToDo(std::string id, std::string_view format);
    bool Matches(const Artifact& artifact) const;
    /// It matches, the local player founded it, and it stands completed.
    bool IsOwnCompleted(const Artifact* artifact) const;

    std::string _id;
};

/// Completes when the player has built a structure of the blueprint, or founded one that stands completed.
class BuildToDo : public BlueprintToDo {
public:
    explicit BuildToDo(std::string id);
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void OnBuildFinished(Artifact* artifact);
    void OnAdded(Artifact* artifact);
};

/// Completes when a site that the local player founded is completed; structures that stand already do not count.
class BuildCompleteToDo : public BlueprintToDo {
public:
    explicit BuildCompleteToDo(std::string id);
    void OnAddItem() override;
    void OnRemoveItem() override;
    bool OnClicked() override { return false; }

private:
    void OnCompleted(Artifact* artifact);
};

/// Completes when a structure of the blueprint that the local player founded is, or becomes, completed.
class CompletedArtifactToDo : public BlueprintToDo {
public:
    explicit CompletedArtifactToDo(std::string id);
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void Test(Artifact* artifact);
};

/// Completes when the player clears away the client's own prop of that entity id.
class DestructPropToDo : public ToDoBase {
public:
    explicit DestructPropToDo(std::string targetId) : _targetId(std::move(targetId)) {}
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void OnDestructed(const std::string& entityId);

    std::string _targetId;
};

/// Completes when the player carries out an interaction of that code.
class DoInteractionToDo : public ToDoBase {
public:
    explicit DoInteractionToDo(Shared::System::Interaction code) : _id(code) {}
    static Shared::System::Interaction ParseCode(std::string_view name);
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void OnExecuted(Shared::System::Interaction code);

    Shared::System::Interaction _id;
};

} // namespace Tarvish::Logic::PlayGuide
