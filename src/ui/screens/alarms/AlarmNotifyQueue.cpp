#include "ui/screens/alarms/AlarmNotifyQueue.h"

#include "engine/scene/Node.h"
#include "ui/framework/display/UIRootAnchor.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmNotifyWidget.h"
#include "ui/screens/menu/MenuListGroupBase.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(AlarmNotifyQueue);

namespace {

constexpr Vector3 SlideFrom{-30, 0, 0};
/// From the screen's foot, over a full screen.
constexpr float FootMargin = 16;

/// The menu opened over the island, which is no full screen: its entries hold the corner where a notice stands, and
/// upright its column runs down the whole left side. A notice waits for it to close rather than slide in over the entry
/// the player is reaching for. A column locked open stays as part of the HUD and holds nothing back.
bool MenuOpen() {
    const auto* menu = UIManager::FindScript<MenuListGroupBase>();
    return menu && menu->IsOpened();
}

} // namespace

bool AlarmNotifyQueue::IsCurrent(const std::string& key) const {
    return _baseAlarmWidget->IsShown() && _baseAlarmWidget->Key() == key;
}

void AlarmNotifyQueue::RemoveWaiting(const std::string& key) {
    std::erase_if(_alarmWaiting, [&](const AlarmStruct& alarm) { return alarm.Key == key; });
}

void AlarmNotifyQueue::Add(AlarmStruct alarm) {
    if (IsCurrent(alarm.Key)) return _baseAlarmWidget->Set(alarm);
    RemoveWaiting(alarm.Key);
    _alarmWaiting.push_back(std::move(alarm));
    SetEnabled(true);
}

void AlarmNotifyQueue::OnUpdate() {
    if (_baseAlarmWidget->GetNode()->IsActiveSelf() || UIManager::IsLoadingCurtain() || MenuOpen()) return;
    if (_alarmWaiting.empty()) return SetEnabled(false);
    _baseAlarmWidget->Set(_alarmWaiting.front());
    _alarmWaiting.pop_front();
    _baseAlarmWidget->Show(ShownAt(), SlideFrom);
}

Vector3 AlarmNotifyQueue::ShownAt() const {
    const auto* box = _baseAlarmWidget->GetNode()->Get<UIWidget>();
    const UIWidget* screen = UIRootAnchor::GetRootAnchor(AnchorType::Fullscreen);
    if (!UIBase::HasOpenedFullscreenUI() || !box || !screen) return _pos;
    _baseAlarmWidget->GetNode()->SetLocalPosition(_pos);
    const Node* here = GetNode();
    const Bounds shown = box->CalculateBounds(here), whole = screen->CalculateBounds(here);
    // Upright, the foot holds the screen's buttons and the menu's row, and the top its tabs and fields under the title:
    // the notice stands over the title, which takes no tap, so none meant for a tab lands on the notice sliding in.
    if (UIManager::IsPortraitScreen()) return _pos + Vector3(0, std::max(0.f, whole.Max.y - shown.Max.y), 0);
    const float drop = shown.Min.y - whole.Min.y - FootMargin;
    return _pos - Vector3(0, std::max(0.f, drop), 0);
}

bool AlarmNotifyQueue::HasAlarm(const std::string& key) const {
    if (key.empty()) return false;
    return IsCurrent(key) || std::ranges::find(_alarmWaiting, key, &AlarmStruct::Key) != _alarmWaiting.end();
}

void AlarmNotifyQueue::HideAlarm(const std::string& key) {
    if (IsCurrent(key))
        _baseAlarmWidget->Hide();
    else
        RemoveWaiting(key);
}

void AlarmNotifyQueue::ClearAlarms() {
    _baseAlarmWidget->Hide();
    _alarmWaiting.clear();
}

} // namespace Tarvish
