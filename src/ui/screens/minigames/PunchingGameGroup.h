// The challenge of a punching machine: a coin goes in, and the challenge button makes the player's character land one
// punch on the machine with the first battle action, then leave battle again. The server keeps the score.
#pragma once

#include "audio/SoundTypes.h"
#include "ui/framework/screens/UIBase.h"

#include <cstdint>

namespace Tarvish {

class Artifact;
class InteractionObject;
class SelectableButton;
class UISpriteLabel;

class PunchingGameGroup : public UIBase {
    COMPONENT(PunchingGameGroup, UIBase)

public:
    /// What the ring does, whether the screen is made or not.
    void OnOnePunch(InteractionObject* target);
    void ChallengeButtonClicked();
    void CancelButton_Clicked();
    /// Leaves the battle that the punch began, if the player still stands in it.
    static void ExitPunchingBattle();

protected:
    void OnStart() override;

private:
    Link<SelectableButton> _challengeButton;
    Link<SelectableButton> _cancelButton;
    Link<UISpriteLabel> _priceLabel;
    SoundEventType _insertCoinAudio;
    SoundEventType _startGameAudio;
    /// The price of one punch, in warp stones.
    std::int64_t _gameMoney = 100;
    Ref<Artifact> _target;
};

} // namespace Tarvish
