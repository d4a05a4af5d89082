// Freezes the picture while a lost connection is made again, under a bar that tells how that is going.
#pragma once

#include "engine/math/Color.h"
#include "ui/screens/curtains/CaptureCurtain.h"

namespace Tarvish {

class UILabel;

/// It never closes by itself: a reconnect that fails ends the scene.
class ReconnectLoadingCurtain : public CaptureCurtain {
    COMPONENT(ReconnectLoadingCurtain, CaptureCurtain)

public:
    /// The server has taken the player back. The curtain lifts when the land is in again.
    void Connected();

private:
    void OnEnable() override;
    void SetStatus(const std::string& text, const Color& color);
    Routine CoClose();

    Link<UIWidget> _statusBg;
    Link<UILabel> _statusLabel;
    Link<Node> _loadingIcon;
};

} // namespace Tarvish
