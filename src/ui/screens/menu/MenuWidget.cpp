/*
 * Fills a menu entry with the name, icon, badge and key of the type given to Set, which can be
 * called again on the same entry. The type is stored first, because the markers and the badge are
 * worked out from it. Between two calls of Set, OnRefresh keeps the markers in step with the
 * state, and the notification's Changed event does the same for the badge.
 */
#include "ui/screens/menu/MenuWidget.h"

#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "logic/input/InputKeyboard.h"
#include "logic/input/InputSystem.h"
#include "logic/menu/MenuContainer.h"
#include "logic/menu/MenuSystem.h"
#include "ui/framework/controls/badges/CountableNotificationLabel.h"
#include "ui/framework/controls/keys/HoverShortcutViewer.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/screens/menu/MenuHelper.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(MenuWidget, _menuIcon, _menuLabel, _parentIcon, _selection, _toggleNotification,
                 _countableNotification, _tweenerPlayer);
DEFINE_COMPONENT(MenuWidget_PC, _shortcutLabel, _shortcutBg, _shortcutBgVPadding, _minWidth);

bool MenuWidget::IsRecentlyUnlocked(MenuType type) {
    // A category is judged by its children, through all levels below it; its own unlock state is
    // not asked.
    if (MenuContainer::HasChildren(type))
        return std::ranges::any_of(MenuContainer::GetChildren(type), IsRecentlyUnlocked);
    return MenuSystem::Instance()->IsRecentlyUnlocked(type) && MenuHelper::IsOffered(type);
}

void MenuWidget::Set(MenuType type) {
    _menu = type;
    GetNode()->Name = EnumName(type);
    SetDisabled(false);
    SetMenuText(L10N::T::GetName(type));
    SetMenuIcon(IconMap::Get(type));
    // The markers depend on the type as well as on the state, so a new type needs them refreshed
    // even if the state stays the same.
    RefreshMarkers(GetState());
    SetNotification(MenuHelper::GetNotification(type));
    if (auto* hint = GetNode()->Get<HoverShortcutViewer>()) hint->Set(type);
}

void MenuWidget::SetMenuText(const std::string& text) {
    UIExtension::Show(_menuLabel, !text.empty());
    if (_menuLabel) _menuLabel->SetText(text);
}

void MenuWidget::SetMenuIcon(std::string_view icon) {
    if (_menuIcon) _menuIcon->SetSpriteName(icon);
}

void MenuWidget::OnRefresh(State state) {
    RefreshMarkers(state);
    SelectableWidget::OnRefresh(state);
}

void MenuWidget::RefreshMarkers(State state) {
    if (_selection) _selection->SetActive(state == State::Selected);
    if (_parentIcon) _parentIcon->SetActive(state != State::Selected && MenuContainer::HasChildren(_menu));
}

void MenuWidget::SetNotification(Notification* notification) {
    // An entry that is reused must stop listening to its former menu's notification, or changes
    // there would go on refreshing this badge.
    if (_notification) _notification->Changed.RemoveAll(this);
    _notification = notification;
    if (notification) notification->Changed.Add(this, &MenuWidget::UpdateNotification);
    UpdateNotification();
}

void MenuWidget::UpdateNotification() {
    const bool isNew = IsRecentlyUnlocked(_menu);
    // A recent unlock counts as 1 and goes before the notification's own count. With neither, the
    // count is 0 and the badge stays off.
    const int count = isNew ? 1 : _notification ? _notification->Count() : 0;
    _badge.reset();
    if (count > 0) _badge = isNew ? NotificationType::Important : _notification->GetType();

    const bool wantsNumber = !isNew && _notification && _notification->ViewType == Notification::View::Count;
    // A prefab without the plain marker falls back to the number, so a newly unlocked menu shows 1
    // there.
    const bool asNumber = _countableNotification && (wantsNumber || !_toggleNotification);
    const Color color = Notification::GetTypeColor(_badge.value_or(NotificationType::Normal));
    UIExtension::Show(_toggleNotification, _badge && !asNumber);
    if (_toggleNotification) _toggleNotification->SetColor(color);
    if (!_countableNotification) return;
    _countableNotification->Set(asNumber ? count : 0);
    _countableNotification->SetBackgroundColor(color);
}

void MenuWidget::PlayTweener(float delay) {
    if (_tweenerPlayer) _tweenerPlayer->Play(delay);
}

int MenuWidget::GetPreferredSize() const {
    constexpr int RoomAroundLabel = 120;
    // A name printed 85.6 wide gives 85 + 120 = 205. Without a label the present width is kept.
    return _menuLabel ? static_cast<int>(_menuLabel->PrintedSize().x) + RoomAroundLabel : Widget()->Width();
}

void MenuWidget_PC::Set(MenuType type) {
    MenuWidget::Set(type);
    const std::string caption = InputSystem::GetKeyCaption(InputKeyboard::GetMenuCommand(type));
    _shortcutLabel->SetText(caption);
    UIExtension::Show(_shortcutBg, !caption.empty());
    // With the default values, a label 8 wide gives max(24, 8 + 12) = 24, and one 30 wide gives
    // 42.
    _shortcutBg->SetWidth(std::max(_minWidth, _shortcutLabel->Width() + _shortcutBgVPadding));
}

} // namespace Tarvish
