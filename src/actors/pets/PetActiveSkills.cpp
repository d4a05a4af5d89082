// The special actions of the local player's pet: using one, and offering those that fit the moment as actions
// without a target.
#include "actors/ObjectIdentifier.h"
#include "actors/pets/PetAI.h"
#include "actors/pets/PetManager.h"
#include "actors/pets/PetSkillStates.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/modular/ModularArtifact.h"
#include "actors/vehicles/Driver.h"
#include "actors/vehicles/VehiclePet.h"
#include "data/pets/PetSkills.h"
#include "logic/combat/CombatSystem.h"
#include "logic/interaction/InteractionMenuData.h"
#include "logic/items/ItemIcon.h"
#include "net/Connections.h"
#include "net/Packet.h"
#include "net/messages/pets/PetCare.h"
#include "ui/toolkit/text/PresetColor.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"

namespace Tarvish {

using Context = Shared::Pet::SkillContext;

// Marks the skill as reserved before the server has answered, and takes that back if the reply is
// a refusal. The id is captured by value because the reply comes after this call has returned.
void PetManager::UsePetActiveSkill(const std::string& skillId) {
    _skillStates->Reserved(skillId);
    Connections::Frontend()
        .Send(Messages::UsePetActiveSkill{skillId})
        .All(this, [this, skillId](const Network::Packet& reply) {
            if (!Network::Packet::IsSuccess(reply)) _skillStates->Canceled(skillId);
        });
}

// Builds a set of flags. Battle or Idle is the base, and the rest are added to it: a player who
// fights on a swimming mount gets Battle, Riding and Swimming together. Without a local player the
// base is all there is.
Context PetManager::GetCurrentSkillContext() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    Context context = CombatSystem::IsInCombat() ? Context::Battle : Context::Idle;
    if (!player) return context;
    if (player->Driver && player->Driver->IsRiding()) context |= Context::Riding;
    const auto depth = player->WaterDepthLevel.Value();
    if (depth == TerrainWater::WaterDepthLevel::Swim || depth == TerrainWater::WaterDepthLevel::Deep)
        context |= Context::Swimming;
    if (!player->IsAlive()) context |= Context::Dead;
    const TileObject* tile =
        TerrainBase::HasInstance() ? TerrainBase::Instance()->GetTileObject(player->CurrentTile()) : nullptr;
    const Artifact* structure = tile ? tile->GetArtifact() : nullptr;
    if (structure && structure->GetArtifactComponent<ModularArtifact>()) context |= Context::InsideBuilding;
    return context;
}

void PetManager::ContextActionFinder(std::vector<InteractionMenuData>& result) {
    AddPetContextAction(GetPet(_playerPetId), result);
    // The pet offers getting on and off it.
    if (const PetAI* pet = GetPetObject(_playerPetId); pet && pet->Vehicle())
        pet->Vehicle()->ContextActionFinder(result);
}

// Adds one entry for each skill that fits, in the order of the pet's record; without a pet or
// skills the list stays as it came.
void PetManager::AddPetContextAction(const std::optional<Messages::Pet>& pet,
                                     std::vector<InteractionMenuData>& result) {
    if (!pet || pet->Statistics.AvailableActiveSkill.empty()) return;
    const Context context = GetCurrentSkillContext();
    for (const auto& available : pet->Statistics.AvailableActiveSkill) {
        const auto* skill = Yaml::PetActiveSkills::Get(available.SkillId, available.Rank);
        // One shared flag is enough: a skill for Battle and Riding is offered to an idle rider
        // too, because Riding matches. A skill that the table lacks at this rank is passed over.
        if (!skill || (static_cast<int>(skill->Context()) & static_cast<int>(context)) == 0) continue;
        InteractionMenuData& entry = result.emplace_back(InteractionData::Interaction::PetActiveSkill);
        // The handler for PetActiveSkill reads this id back from the chosen menu entry and hands
        // it to UsePetActiveSkill.
        entry.Id = available.SkillId;
        entry.SetName(skill->Name.ToString());
        entry.SetIcon(ItemIcon{skill->Icon, "", {}});
        entry.SetColor(PresetColor::UIPet);
    }
}

} // namespace Tarvish
