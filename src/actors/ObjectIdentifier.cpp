#include "actors/ObjectIdentifier.h"
#include "logic/clan/ClanSystem.h"
#include "logic/party/PartySystem.h"

#include "actors/ImmovableBase.h"
#include "actors/SelectableObject.h"
#include "actors/ai/GrazingPetAI.h"
#include "actors/pets/PetAI.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "logic/combat/CombatSystem.h"

namespace Tarvish::ObjectIdentifier {
namespace {

template <class T>
const T* PartOf(const Node* object) {
    return object ? object->Get<T>() : nullptr;
}

} // namespace

bool IsPet(const Node* object) {
    return PartOf<PetAI>(object) || PartOf<GrazingPetAI>(object);
}

bool IsTargetableEnemy(const Node* object, bool includePets) {
    const auto* character = PartOf<CharacterBehavior>(object);
    return character && object->Tag == CreatureTag && character->IsAlive() && (includePets || !IsPet(object));
}

bool IsTargetablePlayer(const Node* object) {
    const auto* player = PartOf<PlayerBehavior>(object);
    return player && object->Tag == "Player" && !player->IsLocalPlayer() && player->GetVisible();
}

bool IsDeadBody(const Node* object) {
    const auto* character = PartOf<CharacterBehavior>(object);
    return character && !character->IsAlive();
}

bool IsLocalPlayersPet(const Node* object) {
    const auto* pet = PartOf<PetAI>(object);
    return pet && pet->IsLocalPlayersPet();
}

bool IsAlly(const Node* object) {
    if (GameManager::IsPrologueMode) return false;
    const auto* pet = PartOf<PetAI>(object);
    const auto* player = PartOf<PlayerBehavior>(object);
    if (!pet && !player) return false;
    // Where players may not fight each other, every player and every pet is on our side, also a pet whose master is
    // out of sight or that waits in a cage.
    if (!CombatSystem::IsPvPEnabled()) return true;
    // Where they may, only those who side with the local player are allies, and a pet counts as its master does.
    if (pet) return pet->Master && IsAlly(pet->Master->Get<PlayerBehavior>());
    return IsAlly(player);
}

bool IsAlly(const PlayerBehavior* player) {
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    if (!player || !local) return false;
    if (ClanSystem::HasInstance() && ClanSystem::IsMyClanOrAlliance(*player)) return true;
    if (PartySystem::HasInstance() && PartySystem::Instance()->IsInParty(player->EntityId)) return true;
    return player == local || (player->HasClan() && local->HasClan() && player->ClanId() == local->ClanId());
}

std::string GetEntityId(const Node* object) {
    if (const auto* immovable = PartOf<ImmovableBase>(object)) return immovable->EntityId;
    if (const auto* selectable = PartOf<SelectableObject>(object)) return selectable->EntityId;
    const auto* character = PartOf<CharacterBehavior>(object);
    return character ? character->EntityId : "";
}

int GetEntityType(const Node* object) {
    if (const auto* immovable = PartOf<ImmovableBase>(object)) return immovable->EntityType;
    const auto* character = PartOf<CharacterBehavior>(object);
    return character ? character->EntityTypeId : 0;
}

} // namespace Tarvish::ObjectIdentifier
