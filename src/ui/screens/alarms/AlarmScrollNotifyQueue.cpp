#include "ui/screens/alarms/AlarmScrollNotifyQueue.h"

#include "ui/framework/display/UIRootAnchor.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmNotifyWidget.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <ranges>

namespace Tarvish {

DEFINE_COMPONENT(AlarmScrollNotifyQueue, _margin, _fullscreenFoot);

namespace {

constexpr Vector3 SlideFrom{-40, 0, 0};

} // namespace

void AlarmScrollNotifyQueue::OnAwake() {
    AlarmNotifyQueueBase::OnAwake();
    _alarmWidgets.BaseObject = _baseAlarmWidget;
}

void AlarmScrollNotifyQueue::RefreshVisibleHeight() {
    if (const auto* area = GetNode()->Get<UIWidget>()) _visibleHeight = area->Height();
}

AlarmNotifyWidget* AlarmScrollNotifyQueue::FindShown(const std::string& key) const {
    for (AlarmNotifyWidget* box : _alarmWidgets) {
        if (!key.empty() && box->Key() == key) return box;
    }
    return nullptr;
}

void AlarmScrollNotifyQueue::Add(AlarmStruct alarm) {
    if (AlarmNotifyWidget* box = FindShown(alarm.Key)) {
        box->Set(alarm);
        return LayOut();
    }
    _alarmQueue.push_back(std::move(alarm));
    SetEnabled(true);
}

void AlarmScrollNotifyQueue::OnUpdate() {
    RecycleHidden();
    if (UIManager::IsLoadingCurtain()) return;
    if (!_alarmQueue.empty()) ShowNext();
    if (_alarmQueue.empty() && _alarmWidgets.Count() == 0) SetEnabled(false);
}

void AlarmScrollNotifyQueue::ShowNext() {
    const AlarmStruct alarm = std::move(_alarmQueue.front());
    _alarmQueue.pop_front();
    AlarmNotifyWidget* box = FindShown(alarm.Key);
    if (!box) box = _alarmWidgets.Add();
    box->Set(alarm);
    box->Show(ShownAt(), SlideFrom);
    LayOut();
}

Vector3 AlarmScrollNotifyQueue::ShownAt() const {
    const auto* box = _baseAlarmWidget->GetNode()->Get<UIWidget>();
    const UIWidget* screen = UIRootAnchor::GetRootAnchor(AnchorType::Fullscreen);
    if (_fullscreenFoot < 0 || !UIBase::HasOpenedFullscreenUI() || UIManager::IsPortraitScreen() || !box || !screen)
        return _pos;
    // The template box stands where the stack's foot does over the island.
    const Node* here = GetNode();
    const float drop = box->CalculateBounds(here).Min.y - screen->CalculateBounds(here).Min.y - _fullscreenFoot;
    return _pos - Vector3(0, std::max(0.f, drop), 0);
}

void AlarmScrollNotifyQueue::LayOut() {
    const Vector3 base = ShownAt();
    // The stack is as tall over a full screen as over the island.
    float rise = _pos.y;
    for (AlarmNotifyWidget* box : _alarmWidgets | std::views::reverse) {
        if (rise + box->GetHeight() < _visibleHeight)
            box->MoveTo(base + Vector3(0, rise - _pos.y, 0));
        else
            box->SetVisibleDuration(0);
        rise += box->GetHeight() + _margin;
    }
}

void AlarmScrollNotifyQueue::RecycleHidden() {
    const int shown = _alarmWidgets.Count();
    for (int index = shown - 1; index >= 0; --index) {
        if (!_alarmWidgets[index]->GetNode()->IsActiveSelf()) _alarmWidgets.Remove(index);
    }
    if (_alarmWidgets.Count() != shown) LayOut();
}

void AlarmScrollNotifyQueue::HideAlarm(const std::string& key) {
    if (AlarmNotifyWidget* box = FindShown(key)) box->Hide();
}

void AlarmScrollNotifyQueue::ClearAlarms() {
    for (AlarmNotifyWidget* box : _alarmWidgets) box->Hide();
}

} // namespace Tarvish
