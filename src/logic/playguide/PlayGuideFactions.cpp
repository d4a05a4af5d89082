// The factions that the guide opens: an event may open one as it becomes current, and a player whose earlier
// session missed such an opening has it asked for again once the factions are known. The guide on the player's own
// island waits for them too, since which of its flows begins hangs on one of them.
#include "app/GameManager.h"
#include "logic/explore/Region.h"
#include "logic/factions/FactionSystem.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "net/Connections.h"
#include "net/messages/clan/Factions.h"

#include <utility>

namespace Tarvish::Logic::PlayGuide {

void PlayGuideSystem::RepairActivatedFactions() {
    using Shared::Faction::FactionType;
    FactionSystem& factions = *FactionSystem::Instance();
    if (!factions.IsFactionInitialized()) return;
    if (std::exchange(_checkPersonalNormalFlow, false)) BeginPersonalNormalFlow();
    if (_fixActivatedFactions) return;
    const auto activate = [](FactionType faction) {
        Connections::Frontend().Send(Messages::ActivateFaction{.Faction = faction});
    };
    for (const std::string& name : _completedEvents) {
        const EventPtr event = FindEvent(name);
        if (event && event->ActivateFaction != FactionType::Invalid &&
            !factions.IsFactionEnabled(event->ActivateFaction))
            activate(event->ActivateFaction);
    }
    if (const auto& region = GameManager::Region) {
        if (region->IsAfterSafeHouse() && !factions.IsFactionEnabled(FactionType::TheFirm))
            activate(FactionType::TheFirm);
        if (region->IsAfterRural() && !factions.IsFactionEnabled(FactionType::Lama)) activate(FactionType::Lama);
    }
    activate(FactionType::SubStory);
    _fixActivatedFactions = true;
}

void PlayGuideSystem::BeginPersonalNormalFlow() {
    const bool metLama = FactionSystem::Instance()->IsFactionEnabled(Shared::Faction::FactionType::Lama);
    if (metLama && !IsFlowProgressed(NewUserFlow))
        BeginFlow(std::string(ExistingUserFlow), true);
    else if (!IsFlowProgressed(ExistingUserFlow))
        BeginFlow(std::string(NewUserFlow), true);
}

} // namespace Tarvish::Logic::PlayGuide
