// Three small shadows that follow a character: one under each foot and one under its body.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class ContactShadowModel : public Component {
    COMPONENT(ContactShadowModel, Component)
public:
    Ref<Node> Target;
    bool IsRapidUpdateMode = false;
    /// Whether it ends when the target is above ShadowRemoveHeight.
    bool DestroyIfInvisible = false;
    /// It can follow no longer.
    Event<ContactShadowModel*> OnRemove;

    Vector3 FootShadowOffset;
    /// A foot's shadow is turned by the bias, plus the ratio for each unit that it lies to the side.
    float FootShadowRotBiasLeft = 0;
    float FootShadowRotRatioLeft = 0;
    float FootShadowRotBiasRight = 0;
    float FootShadowRotRatioRight = 0;
    Vector3 CenterShadowOffset;
    Vector3 CenterShadowRot;
    float ShadowRemoveHeight = 0;

private:
    void OnStart() override;
    Routine Follow();
    bool CanFollow() const;
    void Place(float height);

    Link<Node> _leftFootShadow;
    Link<Node> _rightFootShadow;
    Link<Node> _centerShadow;
    Ref<Node> _leftFoot;
    Ref<Node> _rightFoot;
};

} // namespace Tarvish
