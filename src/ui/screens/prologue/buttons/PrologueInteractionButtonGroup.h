// The phone's prologue buttons: an icon over each object on offer, which follows it, fades in the sooner the nearer
// it is, and fades out when the object is no longer offered.
#pragma once

#include "engine/math/Color.h"
#include "ui/screens/prologue/buttons/PrologueInteractionButtonGroupBase.h"

#include <optional>
#include <vector>

namespace Tarvish {

class UISprite;

/// How the icon of one kind of object looks.
struct InteractionIconMeta {
    std::string Icon;
    Color Color = Colors::White;
    int Depth = 0;
    float Scale = 1;
    FIELDS(Icon, Color, Depth, Scale)
};

class PrologueInteractionButtonGroup : public PrologueInteractionButtonGroupBase {
    COMPONENT(PrologueInteractionButtonGroup, PrologueInteractionButtonGroupBase)
public:
    NESTED_ENUM(InteractionIconType, Default, Animal, Prop, PrologueCharacter, Special);
    static InteractionIconType IconTypeOf(InteractionObject::Type type);

    /// The shown button of the object, if any.
    Node* ButtonOf(const Node& object) const;

    struct Candidate {
        Vector2 Position;
        /// Picked already in this round of touches.
        bool Touched = false;
    };
    /// Of buttons that overlap at a touch, the nearest not picked yet, else the nearest; none beyond the reach.
    static std::optional<std::size_t> PickAmongOverlapping(const std::vector<Candidate>& buttons, Vector2 touch,
                                                           float reach);

private:
    struct Button {
        Ref<Node> View;
        std::shared_ptr<InteractionObject> Object;
        double FadeOutAt = -1;
        bool TouchFlag = false;
    };

    void OnStart() override;
    void OnLateUpdate() override;
    void OnTargetSelected(const InteractionObject* object) override;
    void SetInteractionButtons(const Objects& objects) override;
    Button& TakeButton(const std::shared_ptr<InteractionObject>& object);
    void Style(Button& button);
    /// A touch on a cluster of buttons picks them in turn.
    void ClickInteractionButton(Node& touched);

    Link<Node> _interactionButton;
    std::vector<InteractionIconMeta> _interactionIconMetaList;
    std::vector<Button> _shown;
    std::vector<Ref<Node>> _pool;
};

} // namespace Tarvish
