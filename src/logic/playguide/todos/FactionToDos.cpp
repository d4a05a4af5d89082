/*
 * Completes cards from the state and events of FactionSystem. Both kinds look at the present state
 * first and return without subscribing when it already satisfies them; otherwise they wait for an
 * event.
 */
#include "logic/playguide/todos/FactionToDos.h"

#include "logic/factions/FactionSystem.h"
#include "net/messages/clan/Missions.h"
#include "net/messages/clan/SupportRequests.h"

#include <algorithm>

namespace Tarvish::Logic::PlayGuide {

bool MissionStartToDo::IsStarted(const std::string& id) {
    const auto factions = FactionSystem::Instance()->GetFactions();
    // A mission without a start time is passed over, even if its id fits. Ids are compared
    // exactly, and with no factions the result is false.
    return std::ranges::any_of(factions, [&id](const Faction::Faction* faction) {
        const auto& mission = faction->Mission;
        return mission && (id.empty() || mission->Id == id) && mission->StartedAt.has_value();
    });
}

void MissionStartToDo::OnAddItem() {
    if (IsStarted(_id)) return CallComplete();
    auto& factions = *FactionSystem::Instance();
    factions.FactionsUpdated.Add(this, &MissionStartToDo::Test);
    // The answer may come after the card has gone, and still counts.
    factions.CheckSequenceMissionCleared(_id, {this, [this](bool cleared) {
                                                   // A false answer changes nothing: the card goes on
                                                   // waiting for FactionsUpdated.
                                                   if (cleared) CallComplete();
                                               }});
}

void MissionStartToDo::OnRemoveItem() {
    if (FactionSystem::HasInstance()) FactionSystem::Instance()->FactionsUpdated.Remove(this, &MissionStartToDo::Test);
}

// The event does not say what changed, so the factions are searched again at each update.
void MissionStartToDo::Test() {
    if (IsStarted(_id)) CallComplete();
}

void FactionSupportRequestToDo::OnAddItem() {
    auto& factions = *FactionSystem::Instance();
    if (!factions.IsAnySupportRequestAvailable()) return CallComplete();
    factions.SupportRewardsAccepted.Add(this, &FactionSupportRequestToDo::OnAccepted);
}

void FactionSupportRequestToDo::OnRemoveItem() {
    if (FactionSystem::HasInstance())
        FactionSystem::Instance()->SupportRewardsAccepted.Remove(this, &FactionSupportRequestToDo::OnAccepted);
}

} // namespace Tarvish::Logic::PlayGuide
