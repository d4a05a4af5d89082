/*
 * Keeps the last season table received, answers lookups and period questions from it, and plans a
 * follow-up fetch. The welcome and the reply to a fetch both pass through OnSeasons, which
 * replaces the table and sets the fetch time; OnUpdate sends the request once that time is
 * reached. Server time decides a season's status, while the engine clock decides when to fetch.
 */
#include "logic/season/SeasonSystem.h"

#include "app/GameManager.h"
#include "core/time/Times.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "net/Connections.h"
#include "net/messages/session/Session.h"

#include <algorithm>
#include <limits>

namespace Tarvish::Logic {

DEFINE_COMPONENT(SeasonSystem);

void SeasonSystem::OnStart() {
    if (GameManager::HasInstance()) GameManager::Instance()->WelcomeReceived.Add(this, &SeasonSystem::OnWelcome);
}

void SeasonSystem::OnWelcome(const Messages::Welcome& welcome) {
    OnSeasons(welcome.Seasons._Seasons);
}

void SeasonSystem::OnSeasons(const std::vector<Messages::Season>& seasons) {
    _seasons = seasons;
    const double now = Connections::Frontend().GetPredictedServerTime();
    double nextEnd = std::numeric_limits<double>::infinity();
    for (const auto& season : _seasons) {
        if (season.Until > now) nextEnd = std::min(nextEnd, season.Until);
    }
    // Only ends still ahead count: with ends at 50, 200 and 900 and now at 100, nextEnd is 200.
    // When none is left it stays infinite, and 0 plans nothing.
    _seasonsValidAt = std::isinf(nextEnd) ? 0 : Times::UnixTimeToOmrekTime(nextEnd) + Random::Value() * MaxRefreshDelay;
    Initialized = true;
    SeasonUpdated.Raise();
}

void SeasonSystem::OnUpdate() {
    if (_seasonsValidAt <= 0 || Time::Now() < _seasonsValidAt) return;
    // Cleared before sending, so that later updates do not repeat the request.
    _seasonsValidAt = 0;
    Connections::Frontend()
        .Send(Messages::GetSeasons{})
        .On<Messages::Seasons>(this, [this](const Messages::Seasons& seasons) { OnSeasons(seasons._Seasons); });
}

const Messages::Season* SeasonSystem::GetSeason(const std::string& id) const {
    if (id.empty()) return nullptr;
    const auto found = std::ranges::find(_seasons, id, &Messages::Season::Id);
    return found == _seasons.end() ? nullptr : &*found;
}

SeasonSystem::Period SeasonSystem::GetSeasonStatus(const std::string& id) const {
    const auto* season = GetSeason(id);
    if (!season) return Period::Invalid;
    const double now = Connections::Frontend().GetPredictedServerTime();
    if (now < season->Since) return Period::Before;
    return now >= season->Until ? Period::After : Period::During;
}

} // namespace Tarvish::Logic
