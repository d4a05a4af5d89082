// The phone's prologue buttons: an icon over each object on offer, which follows it, fades in the sooner the nearer
// it is, and fades out when the object is no longer offered.
#pragma once

#include "engine/math/Color.h"
#include "ui/screens/prologue/buttons/PrologueInteractionButtonGroupBase.h"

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

private:
    struct Button {
        Ref<Node> View;
        std::shared_ptr<InteractionObject> Object;
        double FadeOutAt = -1;
    };

    void OnStart() override;
    void OnLateUpdate() override;
    void OnTargetSelected(const InteractionObject* object) override;
    void SetInteractionButtons(const Objects& objects) override;
    Button& TakeButton(const std::shared_ptr<InteractionObject>& object);
    void Style(Button& button);

    Link<Node> _interactionButton;
    std::vector<InteractionIconMeta> _interactionIconMetaList;
    std::vector<Button> _shown;
    std::vector<Ref<Node>> _pool;
};

} // namespace Tarvish
