// Freezes the picture while the player is moved, until the land at the other end is in.
#pragma once

#include "ui/screens/curtains/CaptureCurtain.h"

namespace Tarvish {

class TeleportLoadingCurtain : public CaptureCurtain {
    COMPONENT(TeleportLoadingCurtain, CaptureCurtain)

public:
    /// Hand the move over in the frame in which the curtain is shown; it runs in the next.
    void SetReadyToTeleport(Callback<> onTeleport) { _onTeleport = std::move(onTeleport); }

private:
    void OnEnable() override;
    /// A move not yet made when another curtain takes this one's place is made under that one.
    void OnReplaced() override;
    Routine CoShowRoutine();

    Callback<> _onTeleport;
};

} // namespace Tarvish
