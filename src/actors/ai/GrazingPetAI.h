// The behaviour of one grazing pet's ghost: it stands about, plays its idle motions and wanders off in random legs,
// sliding along what blocks it and stopping short of water too deep to wade. It has no master and never ends.
#pragma once

#include "actors/ai/StateBasedAI.h"
#include "engine/reflect/Enum.h"
#include "net/messages/pets/Pets.h"

namespace Tarvish {

class AnimalBehavior;

ENUM(GrazingPetState, Invalid = -1, Idle, Roming, Count);

class GrazingPetAI : public StateBasedAI<GrazingPetState> {
    COMPONENT(GrazingPetAI, StateBasedAI)

public:
    using State = GrazingPetState;
    /// Turning speed when the move motion gives none, in degrees a second.
    static constexpr float DefaultRotateSpeed = 300;
    /// A leg ends when sliding leaves less than this share of the step.
    static constexpr float BlockedRatio = 0.7f;

    AnimalBehavior* TargetAnimal = nullptr;
    Messages::Pet Pet;

    /// Its own, or one added to the model; null when the model has no animal body.
    static GrazingPetAI* Attach(Node& model);
    /// Dresses the body for the pet and turns it to the yaw.
    void Init(Messages::Pet pet, float yaw);

    /// The record's rate when positive, else 1.
    float PlaybackRate() const { return Pet.Stat.PlaybackRate > 0 ? Pet.Stat.PlaybackRate : 1; }
    /// Where a move from there by the delta ends after sliding along obstacles.
    static Vector3 ProcessCollisionWithSliding(Vector3 beginPos, Vector3 delta);
    /// Whether a step of that length, asked for that far, goes on.
    static bool IsFreeStep(float moved, float asked) { return moved >= asked * BlockedRatio; }

private:
    State InvalidState() const override { return State::Invalid; }
    int StateEnumCount() const override { return static_cast<int>(State::Count); }
    bool IsAIEnded() override { return false; }
    bool IsTerminalState(State) override { return false; }
    void DefineStates() override;
    void OnAIAwake() override;
    Routine OnAIStart() override;
    void OnUpdate() override;

    Routine OnIdle();
    Routine OnRoming();
    /// Plays the single clip of the element, if the resource has one; its length at this pet's rate, else 0.
    float PlayElement(std::string_view key);
};

} // namespace Tarvish
