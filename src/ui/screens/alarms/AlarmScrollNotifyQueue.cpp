#include "ui/screens/alarms/AlarmScrollNotifyQueue.h"

#include "ui/framework/controls/selectables/Selectable.h"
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
/// How far apart the feet are that the stack tries, going down, to clear a full screen's controls.
constexpr float FootStep = 8;
/// The lowest foot it tries, over the screen's own.
constexpr float LowestFoot = 16;

bool Overlaps(const Bounds& a, const Bounds& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

/// The live controls of the screen on top, in the space of `here`.
std::vector<Bounds> ControlsOnTop(const Node* here) {
    std::vector<Bounds> controls;
    const UIBase* screen = UIBase::CurrentUI();
    if (!screen) return controls;
    for (const Selectable* control : screen->GetNode()->GetAllInChildren<Selectable>()) {
        const UIWidget* widget = control->Widget();
        if (widget && !control->IsDisabled()) controls.push_back(widget->CalculateBounds(here));
    }
    return controls;
}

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
    if (!UIBase::HasOpenedFullscreenUI() || !box || !screen) return _pos;
    // The template box stands where the stack's foot does over the island.
    const Node* here = GetNode();
    const Bounds home = box->CalculateBounds(here);
    const float aboveScreenFoot = home.Min.y - screen->CalculateBounds(here).Min.y;
    float drop = 0;
    if (_fullscreenFoot >= 0 && !UIManager::IsPortraitScreen()) drop = std::max(0.f, aboveScreenFoot - _fullscreenFoot);
    // A notice that lay over a button would keep it from being pressed while it stands: the stack goes lower until
    // it covers none of the screen's controls, or stays where it was when no foot down to the screen's clears them.
    const std::vector<Bounds> controls = ControlsOnTop(here);
    const float height = StackHeight();
    for (float tried = drop; tried <= aboveScreenFoot - LowestFoot; tried += FootStep) {
        Bounds stack = home;
        stack.Min.y -= tried;
        stack.Max.y = stack.Min.y + height;
        if (std::ranges::none_of(controls, [&](const Bounds& control) { return Overlaps(stack, control); }))
            return _pos - Vector3(0, tried, 0);
    }
    return _pos - Vector3(0, drop, 0);
}

float AlarmScrollNotifyQueue::StackHeight() const {
    float height = 0;
    for (AlarmNotifyWidget* box : _alarmWidgets | std::views::reverse) {
        if (_pos.y + height + box->GetHeight() >= _visibleHeight) break;
        height += box->GetHeight() + _margin;
    }
    return std::max(0.f, height - _margin);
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
