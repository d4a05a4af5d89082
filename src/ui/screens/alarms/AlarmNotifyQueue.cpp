#include "ui/screens/alarms/AlarmNotifyQueue.h"

#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "ui/framework/controls/title/UITitleWidget.h"
#include "ui/framework/display/UIRootAnchor.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/TooltipBase.h"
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

/// Between a notice in the title bar and the title's text or the close button.
constexpr float TitleGap = 8;

/// A card that reaches no further into the notice's box than this covers only its margin, not its words.
constexpr float Grazing = 8;

/// A notice that the menu covered comes back only for long enough to be read.
constexpr double LeastSecondsBack = 0.5;

/// The menu opened over the island, which is no full screen: its entries hold the corner where a notice stands, and
/// upright its column runs down the whole left side. A notice waits for it to close rather than slide in over the entry
/// the player is reaching for, and one that stood when it opened goes under it, its time running on, and comes back
/// for what is left of it. A column locked open stays as part of the HUD and holds nothing back.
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
    if (_under && _under->Key == key) _under.reset();
}

void AlarmNotifyQueue::Add(AlarmStruct alarm) {
    if (IsCurrent(alarm.Key)) {
        _baseAlarmWidget->Set(alarm);
        _shown = std::move(alarm);
        return;
    }
    RemoveWaiting(alarm.Key);
    _alarmWaiting.push_back(std::move(alarm));
    SetEnabled(true);
}

void AlarmNotifyQueue::OnUpdate() {
    if (MenuOpen() || PopupOverPlace()) return PutUnder();
    if (_baseAlarmWidget->GetNode()->IsActiveSelf() || UIManager::IsLoadingCurtain()) return;
    if (BringBackFromUnder()) return;
    if (_alarmWaiting.empty()) return SetEnabled(false);
    _shown = std::move(_alarmWaiting.front());
    _alarmWaiting.pop_front();
    _baseAlarmWidget->Set(*_shown);
    _baseAlarmWidget->Show(ShownAt(), SlideFrom);
}

void AlarmNotifyQueue::PutUnder() {
    if (!_baseAlarmWidget->IsShown() || !_shown) return;
    _underUntil = Time::Now() + _baseAlarmWidget->RemainingSeconds();
    _under = std::exchange(_shown, std::nullopt);
    _baseAlarmWidget->Hide();
}

bool AlarmNotifyQueue::BringBackFromUnder() {
    if (!_under) return false;
    AlarmStruct back = *std::exchange(_under, std::nullopt);
    back.Duration = static_cast<float>(_underUntil - Time::Now());
    if (back.Duration < LeastSecondsBack) return false;
    _baseAlarmWidget->Set(back);
    _shown = std::move(back);
    _baseAlarmWidget->Show(ShownAt(), SlideFrom);
    return true;
}

bool AlarmNotifyQueue::PopupOverPlace() const {
    PopupGroup* popups = UIManager::Popup();
    Node& notice = *_baseAlarmWidget->GetNode();
    const auto* box = notice.Get<UIWidget>();
    if (!popups || !box) return false;
    // Where it shows, or where the next one would.
    const Vector3 place = _baseAlarmWidget->IsShown() ? notice.LocalPosition() : ShownAt();
    Bounds at = box->CalculateBounds(GetNode());
    at.Min += place - notice.LocalPosition();
    at.Max += place - notice.LocalPosition();
    return std::ranges::any_of(popups->GetNode()->GetAllInChildren<TooltipBase>(), [&](const TooltipBase* popup) {
        if (!popup->IsModal() || !popup->IsVisible()) return false;
        const Bounds card = popup->Widget().CalculateBounds(GetNode());
        return card.Min.x < at.Max.x - Grazing && card.Max.x > at.Min.x + Grazing && card.Min.y < at.Max.y - Grazing &&
               card.Max.y > at.Min.y + Grazing;
    });
}

Vector3 AlarmNotifyQueue::ShownAt() const {
    const auto* box = _baseAlarmWidget->GetNode()->Get<UIWidget>();
    const UIWidget* screen = UIRootAnchor::GetRootAnchor(AnchorType::Fullscreen);
    if (!UIBase::HasOpenedFullscreenUI() || !box || !screen) return _pos;
    // Measured as if it stood at its template's place, without moving it there: a notice fading out is still seen
    // where it stood, and stepping there would put it over the tabs and fields that it kept clear of.
    const Node* here = GetNode();
    const Vector3 toPlace = _pos - _baseAlarmWidget->GetNode()->LocalPosition();
    Bounds shown = box->CalculateBounds(here);
    shown.Min += toPlace;
    shown.Max += toPlace;
    const Bounds whole = screen->CalculateBounds(here);
    // Upright, the foot holds the screen's buttons and the menu's row, and the top its tabs and fields under the title:
    // the notice stands in the title bar, which takes no tap, so none meant for a tab lands on the notice sliding in.
    if (UIManager::IsPortraitScreen()) return _pos + InTitleBar(shown, whole);
    const float drop = shown.Min.y - whole.Min.y - FootMargin;
    return _pos - Vector3(0, std::max(0.f, drop), 0);
}

Vector3 AlarmNotifyQueue::InTitleBar(const Bounds& shown, const Bounds& whole) const {
    const Vector3 overBar(0, std::max(0.f, whole.Max.y - shown.Max.y), 0);
    const UIBase* screen = UIBase::CurrentUI();
    const UITitleWidget* bar = screen ? screen->GetNode()->GetInChildren<UITitleWidget>() : nullptr;
    if (!bar) return overBar;
    // Against the close button, clear of the title's text; where the title or what the bar holds leaves no room for
    // it, over the bar's left end.
    const Bounds room = bar->RoomBesideTitle(GetNode());
    if (room.Size().x < shown.Size().x + 2 * TitleGap) return overBar;
    return Vector3(room.Max.x - TitleGap - shown.Max.x, room.Max.y - shown.Max.y, 0);
}

bool AlarmNotifyQueue::HasAlarm(const std::string& key) const {
    if (key.empty()) return false;
    return IsCurrent(key) || (_under && _under->Key == key) ||
           std::ranges::find(_alarmWaiting, key, &AlarmStruct::Key) != _alarmWaiting.end();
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
    _under.reset();
}

} // namespace Tarvish
