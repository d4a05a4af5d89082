// The kinds that watch what the player builds and does with the world: a finished structure, an interaction.
#pragma once

#include "core/shared/System.h"
#include "logic/playguide/ToDoBase.h"

#include <string>

namespace Tarvish {
class Artifact;
}

namespace Tarvish::Logic::PlayGuide {

/// Completes when the player has built a structure of the blueprint, or of any blueprint for an empty id.
class BuildToDo : public ToDoBase {
public:
    explicit BuildToDo(std::string id) : _id(std::move(id)) {}
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    bool Matches(const Artifact& artifact) const;
    void OnBuildFinished(Artifact* artifact);
    void OnAdded(Artifact* artifact);

    std::string _id;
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
