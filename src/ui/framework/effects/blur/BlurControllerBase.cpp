/*
 * Keeps one request per key and applies the strongest after each change. The interface blur is
 * switched here, the game blur by the subclass through SetGameBlur.
 */
#include "ui/framework/effects/blur/BlurControllerBase.h"

#include "engine/render/Camera.h"
#include "render/screen/CameraBlur.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/events/EventCamera.h"

#include <algorithm>
#include <utility>

namespace Tarvish {

bool BlurControllerBase::BlurOn(const std::string& key, Mask mask, AnchorType anchor) {
    if (mask == Mask::None) return BlurOff(key);
    const BlurData request{key, mask, anchor};
    if (const auto known = std::ranges::find(_keys, key, &BlurData::Key); known != _keys.end())
        *known = request;
    else
        _keys.push_back(request);
    return RefreshBlur();
}

bool BlurControllerBase::BlurOff(const std::string& key) {
    // An unknown key changes nothing, so the refresh is skipped and the result is false.
    return std::erase_if(_keys, [&](const BlurData& request) { return request.Key == key; }) > 0 && RefreshBlur();
}

bool BlurControllerBase::RefreshBlur() {
    // With Game and UI requested, UI wins; once UI is withdrawn, Game takes effect again.
    const BlurData strongest = _keys.empty() ? BlurData{} : *std::ranges::max_element(_keys, {}, &BlurData::BlurMask);
    const BlurData before = std::exchange(_applied, strongest);
    if (const Camera* camera = EventCamera::MainCamera())
        UIUtility::SetEnable<CameraBlur>(*camera, strongest.BlurMask == Mask::UI);
    SetGameBlur(strongest);
    return !LooksAlike(before, strongest);
}

} // namespace Tarvish
