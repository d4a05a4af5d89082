// A figure of a scripted scene that is dressed as players are, such as a passenger of the prologue's train: it wears
// a look made at random for its gender and former job, and keeps it until it is asked for another.
#pragma once

#include "core/shared/Player.h"
#include "engine/scene/Component.h"
#include "net/messages/players/Appearance.h"
#include "prologue/talk/IBubbleTalkable.h"

namespace Tarvish {

class PlayerBehavior;

class CostumeActorBehavior : public Component, public IBubbleTalkable {
    COMPONENT(CostumeActorBehavior, Component)
public:
    /// Over the figure's head.
    Node* GetTalkBubbleTransform() const override;
    bool IsTalkerVisible() const override;

    bool IsMale() const { return _isMale; }
    const Messages::PlayerDisplay& Display() const { return _display; }
    /// The model that wears the look, below this node; null until dressed.
    PlayerBehavior* Figure() const { return _figure.Get(); }

    /// Makes the figure and dresses it at random, with the clothes of the job.
    void Dress(Shared::Player::Job job);
    /// Another hair and other colours for clothes, skin and hair; the clothes stay.
    void RandomizeLook();
    /// Loops one of the player's clips on the figure.
    void PlayMotion(std::string_view clip);

private:
    void OnStart() override;
    void Wear();

    bool _isMale = true;
    /// What it does until the story moves it.
    std::string _motion = "Prologue_Sit";

    /// The clothes it starts in, unless the story dresses it first.
    Shared::Player::Job _job = Shared::Player::Job::Engineer;
    Messages::PlayerDisplay _display;
    Ref<PlayerBehavior> _figure;
};

} // namespace Tarvish
