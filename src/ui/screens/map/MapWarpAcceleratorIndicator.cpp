/*
 * Places the marker on the accelerator's tile and fills its two labels from one info message. The
 * parent node of each label is switched on or off at every call, so a later message can bring back
 * what an earlier one hid.
 */
#include "ui/screens/map/MapWarpAcceleratorIndicator.h"

#include "engine/scene/Node.h"
#include "net/messages/progression/WarpAccelerator.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(MapWarpAcceleratorIndicator, _phaseLabel, _participantsCountLabel);

void MapWarpAcceleratorIndicator::SetInfo(const Messages::WarpAcceleratorInfo& info) {
    using Status = Shared::Accelerator::AcceleratorStatus;
    SetTarget(info.Tile);
    const auto& accelerator = info.Warpaccelerator;
    const bool running = accelerator.Status == Status::Processing || accelerator.Status == Status::Intermission;
    // A phase below 1 stays hidden even while the event runs, and outside Processing and
    // Intermission the number does not matter.
    const bool showPhase = running && accelerator.CurrentPhase >= 1;
    _phaseLabel->GetNode()->Parent()->SetActive(showPhase);
    if (showPhase) _phaseLabel->SetText(std::to_string(accelerator.CurrentPhase));
    const std::size_t participants = accelerator.Participants ? accelerator.Participants->size() : 0;
    _participantsCountLabel->GetNode()->Parent()->SetActive(participants > 0);
    if (participants > 0) _participantsCountLabel->SetText(std::to_string(participants));
}

} // namespace Tarvish
