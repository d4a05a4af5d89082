// Finds any entity by its id, and routes the records that may be about an entity of any kind to its own manager.
#pragma once

#include "core/scene/Singleton.h"

#include <string>

namespace Tarvish {

namespace Network {
struct PacketHeader;
}

namespace Messages {
struct CombatInteraction;
struct ParticleEffect;
} // namespace Messages

class Artifact;
class CharacterBehavior;
class VehicleBase;

class ObjectManager : public Singleton<ObjectManager> {
    COMPONENT(ObjectManager, Singleton)

public:
    // Null for none.
    /// A player, an animal or a pet.
    static CharacterBehavior* FindCharacter(const std::string& entityId);
    /// The node of a character or a structure.
    static Node* FindObject(const std::string& entityId);
    static Artifact* FindArtifact(const std::string& entityId);
    /// A structure's vehicle, or a pet's; null for none.
    static VehicleBase* FindVehicle(const std::string& entityId);

    /// 1 for a type that the tables do not know.
    static float GetBoundRadius(int entityType);
    /// Asks the server to show everyone an effect on the entity. The bone may be empty.
    static void PlayParticle(std::string entityId, std::string path, std::string bone, bool follow);
    /// Takes effect when the entity's own clock reaches the server time `at`.
    void SetEntityAlive(double at, const std::string& entityId, bool alive);

private:
    void OnStart() override;
    void RegisterSurvivalHandlers();
    void ApplyAt(double serverTime, const std::string& entityId, std::function<void(CharacterBehavior&)> apply);
    void OnCombatInteraction(const Messages::CombatInteraction& interaction, const Network::PacketHeader& header);
    void OnParticleEffect(const Messages::ParticleEffect& effect);
};

} // namespace Tarvish
