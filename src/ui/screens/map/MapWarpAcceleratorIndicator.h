// A marker of a warp accelerator whose event has begun: its phase and how many take part.
#pragma once

#include "ui/screens/map/MapIndicator.h"

namespace Tarvish {

class UILabel;
namespace Messages {
struct WarpAcceleratorInfo;
}

class MapWarpAcceleratorIndicator : public MapIndicator {
    COMPONENT(MapWarpAcceleratorIndicator, MapIndicator)

public:
    void SetInfo(const Messages::WarpAcceleratorInfo& info);

private:
    Link<UILabel> _phaseLabel;
    Link<UILabel> _participantsCountLabel;
};

} // namespace Tarvish
