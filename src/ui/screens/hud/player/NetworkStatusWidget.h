// The signal, battery and clock of the phone's HUD. This build reaches its servers over the local network while it is
// connected; the battery shows where the machine has one.
#pragma once

#include "engine/app/SystemInfo.h"
#include "engine/scene/Component.h"

#include <optional>

#include <vector>

namespace Tarvish {

class UILabel;
class UISprite;

class NetworkStatusWidget : public Component {
    COMPONENT(NetworkStatusWidget, Component)

public:
    enum class Reachability { NotReachable, Carrier, LocalArea };

    /// The number of bars and their colour for a round trip in seconds.
    static int BarsFor(float ping);
    /// The battery as the machine reports it; none hides it.
    void ShowBattery(const std::optional<SystemInfo::Battery>& battery);

private:
    static constexpr float RefreshSeconds = 2;

    void OnUpdate() override;
    void RefreshPing();
    void RefreshBattery();
    void RefreshTime();

    Ref<Node> _networkContainer;
    Ref<UISprite> _pingSprite;
    Ref<UISprite> _pingUpper;
    std::vector<Ref<UISprite>> _wifiSprites;
    Ref<UILabel> _networkTypeLabel;
    Ref<Node> _batteryContainer;
    Ref<UISprite> _batteryBorder;
    Ref<UISprite> _batteryUpper;
    Ref<UISprite> _chargeSprite;
    Ref<Node> _timeContainer;
    Ref<UILabel> _timeLabel;
    float _nextRefreshAt = 0;
    Reachability _networkReachability = Reachability::NotReachable;
};

} // namespace Tarvish
