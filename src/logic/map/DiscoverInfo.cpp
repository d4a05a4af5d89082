/*
 * Looks for animal kinds near the player that are not yet discovered and reports them to the
 * server. Set loads the server's record, Process paces the search, and a successful report ends in
 * a reward alarm. The set of discovered types also holds kinds whose report is still unanswered.
 */
#include "logic/map/DiscoverInfo.h"

#include "actors/ObjectIdentifier.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalManager.h"
#include "actors/animals/HumanBehavior.h"
#include "actors/pets/PetAI.h"
#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "data/pets/Animals.h"
#include "engine/base/Time.h"
#include "logic/map/MapSystem.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Tarvish::Logic::Map {

// The set is rebuilt from the record, so kinds added by the search since the last call stay only
// if the record has them as discovered.
void DiscoverInfo::Set(const Messages::DiscoveryInfo& info) {
    _info = info;
    _discoveredEntityTypes.clear();
    for (const auto& [type, discovered] : info.AnimalTypes)
        if (discovered) _discoveredEntityTypes.insert(type);
}

// Reads the record, not the set. An empty record gives false, so nothing is searched before the
// first Set with kinds in it.
bool DiscoverInfo::HasUndiscovered() const {
    return std::ranges::any_of(_info.AnimalTypes, [](const auto& pair) { return !pair.second; });
}

void DiscoverInfo::Process() {
    const float now = static_cast<float>(Time::Now());
    if (now < _refreshAt) return;
    // Counted from the moment of this search: one at 10.0 blocks until 11.0, and if the next frame
    // after that comes at 11.2, the following search waits until 12.2.
    _refreshAt = now + 1;
    SearchNearAnimals();
}

void DiscoverInfo::SearchNearAnimals() {
    if (!HasUndiscovered() || !AnimalManager::HasInstance() || !MapSystem::HasInstance()) return;
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player) return;
    const Vector3 here = player->CurrentPosition();
    for (const auto& [id, animal] : AnimalManager::Instance()->Animals()) {
        // Pets are left out even though they carry the creature tag, as are empty entries.
        if (!animal || animal->GetNode()->Tag != ObjectIdentifier::CreatureTag || animal->GetNode()->Get<PetAI>())
            continue;
        if (glm::length(animal->CurrentPosition() - here) > DiscoverForAnimal) continue;
        const auto type = static_cast<uint16_t>(animal->EntityTypeId);
        // The type is entered before the server answers. Otherwise a second animal of the kind, or
        // the next second's search, would send the same report again.
        if (!_discoveredEntityTypes.insert(type).second) continue;
        // A person of the island is announced as an enemy found, not as an animal.
        const bool isHuman = dynamic_cast<const HumanBehavior*>(animal.Get()) != nullptr;
        // The map system serves as the callback's owner; it also holds this object through its
        // Discover member.
        MapSystem::DiscoverAnimalType(id, {MapSystem::Instance().Get(), [this, type, isHuman](bool reported) {
                                               if (!reported) {
                                                   // Taking the type out again lets a later search
                                                   // report it anew.
                                                   _discoveredEntityTypes.erase(type);
                                                   return;
                                               }
                                               ShowDiscovered(type, isHuman);
                                           }});
    }
}

void DiscoverInfo::ShowDiscovered(uint16_t entityType, bool isHuman) {
    using L10N::T::_;
    AlarmGroup* alarms = UIManager::Alarm();
    if (!alarms) return;
    AlarmRewardArgs args{.Main = Yaml::AnimalYaml::GetName(entityType),
                         .Sub = isHuman ? _("새로운 적 발견") : _("새로운 동물 발견")};
    args.Icon.Main = Yaml::AnimalYaml::GetPortrait(entityType);
    alarms->RewardAlarm(std::move(args), RewardEffectType::AnimalDiscovered);
}

} // namespace Tarvish::Logic::Map
