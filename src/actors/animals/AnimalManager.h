// Keeps every wild animal that the game server shows, by entity id: makes its body from the appear record, hands it
// its moves, fades it out when it goes, and forgets it once its object is destroyed.
#pragma once

#include "core/scene/Singleton.h"
#include "engine/base/Event.h"

#include <map>
#include <string>

namespace Tarvish {

namespace Messages {
struct AppearAnimal;
struct DisappearEntity;
struct Move;
} // namespace Messages

class AnimalBehavior;

class AnimalManager : public Singleton<AnimalManager> {
    COMPONENT(AnimalManager, Singleton)

public:
    static constexpr auto WarpGuardRole = "warp_guard";

    /// Raised with each body made from a record, once it is registered, placed and filled.
    Event<AnimalBehavior*> AnimalAppeared;
    /// Raised with a body whose object is being destroyed.
    Event<AnimalBehavior*> AnimalDisappeared;

    /// Null when unknown, or while its model loads.
    AnimalBehavior* GetAnimal(const std::string& id) const;
    const std::map<std::string, Ref<AnimalBehavior>>& Animals() const { return _animals; }
    /// False when the id has no body yet.
    bool HandleMoveMsg(const Messages::Move& move);
    /// False for an unknown id; a body fades out, a loading one is dropped.
    bool HandleDisappearMsg(const Messages::DisappearEntity& record);
    void MakeAnimalObject(const Messages::AppearAnimal& record);
    /// Registers a body made elsewhere, such as a scripted scene's, until its object is destroyed.
    void ForceAddAnimal(const std::string& id, AnimalBehavior& animal);

private:
    void OnStart() override;
    void OnAppearAnimal(const Messages::AppearAnimal& record);
    void FillAnimal(AnimalBehavior& animal, const Messages::AppearAnimal& record);
    void Watch(const std::string& id, AnimalBehavior& animal);
    void OnCollectiblePermissionChanged(const std::string& entityId, bool permission);
    void Clear();

    /// A null value stands for a model that is loading.
    std::map<std::string, Ref<AnimalBehavior>> _animals;
    /// Which load an entry waits for, so that a dropped and asked-again animal takes only the newest.
    std::map<std::string, int> _loading;
    int _lastLoad = 0;
};

} // namespace Tarvish
