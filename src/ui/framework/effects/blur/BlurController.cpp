/*
 * Passes static blur requests to the one instance, which hands them to the implementation for the
 * PC or mobile interface. Listeners hear of a request only when it alters the state in force.
 */
#include "ui/framework/effects/blur/BlurController.h"

#include "app/platform/Platform.h"
#include "core/session/Host.h"
#include "ui/framework/effects/blur/BlurController_Mobile.h"
#include "ui/framework/effects/blur/BlurController_PC.h"

namespace Tarvish {

DEFINE_COMPONENT(BlurController);

BlurController::BlurController() {
    if (Platform::Instance().UsePCUI())
        _blurController = std::make_unique<BlurController_PC>();
    else
        _blurController = std::make_unique<BlurController_Mobile>();
}

// Defined here because the unique_ptr needs the complete BlurControllerBase to delete it.
BlurController::~BlurController() = default;

void BlurController::BlurOn(const std::string& key, Mask mask, AnchorType blurAnchor) {
    // With no instance left in a closing scene, the request is dropped rather than asking for a
    // new one.
    if (!HasInstance() && Host::Current().IsSceneClosing()) return;
    BlurController& self = *Instance();
    if (self._blurController->BlurOn(key, mask, blurAnchor)) self.BlurStateChanged.Raise(self.State());
}

void BlurController::BlurOff(const std::string& key) {
    if (HasInstance()) BlurOn(key, Mask::None);
}

BlurController::Mask BlurController::State() const {
    return _blurController->GetState();
}

} // namespace Tarvish
