// The PC's prologue buttons: a label with the prop's name over each prop on offer, or a character button over a
// passenger, with the key hint while the player stands close; the key then picks the prop. While something is the
// interaction target, the labels stand aside.
#pragma once

#include "ui/screens/prologue/buttons/PrologueInteractionButtonGroupBase.h"

#include <vector>

namespace Tarvish {

struct InputCommandMessage;

class PrologueInteractionButtonGroup_PC : public PrologueInteractionButtonGroupBase {
    COMPONENT(PrologueInteractionButtonGroup_PC, PrologueInteractionButtonGroupBase)
public:
    /// The shown button of the object, if any.
    Node* ButtonOf(const Node& object) const;

private:
    struct Button {
        Ref<Node> View;
        std::shared_ptr<InteractionObject> Object;
        bool IsPrologueCharacter = false;
    };

    void OnStart() override;
    void OnLateUpdate() override;
    void SetInteractionButtons(const Objects& objects) override;
    Button& ButtonFor(const std::shared_ptr<InteractionObject>& object);
    void OnClickCollectKey(const InputCommandMessage& message);

    Link<Node> _baseObject;
    /// Within this distance of a prop, its key hint shows.
    float _shortcutDisplayRange = 250;
    /// Every object keeps its button for the whole prologue.
    std::vector<Button> _buttonPool;
    std::vector<std::size_t> _activeList;
};

} // namespace Tarvish
