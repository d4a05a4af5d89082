/*
 * Waits for Play, called from outside or by OnUpdate once the local player is near, then lets the
 * Spawn routine release one animal for each list entry when its time comes. An animal gets its
 * whole walk as it appears; OnUpdate then watches it and fades it out once it has no path left.
 * Entries leave the spawn list as they are used, so the list is also the record of what is still
 * to come.
 */
#include "actors/animals/ClientAnimalGroup.h"

#include "actors/animals/ClientAnimalActor.h"
#include "actors/animation/events/AnimationEventController.h"
#include "actors/player/PlayerBehavior.h"
#include "app/assets/Asset.h"
#include "app/assets/AssetBundleManager.h"
#include "audio/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"

#include <numbers>

namespace Tarvish {

DEFINE_COMPONENT(ClientAnimalGroup, _spawnPrefabName, _spawnList, _moveList, _moveRandomRadius, _spawnSound,
                 _playWithin);

// Squaring the share pulls the offsets inward: with a range of 400, a share of 0.5 gives a radius
// of 100, not 200.
Vector3 ClientAnimalGroup::RandomRange(float range) {
    const float angle = 2 * std::numbers::pi_v<float> * Random::Value();
    const float share = Random::Value();
    const float radius = share * share * range;
    return {radius * std::cos(angle), 0, radius * std::sin(angle)};
}

void ClientAnimalGroup::OnAwake() {
    if (!_spawnSound.Path.empty()) SoundManager::PrepareEvent(_spawnSound.Path);
    const auto arrived = [this](std::shared_ptr<Prefab> prefab) {
        if (!prefab) return;
        _cachedPrefab = std::move(prefab);
        if (auto* events = _cachedPrefab->Original()->Get<AnimationEventController>()) events->Load();
    };
    AssetBundleManager::Instance()->RequestAsset<Prefab>(_spawnPrefabName, {this, arrived});
}

void ClientAnimalGroup::Play() {
    if (std::exchange(_isPlayed, true)) return;
    _spawnBeginTime = Time::Now();
    if (!_spawnSound.Path.empty()) SoundManager::PlayEvent(_spawnSound.Path);
    StartRoutine(Spawn());
}

Routine ClientAnimalGroup::Spawn() {
    while (!_spawnList.empty()) {
        const double elapsed = Time::Now() - _spawnBeginTime;
        // Until the prefab has arrived nothing is taken from the list, so entries that fell due
        // meanwhile all appear together in the first pass after it. Counting down lets an entry be
        // erased without shifting those still to be visited.
        for (std::size_t i = _spawnList.size(); _cachedPrefab && i-- > 0;) {
            if (_spawnList[i].SpawnTime > elapsed) continue;
            // A copy, because the erase ends the entry's life before SpawnAnimal reads it.
            const SpawnInfo spawn = _spawnList[i];
            _spawnList.erase(_spawnList.begin() + static_cast<std::ptrdiff_t>(i));
            SpawnAnimal(spawn);
        }
        co_await NextFrame();
    }
}

void ClientAnimalGroup::SpawnAnimal(const SpawnInfo& spawn) {
    Node* animal = _cachedPrefab->Instantiate(GetNode());
    animal->SetActive(true);
    if (spawn.Transform) {
        animal->SetPosition(spawn.Transform->Position());
        animal->SetRotation(spawn.Transform->Rotation());
    }
    auto* actor = animal->Get<ClientAnimalActor>();
    if (!actor) return;
    std::vector<Vector3> waypoints;
    for (const Ref<Node>& waypoint : _moveList) {
        if (waypoint) waypoints.push_back(waypoint->Position() + RandomRange(_moveRandomRadius));
    }
    // The walk starts before the animal is listed, since OnUpdate fades out a listed animal that
    // has no path.
    actor->MoveTo(waypoints);
    _animals.emplace_back(actor);
}

void ClientAnimalGroup::OnUpdate() {
    if (!_isPlayed && _playWithin > 0) {
        const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
        if (player && glm::distance(player->CurrentPosition(), GetNode()->Position()) <= _playWithin) Play();
    }
    for (std::size_t i = _animals.size(); i-- > 0;) {
        ClientAnimalActor* actor = _animals[i].Get();
        if (actor && actor->HasMovingPath()) continue;
        if (actor) actor->Suicide();
        _animals.erase(_animals.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace Tarvish
