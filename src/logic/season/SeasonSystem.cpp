#include "logic/season/SeasonSystem.h"

#include "app/GameManager.h"
#include "net/Connections.h"
#include "net/messages/session/Session.h"

#include <algorithm>

namespace Tarvish::Logic {

DEFINE_COMPONENT(SeasonSystem);

void SeasonSystem::OnAwake() {
    Connections::Frontend().On<Messages::Seasons>(this, [this](const Messages::Seasons& seasons, const auto&) {
        _seasons = seasons._Seasons;
        SeasonUpdated.Raise();
    });
    if (GameManager::HasInstance()) GameManager::Instance()->WelcomeReceived.Add(this, &SeasonSystem::OnWelcome);
}

void SeasonSystem::OnWelcome(const Messages::Welcome& welcome) {
    _seasons = welcome.Seasons._Seasons;
    SeasonUpdated.Raise();
}

const Messages::Season* SeasonSystem::GetSeason(const std::string& id) const {
    if (id.empty()) return nullptr;
    const auto found = std::ranges::find(_seasons, id, &Messages::Season::Id);
    return found == _seasons.end() ? nullptr : &*found;
}

} // namespace Tarvish::Logic
