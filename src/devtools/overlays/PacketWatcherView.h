// Shows how many bytes the connections have carried so far, and how many a second lately.
#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <string>

namespace Tarvish {
class UILabel;
}

namespace Tarvish::Development {

class PacketWatcherView : public Component {
    COMPONENT(PacketWatcherView, Component)

public:
    static constexpr std::array<const char*, 4> PostFix = {"B", "KB", "MB", "GB"};

    /// Divides by 1024 while the number is above it, and returns the unit's index.
    static int ToReadable(double& size);
    /// "{0:0.0} {1}" with the scaled size and its unit.
    static std::string Readable(double size);

private:
    void OnUpdate() override;

    Link<UILabel> _totalLabel;
    Link<UILabel> _totalLabelPerSec;
    std::uint64_t _prevPacketSize = 0;
    std::uint64_t _prevCheckSize = 0;
    double _prevCheckTime = 0;
};

} // namespace Tarvish::Development
