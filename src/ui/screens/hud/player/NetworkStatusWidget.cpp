/*
 * Refreshes the connection bars, the battery and the clock together, at most once every two
 * seconds. OnUpdate holds the pace and skips a part whose container is switched off. The ping is
 * first turned into a number of bars, and that number then picks the colour, so both agree.
 */
#include "ui/screens/hud/player/NetworkStatusWidget.h"

#include "engine/app/SystemInfo.h"
#include "engine/base/Time.h"
#include "net/Connections.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <ctime>

namespace Tarvish {

DEFINE_COMPONENT(NetworkStatusWidget, _networkContainer, _pingSprite, _pingUpper, _wifiSprites, _networkTypeLabel,
                 _batteryContainer, _batteryBorder, _batteryUpper, _chargeSprite, _timeContainer, _timeLabel);

namespace {

constexpr Color Good{0x25 / 255.f, 0x7C / 255.f, 0x25 / 255.f, 1};
constexpr Color Fair{0x9F / 255.f, 0x67 / 255.f, 0x24 / 255.f, 1};
constexpr Color Poor{0x9F / 255.f, 0x24 / 255.f, 0x24 / 255.f, 1};
constexpr Color BatteryColor{0x99 / 255.f, 0x99 / 255.f, 0x99 / 255.f, 1};
/// At or below this charge the battery is drawn in the poor colour.
constexpr float LowBattery = 0.2f;

Color ColorFor(int bars) {
    return bars >= 3 ? Good : bars == 2 ? Fair : Poor;
}

// Looks at the container's own switch, not at its parents'; a missing container counts as switched
// off.
bool ShowsItself(const Ref<Node>& container) {
    return container && container->IsActiveSelf();
}

} // namespace

// The limits belong to the worse side: 0.12 s gives 3 bars, exactly 0.2 s gives 2, and 0.5 s or
// more gives 1. The result is never 0.
int NetworkStatusWidget::BarsFor(float ping) {
    return ping < 0.2f ? 3 : ping < 0.5f ? 2 : 1;
}

void NetworkStatusWidget::OnUpdate() {
    const float now = static_cast<float>(Time::Now());
    // The due time starts at 0, so the first update refreshes at once.
    if (now < _nextRefreshAt) return;
    _nextRefreshAt = now + RefreshSeconds;
    if (ShowsItself(_networkContainer)) RefreshPing();
    if (ShowsItself(_batteryContainer)) RefreshBattery();
    if (ShowsItself(_timeContainer)) RefreshTime();
}

void NetworkStatusWidget::RefreshPing() {
    const Network::Connection& frontend = Connections::Frontend();
    const int bars = BarsFor(frontend.Ping());
    const Color color = ColorFor(bars);
    _networkReachability = frontend.Connected() ? Reachability::LocalArea : Reachability::NotReachable;
    if (_networkReachability != Reachability::LocalArea) return;
    if (_networkTypeLabel) _networkTypeLabel->SetText("WIFI");
    for (std::size_t i = 0; i < _wifiSprites.size(); ++i) {
        UISprite* bar = _wifiSprites[i].Get();
        if (!bar) continue;
        // Bars above the count turn transparent but stay in place. With 2 bars, sprites 0 and 1
        // take the fair colour and sprite 2 gets alpha 0, so the list has to run from the weakest
        // bar to the strongest.
        bar->SetColor(static_cast<int>(i) < bars ? color : Color(color.r, color.g, color.b, 0));
    }
    if (_pingSprite) _pingSprite->SetAlpha(0);
}

void NetworkStatusWidget::RefreshBattery() {
    ShowBattery(SystemInfo::BatteryState());
}

void NetworkStatusWidget::ShowBattery(const std::optional<SystemInfo::Battery>& battery) {
    // A machine without a battery, or one that does not tell its charge, shows none.
    _batteryContainer->SetActive(battery.has_value());
    if (!battery) return;
    const Color color = battery->Level > LowBattery ? BatteryColor : Poor;
    if (_batteryUpper) {
        // The fill is kept within 0 and 1 even if the reported level lies outside.
        _batteryUpper->SetFillAmount(std::clamp(battery->Level, 0.0f, 1.0f));
        _batteryUpper->SetColor(color);
    }
    if (_batteryBorder) _batteryBorder->SetColor(color);
    if (_chargeSprite) {
        _chargeSprite->SetColor(color);
        // Has to follow SetColor, whose colour carries an alpha of 1 and would show the charging
        // sign on a machine that is not charging.
        _chargeSprite->SetAlpha(battery->Charging ? 1.0f : 0.0f);
    }
}

void NetworkStatusWidget::RefreshTime() {
    const std::time_t now = static_cast<std::time_t>(Time::Unix());
    std::tm local{};
    localtime_r(&now, &local);
    // Holds "23:59" and its terminator, 6 bytes in all.
    char text[8];
    std::strftime(text, sizeof text, "%H:%M", &local);
    if (_timeLabel) _timeLabel->SetText(text);
}

} // namespace Tarvish
