/*
 * Switches one camera's blur on or off for the whole game view, ignoring the request's anchor.
 */
#include "ui/framework/effects/blur/BlurController_Mobile.h"

#include "app/GameManager.h"
#include "render/camera/OverlayCamera.h"
#include "render/screen/CameraBlur.h"

namespace Tarvish {

CameraBlur* BlurController_Mobile::GameBlur() {
    // Looked up again on each request until found, as the overlay camera may not exist yet. In the
    // prologue, the camera named here stands in.
    if (!_gameBlur && OverlayCamera::HasInstance()) _gameBlur = OverlayCamera::Instance()->GetNode()->Get<CameraBlur>();
    if (!_gameBlur && GameManager::IsPrologueMode) {
        if (const Node* camera = Scene::FindNamed("PrologueCamera")) _gameBlur = camera->Get<CameraBlur>();
    }
    return _gameBlur.Get();
}

void BlurController_Mobile::SetGameBlur(const BlurData& request) {
    if (CameraBlur* blur = GameBlur()) blur->SetEnabled(request.BlursGame());
}

} // namespace Tarvish
