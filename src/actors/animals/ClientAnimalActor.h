// Drives an animal that only this client knows, such as one grazing among the island's landmarks: it idles with
// weighted random motions and now and then wanders around its home. Its walks are ordinary timed paths, played by the
// body as the server's would be.
#pragma once

#include "core/maths/WeightedCandidate.h"
#include "engine/reflect/Fields.h"
#include "engine/scene/Component.h"
#include "net/messages/players/Movement.h"

namespace Tarvish {

class AnimalBehavior;
class AnimationPlayer;

class ClientAnimalActor : public Component {
    COMPONENT(ClientAnimalActor, Component)

public:
    struct MotionCandidate : WeightedCandidate {
        std::string Name;
        /// Above 0: loop the motion this long; otherwise play it once.
        float Time = 0;
        FIELDS(Weight, Name, Time)
    };

    /// Paths longer than this end short of their target.
    static constexpr std::size_t MostPathPoints = 101;

    bool HasBasePosition = false;
    Vector3 BasePosition;
    float BaseYaw = 0;

    /// Walks through the client positions in turn; nothing for none.
    void MoveTo(std::span<const Vector3> positions);
    /// Fades away and does nothing more.
    void Suicide();
    bool HasMovingPath() const;

    /// A path from a world position to another, turning on the way: it arcs round at a fifth of its speed, then
    /// straightens out and takes the last leg in a line. It stops short where it cannot turn in time.
    std::vector<Messages::Location> MakePath(Vector3 begin, Vector3 end, float beginYaw, double beginTime) const;
    /// Ends a wander's path before its first step that meets a wall, a fence or anything else solid, so that an
    /// animal keeps out of houses and pens. `height` is where the body stands.
    static void StopShortOfObstacles(std::vector<Messages::Location>& path, float height);

private:
    void OnAwake() override;
    void OnUpdate() override;

    void ChooseAction();
    void Wander();
    void InitializeBasePosition();
    Messages::Movement MakeMovement(std::vector<Messages::Location> path) const;
    double ServerTime() const;

    std::vector<MotionCandidate> _motionList;
    float _wanderRadius = 500;
    std::string _movingMotion;
    float _movingSpeed = 100;
    float _rotateSpeed = 100;

    Ref<AnimalBehavior> _animalBehavior;
    double _nextActionTime = 0;
    Ref<AnimationPlayer> _anim;
};

} // namespace Tarvish
