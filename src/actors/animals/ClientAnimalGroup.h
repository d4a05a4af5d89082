// Releases a herd that only this client knows: animals appear at timed spawn points, run through the waypoints,
// each a little apart, and fade away at the end of the route.
#pragma once

#include "audio/SoundTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Tarvish {

class ClientAnimalActor;
class Prefab;

class ClientAnimalGroup : public Component {
    COMPONENT(ClientAnimalGroup, Component)

public:
    struct SpawnInfo {
        Ref<Node> Transform;
        /// Seconds after Play.
        float SpawnTime = 0;
        FIELDS(Transform, SpawnTime)
    };

    /// Starts the herd; only the first call does.
    void Play();
    bool IsPlayed() const { return _isPlayed; }
    /// The animals still on their route.
    const std::vector<Ref<ClientAnimalActor>>& Animals() const { return _animals; }
    bool HasSpawnsLeft() const { return !_spawnList.empty(); }

    /// A horizontal offset within the range, denser toward the middle.
    static Vector3 RandomRange(float range);

private:
    void OnAwake() override;
    void OnUpdate() override;
    Routine Spawn();
    void SpawnAnimal(const SpawnInfo& spawn);

    std::string _spawnPrefabName;
    std::vector<SpawnInfo> _spawnList;
    std::vector<Ref<Node>> _moveList;
    float _moveRandomRadius = 0;
    SoundEventType _spawnSound;
    /// The herd sets off once the local player comes this near; 0 leaves it to whoever calls Play.
    float _playWithin = 0;

    double _spawnBeginTime = 0;
    std::shared_ptr<Prefab> _cachedPrefab;
    bool _isPlayed = false;
    std::vector<Ref<ClientAnimalActor>> _animals;
};

} // namespace Tarvish
