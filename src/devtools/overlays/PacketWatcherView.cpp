#include "devtools/overlays/PacketWatcherView.h"

#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "net/PacketWatcher.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish::Development {

DEFINE_COMPONENT(PacketWatcherView, _totalLabel, _totalLabelPerSec);

int PacketWatcherView::ToReadable(double& size) {
    int unit = 0;
    while (size > 1024 && unit + 1 < std::ssize(PostFix)) {
        size /= 1024;
        ++unit;
    }
    return unit;
}

std::string PacketWatcherView::Readable(double size) {
    const int unit = ToReadable(size);
    return L10N::T::Format("{0:0.0} {1}", size, PostFix[unit]);
}

void PacketWatcherView::OnUpdate() {
    const auto& watcher = Network::PacketWatcher::Instance();
    const std::uint64_t total = watcher.TotalSendSize + watcher.TotalReceiveSize;
    const double now = Time::Real();
    if (now - _prevCheckTime >= 1) {
        const double rate = static_cast<double>(total - _prevCheckSize) / (now - _prevCheckTime);
        _prevCheckTime = now;
        _prevCheckSize = total;
        _totalLabelPerSec->SetText(Readable(rate) + "/sec");
    }
    if (total != _prevPacketSize) {
        _totalLabel->SetText(Readable(static_cast<double>(total)));
        _prevPacketSize = total;
    }
}

} // namespace Tarvish::Development
