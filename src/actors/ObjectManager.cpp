/*
 * Listens on the frontend connection for records about entities and passes them on by entity id.
 * Movement and disappearance records are offered to one manager after another until one claims
 * them. Gauges, an animal's status, death and revival are instead put off until a server clock
 * reaches the record's time, so that they match what is on screen. The static lookups ask the
 * managers in a fixed order and give null when none knows the id.
 */
#include "actors/ObjectManager.h"

#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalManager.h"
#include "actors/model/BoneLookAtTarget.h"
#include "actors/pets/PetAI.h"
#include "actors/pets/PetManager.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/vehicles/VehicleBase.h"
#include "actors/vehicles/VehiclePet.h"
#include "app/GameManager.h"
#include "core/collections/Collections.h"
#include "core/scene/QUtility.h"
#include "data/pets/Animals.h"
#include "data/player/PlayerEntities.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/RecipeContainer.h"
#include "logic/crafting/RecipeSystem.h"
#include "net/Connections.h"
#include "net/messages/combat/Combat.h"
#include "net/messages/players/Revival.h"
#include "net/messages/session/Developer.h"
#include "render/particles/ParticleManager.h"

namespace Tarvish {
namespace {

using Network::PacketHeader;

// Both ends of the player range count as players, so animals start just above it: 2000 is still a
// player type, 2001 is the first animal type and 3000 the last.
constexpr int FirstPlayerType = 1000, LastPlayerType = 2000, LastAnimalType = 3000;
constexpr float DefaultBoundRadius = 1;

} // namespace

DEFINE_COMPONENT(ObjectManager);

void ObjectManager::OnStart() {
    Network::Connection& frontend = Connections::Frontend();
    // A manager that returns true has claimed the record, which ends the chain. Pets come last, so
    // their result is not needed.
    frontend.On<Messages::Move>(this, [](const Messages::Move& move) {
        if (PlayerManager::Instance()->HandleMoveMsg(move)) return;
        if (AnimalManager::HasInstance() && AnimalManager::Instance()->HandleMoveMsg(move)) return;
        if (PetManager::HasInstance()) PetManager::Instance()->HandleMoveMsg(move);
    });
    frontend.On<Messages::DisappearEntity>(this, [](const Messages::DisappearEntity& record) {
        if (PlayerManager::Instance()->HandleDisappearMsg(record.EntityId)) return;
        if (AnimalManager::HasInstance() && AnimalManager::Instance()->HandleDisappearMsg(record)) return;
        ArtifactManager::Instance()->HandleDisappearMsg(record.EntityId);
    });
    frontend.On<Messages::DisappearEntities>(this, [](const Messages::DisappearEntities& record) {
        ArtifactManager::Instance()->HandleDisappearEntitiesMsg(record.EntityIds);
    });
    RegisterSurvivalHandlers();
    frontend.On<Messages::BattleLog>(this, [] {});
    frontend.On<Messages::LivingLog>(this, [] {});
    frontend.On<Messages::CombatInteraction>(this, &ObjectManager::OnCombatInteraction);
    frontend.RegisterRelayHandler<Messages::ParticleEffect>(this, &ObjectManager::OnParticleEffect);
    // Revival and death share one path and differ only in the flag. Both carry their own server
    // time in the record, so the packet header is not needed here.
    frontend.On<Messages::EntityRevived>(
        this, [this](const Messages::EntityRevived& record) { SetEntityAlive(record.At, record.EntityId, true); });
    frontend.On<Messages::EntityDied>(
        this, [this](const Messages::EntityDied& record) { SetEntityAlive(record.At, record.EntityId, false); });
}

void ObjectManager::RegisterSurvivalHandlers() {
    Network::Connection& frontend = Connections::Frontend();
    // The record is captured by value, because the inner function runs after a delay, when the
    // reference given to this handler may no longer hold. A record without a life gauge sets a
    // default one.
    frontend.On<Messages::Survival>(this, [this](const Messages::Survival& survival, const PacketHeader& header) {
        ApplyAt(header.Time, survival.EntityId, [survival](CharacterBehavior& character) {
            character.SetSurvivalGauge(survival.Life.value_or(Gauge()), survival.Gauges);
        });
    });
    frontend.On<Messages::SurvivalUpdated>(
        this, [this](const Messages::SurvivalUpdated& update, const PacketHeader& header) {
            ApplyAt(header.Time, update.EntityId,
                    [update](CharacterBehavior& character) { character.UpdateSurvivalGauges(update); });
        });
}

// When the buffered clock gets there, so that it goes with what the character is seen to do.
void ObjectManager::ApplyAt(double serverTime, const std::string& entityId,
                            std::function<void(CharacterBehavior&)> apply) {
    // The character is looked up on arrival, not when the wait ends: a record for an id that is
    // unknown now is dropped, even if its character appears a moment later.
    const Ref<CharacterBehavior> character = FindCharacter(entityId);
    if (!character) return;
    // Tested a second time because the character may have gone during the wait.
    const auto applyIfStillThere = [character, apply = std::move(apply)] {
        if (character) apply(*character);
    };
    // A record that is already late is applied with no wait: time 105.0 against a clock of 104.8
    // waits 0.2 seconds, while 104.0 gives 0 instead of -0.8. The subtraction is done in double
    // and only the small difference becomes a float, which could not hold a large server time
    // finely enough.
    const double wait = std::max(serverTime - Connections::Frontend().GetBufferedServerTime(), 0.0);
    QUtility::DelayedCall(this, applyIfStillThere, static_cast<float>(wait));
}

void ObjectManager::SetEntityAlive(double at, const std::string& entityId, bool alive) {
    const Network::Connection& frontend = Connections::Frontend();
    // The local player is shown ahead of the buffered clock that the others follow, so its own
    // death or revival is timed by the predicted clock.
    const double now =
        entityId == GameManager::PlayerId ? frontend.GetPredictedServerTime() : frontend.GetBufferedServerTime();
    // Unlike ApplyAt, this keeps only the id and searches when the delay ends, so an entity that
    // appears in the meantime is still reached and one that has left is passed over. A structure
    // reacts to death alone; a revival does nothing to it.
    const auto apply = [entityId, alive] {
        if (CharacterBehavior* character = FindCharacter(entityId)) return character->SetAlive(alive);
        if (Artifact* artifact = FindArtifact(entityId); artifact && !alive) artifact->SetDestroyed();
    };
    QUtility::DelayedCall(this, apply, static_cast<float>(at - now));
}

void ObjectManager::OnCombatInteraction(const Messages::CombatInteraction& interaction, const PacketHeader& header) {
    // Any entity with a head that can turn may be the looker, so this comes before the part that
    // is for animals only. A target that cannot be found is handed on as null.
    if (interaction.Details.contains("look_at")) {
        const Node* looker = FindObject(interaction.EntityId);
        if (auto* head = looker ? looker->Get<BoneLookAtTarget>() : nullptr)
            head->SetLookTarget(FindObject(interaction.TargetId), true);
    }
    AnimalBehavior* animal =
        AnimalManager::HasInstance() ? AnimalManager::Instance()->GetAnimal(interaction.EntityId) : nullptr;
    if (!animal) return;
    if (const auto* status = Collections::TryGet(interaction.Details, std::string("status"))) {
        // A status aimed at somebody else is not shown to this player. With another player's id as
        // target the animal gets Invalid; with an empty target or the local player's id it gets
        // the status sent.
        const bool isAboutOther = !interaction.TargetId.empty() && interaction.TargetId != GameManager::PlayerId;
        const auto value =
            isAboutOther ? AnimalBehavior::AnimalStatus::Invalid : static_cast<AnimalBehavior::AnimalStatus>(*status);
        // The status waits for the buffered clock, whereas the attack notice below goes out at
        // once with its own time. ApplyAt hands over the base type, hence the cast back to an
        // animal.
        ApplyAt(header.Time, interaction.EntityId, [value](CharacterBehavior& character) {
            if (auto* body = dynamic_cast<AnimalBehavior*>(&character)) body->Status = value;
        });
    }
    // Sent in thousandths of a second: 12500 becomes 12.5. The cast comes before the division so
    // that the fraction is kept.
    if (const auto* attackAt = Collections::TryGet(interaction.Details, std::string("notice_attack")))
        animal->AttackNotice(static_cast<double>(*attackAt) / 1000);
}

void ObjectManager::OnParticleEffect(const Messages::ParticleEffect& effect) {
    Node* object = FindObject(effect.EntityId);
    if (!object) return;
    const auto* player = object->Get<PlayerBehavior>();
    // A player who is not visible gives off no effect, which would otherwise show where they
    // stand. Anything that is not a player passes without this test.
    if (!player || player->GetVisible()) ParticleManager::Emit(object, effect.Path, effect.Bone, effect.Follow);
}

// Emits nothing locally; it sends the same kind of record that OnParticleEffect takes in.
void ObjectManager::PlayParticle(std::string entityId, std::string path, std::string bone, bool follow) {
    Connections::Frontend().Send(
        Messages::ParticleEffect{std::move(entityId), std::move(path), std::move(bone), follow});
}

CharacterBehavior* ObjectManager::FindCharacter(const std::string& entityId) {
    // Without a player manager the search ends here, for animals and pets as well.
    if (entityId.empty() || !PlayerManager::HasInstance()) return nullptr;
    if (CharacterBehavior* player = PlayerManager::Instance()->GetPlayerIncludeLocalPlayer(entityId)) return player;
    if (AnimalBehavior* animal =
            AnimalManager::HasInstance() ? AnimalManager::Instance()->GetAnimal(entityId) : nullptr)
        return animal;
    const PetAI* pet = PetManager::HasInstance() ? PetManager::Instance()->GetPetObject(entityId) : nullptr;
    // A pet is represented by the body its AI drives, and this is null while the AI has none.
    return pet ? pet->TargetAnimal : nullptr;
}

Artifact* ObjectManager::FindArtifact(const std::string& entityId) {
    if (entityId.empty() || !ArtifactManager::HasInstance()) return nullptr;
    return ArtifactManager::Instance()->Find(entityId);
}

VehicleBase* ObjectManager::FindVehicle(const std::string& entityId) {
    // A structure with this id settles the answer: if it holds no vehicle the result is null, and
    // the pets are not asked.
    if (const Artifact* artifact = FindArtifact(entityId)) return artifact->GetNode()->GetInChildren<VehicleBase>();
    const PetAI* pet = PetManager::HasInstance() ? PetManager::Instance()->GetPetObject(entityId) : nullptr;
    return pet ? pet->Vehicle() : nullptr;
}

Node* ObjectManager::FindObject(const std::string& entityId) {
    if (const CharacterBehavior* character = FindCharacter(entityId)) return character->GetNode();
    const Artifact* artifact = FindArtifact(entityId);
    return artifact ? artifact->GetNode() : nullptr;
}

float ObjectManager::GetBoundRadius(int entityType) {
    if (entityType >= FirstPlayerType && entityType <= LastPlayerType)
        return Yaml::PlayerEntities::Instance()->player.bound_radius;
    const bool isAnimal = entityType > LastPlayerType && entityType <= LastAnimalType;
    // An animal type with no row in the table falls through to the default, so 2500 without a row
    // gives 1, as does 5000, which lies in none of the ranges.
    if (const auto* animal = isAnimal ? Yaml::AnimalYaml::Get(entityType) : nullptr) return animal->BoundRadius;
    constexpr int FirstBlueprintType = 6000, LastBlueprintType = 10000;
    // Blueprint radii can be read only once the recipe system exists; until then these types also
    // get the default.
    if (entityType >= FirstBlueprintType && entityType <= LastBlueprintType && RecipeSystem::HasInstance()) {
        if (const auto* blueprint = RecipeSystem::Instance()->RecipeContainer().GetBlueprintOfEntityType(entityType))
            return blueprint->BoundRadius;
    }
    return DefaultBoundRadius;
}

} // namespace Tarvish
