// Resuscitation: the rescuer walks to a downed player and plays the chest compressions, every client shows who lies
// under resuscitation from the relayed states, and the downed player is offered to get up.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Event.h"
#include "engine/math/Vector.h"

#include <map>
#include <string>

namespace Tarvish {

namespace Messages {
struct PlayerCPR;
struct ResurrectionReady;
} // namespace Messages

class PlayerBehavior;

class CPRSystem : public GameSystem<CPRSystem> {
    COMPONENT(CPRSystem, GameSystem)

public:
    static constexpr float NotifySeconds = 1.8f;

    /// The local player begins the mini game.
    Event<> CPRStarted;
    /// The local player's resuscitation is broken off.
    Event<> CPRInterrupted;

    /// Begins walking to a downed player.
    void ReadyCPR(PlayerBehavior& target);
    /// Ends the mini game with its score.
    void CPRResult(float score);
    static void ConfirmResurrection(const std::string& helperEntityId);
    PlayerBehavior* Target() const { return _target.Get(); }

private:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnMainSceneLoaded();
    void OnRelayed(const Messages::PlayerCPR& state);
    void OnResurrectionReady(const Messages::ResurrectionReady& ready);
    void Arrived();
    void Interrupt(bool refreshMotion);
    void SendState(const std::string& targetId, const std::string& state);
    void OnPlayerDisappeared(PlayerBehavior* gone);
    static void EndResuscitation(PlayerBehavior& body);

    Ref<PlayerBehavior> _target;
    /// The rescuer of each body under resuscitation, by the body's id.
    std::map<std::string, std::string> _rescuers;
    Vector3 _position{};
};

} // namespace Tarvish
