/*
 * Keeps a local copy of the server's farming entries. Once the game is ready, an online session
 * fetches the full list, and progress records then replace single entries and raise the update
 * event. Until that list arrives the dictionary is unset, which lookups report as null.
 */
#include "logic/encyclopedia/FarmingEncyclopediaSystem.h"

#include "app/GameManager.h"
#include "net/Connections.h"

namespace Tarvish {

DEFINE_COMPONENT(FarmingEncyclopediaSystem);

void FarmingEncyclopediaSystem::OnAwake() {
    Connections::Frontend().On<Messages::FarmingEncyclopediaProgress>(this, &FarmingEncyclopediaSystem::OnProgress);
    GameManager::Instance()->AddOnReady(this, &FarmingEncyclopediaSystem::Fetch);
}

void FarmingEncyclopediaSystem::Fetch() {
    // Only the online service keeps the encyclopedia; the island's own server does not know it.
    if (GameManager::ClusterMode != ClusterMode::Online) return;
    // The answer replaces the whole dictionary without raising FarmingDataUpdated.
    Connections::Frontend()
        .Send(Messages::GetEncyclopedia{.EncyclopediaCategory = Shared::Encyclopedia::EncyclopediaType::Farming})
        .On<Messages::FarmingEncyclopedia>(this, [this](const Messages::FarmingEncyclopedia& answer) {
            _farmingEncyclopediaDictionary = answer.Data;
        });
}

void FarmingEncyclopediaSystem::OnProgress(const Messages::FarmingEncyclopediaProgress& progress) {
    // Progress that comes before the full list is dropped; storing it would make a single entry
    // pass for the loaded list.
    if (!_farmingEncyclopediaDictionary || progress.SeedPrototypeId.empty()) return;
    // Copied, because the pointer leads into the entry that the next assignment overwrites.
    std::optional<Data> previous;
    if (const Data* entry = GetFarmingEncyclopediaData(progress.SeedPrototypeId)) previous = *entry;
    (*_farmingEncyclopediaDictionary)[progress.SeedPrototypeId] = progress.Data;
    FarmingDataUpdated.Raise(progress.SeedPrototypeId, previous, progress.Data);
}

const FarmingEncyclopediaSystem::Data*
FarmingEncyclopediaSystem::GetFarmingEncyclopediaData(const std::string& key) const {
    if (!_farmingEncyclopediaDictionary || key.empty()) return nullptr;
    const auto found = _farmingEncyclopediaDictionary->find(key);
    return found == _farmingEncyclopediaDictionary->end() ? nullptr : &found->second;
}

// Local entries stay as they are here; they change when the server sends progress or a list.
void FarmingEncyclopediaSystem::ChangeFarmingEncyclopediaMastery(const std::string& key, int level, int mastaryIndex,
                                                                 bool isSelect) {
    Connections::Frontend().Send(Messages::ChangeFarmingEncyclopediaMastery{
        .SeedPrototypeId = key, .TargetLevel = level, .TargetMasteryIndex = mastaryIndex, .IsSelectOrSwap = isSelect});
}

} // namespace Tarvish
