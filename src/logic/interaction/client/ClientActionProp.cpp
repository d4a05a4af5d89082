/*
 * Puts a short delay between a touch and the ring, and between an action's motion and its effect.
 * Derived classes supply the menu and the effect.
 */
#include "logic/interaction/client/ClientActionProp.h"

#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "logic/interaction/client/ClientProps.h"

namespace Tarvish {

DEFINE_COMPONENT(ClientActionProp, _targetName);

std::string ClientActionProp::GetName() const {
    return _targetName.empty() ? std::string() : L10N::T::_(_targetName);
}

void ClientActionProp::InteractionTouched() {
    QUtility::DelayedCall(this, [this] { MakeInteractionMenuList(); }, ClientProps::MenuDelay);
}

void ClientActionProp::PlayAction(const std::string& motion, float seconds, std::function<void()> takeEffect) {
    PlayMotion(motion, seconds);
    QUtility::DelayedCall(
        this,
        [takeEffect = std::move(takeEffect)] {
            // The motion is closed first, so the effect may open a window or start something new.
            OnPlayMotionFinished();
            takeEffect();
        },
        seconds);
}

} // namespace Tarvish
