// A seated passenger whom the player may choose to play. Touching one dims the others and shows who they were; once
// chosen, the passenger stands up in the aisle and becomes the player.
#pragma once

#include "core/shared/Player.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class CostumeActorBehavior;
class PrologueCharacterSelectGroupBase;

class TriggerPrologueSelectCharacter : public Component {
    COMPONENT(TriggerPrologueSelectCharacter, Component)
public:
    /// The colour of the passengers who are not the one touched.
    static constexpr float MaskedShade = 0.2f;

    Shared::Player::Job Job() const { return _job; }
    CostumeActorBehavior* Actor() const { return _actor.Get(); }

    /// Whether a passenger may still be touched to be chosen: not once the player is one of them.
    static bool MayBeChosen();
    /// The player has touched this passenger.
    void Select();
    void Unselect() { MaskOthers(false); }
    /// Every passenger in its own light again.
    static void UnmaskAll();
    /// This passenger becomes the player, standing in the aisle.
    void ChooseCharacter();
    /// Where the passenger stands up: beside the aisle, a little towards the front.
    static Vector3 CalcDestPos(Vector3 seat);
    void MaskOthers(bool mask);

private:
    void OnAwake() override;
    void OnStart() override;
    Routine WalkToHall();
    PrologueCharacterSelectGroupBase* SelectScreen();

    Shared::Player::Job _job = Shared::Player::Job::Engineer;
    std::string _standMotion = "Barehand_Stand";
    std::string _walkMotion = "Barehand_Walk";
    Vector3 _walkDestPosition{};
    Ref<PrologueCharacterSelectGroupBase> _prologueCharacterSelectUI;
    Ref<CostumeActorBehavior> _actor;
};

} // namespace Tarvish
