// The requests for blur, and the part of applying them that both interfaces share.
#pragma once

#include "ui/framework/effects/blur/BlurController.h"

#include <string>
#include <vector>

namespace Tarvish {

class BlurControllerBase {
public:
    using Mask = BlurController::Mask;

    virtual ~BlurControllerBase() = default;

    Mask GetState() const { return _applied.BlurMask; }
    /// True when the state has changed. The mask None withdraws the key's request.
    bool BlurOn(const std::string& key, Mask mask, AnchorType anchor);
    bool BlurOff(const std::string& key);

protected:
    struct BlurData {
        std::string Key;
        Mask BlurMask = Mask::None;
        AnchorType BlurAnchor = AnchorType::Default;

        bool BlursGame() const { return BlurMask == Mask::BasedOnAnchor || BlurMask == Mask::Game; }
    };

    /// Blurs the game, or stops doing so, as the strongest request asks.
    virtual void SetGameBlur(const BlurData& request) = 0;
    virtual bool LooksAlike(const BlurData& one, const BlurData& other) const { return one.BlurMask == other.BlurMask; }

private:
    bool RefreshBlur();

    /// In the order in which they were first made; of equal masks the earliest wins.
    std::vector<BlurData> _keys;
    BlurData _applied;
};

} // namespace Tarvish
