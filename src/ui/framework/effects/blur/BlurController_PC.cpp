/*
 * Finds the blur pane on first need and shows or hides it for the strongest request.
 */
#include "ui/framework/effects/blur/BlurController_PC.h"

#include "ui/framework/effects/blur/BlurTexture.h"
#include "ui/framework/screens/UIManager.h"

namespace Tarvish {

void BlurController_PC::SetGameBlur(const BlurData& request) {
    if (!_blurTexture) _blurTexture = UIManager::FindScript<BlurTexture>();
    if (!_blurTexture) return;
    // Game ignores the requester's anchor and covers Base.
    _blurTexture->Show(request.BlursGame(), request.BlurMask == Mask::Game ? AnchorType::Base : request.BlurAnchor);
}

bool BlurController_PC::LooksAlike(const BlurData& one, const BlurData& other) const {
    return one.BlurMask == other.BlurMask &&
           (one.BlurMask != Mask::BasedOnAnchor || one.BlurAnchor == other.BlurAnchor);
}

} // namespace Tarvish
