/*
 * Runs the main menu around one active list, picked among three layouts from the screen's
 * orientation and a saved pin. RefreshMenuLayout makes that choice, and CurrentList turns it into
 * the list that opening, closing and lookups work on. Opening shows the list and hides the HUD; a
 * pinned list shows without the screen counting as open, and pushes the HUD sideways instead.
 * Other screens opening and closing take the list away and bring it back. A chosen entry goes from
 * the list's event to OnMenuClick, which acts on it or opens its screen.
 */
#include "ui/screens/menu/MenuListGroupBase.h"
#include "logic/notices/NoticeSystem.h"

#include "app/GameManager.h"
#include "app/Preferences.h"
#include "app/platform/Platform.h"
#include "app/settings/ConfigInstance.h"
#include "core/enums/Enums.h"
#include "logic/input/InputSystem.h"
#include "logic/menu/MenuSystem.h"
#include "ui/framework/display/UIRootAnchor.h"
#include "ui/framework/links/UriParser.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/screens/combat/CombatGroup.h"
#include "ui/screens/crafting/RecipeSelectorGroup.h"
#include "ui/screens/finder/TryKnockLoaclNetwork.h"
#include "ui/screens/menu/LandscapeMenuList.h"
#include "ui/screens/menu/LockedMenuList.h"
#include "ui/screens/menu/MenuBannerList.h"
#include "ui/screens/menu/MenuHelper.h"
#include "ui/screens/menu/PortraitMenuList.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(MenuListGroupBase, TouchBlockBox, _landscapeMenuList, _portraitMenuList, _lockedMenuList, _bannerList,
                 _menuBtn, _newIcon, _lastActionButtons, _lastOpenUI, _lastOpenUISprite);

namespace {

// The saved pin: ToggleLockMode flips it and ChooseLayout reads it. Turning the screen upright
// leaves it as it is.
constexpr const char* MenuLockKey = "menu_lock";
constexpr const char* MenuAnchorKey = "Menu";
constexpr const char* HideKey = "LeftMenu";
constexpr float HudFadeSeconds = 0.1f;

} // namespace

void MenuListGroupBase::OnAwake() {
    ClearLastOpenUI();
    UIExtension::Show(_newIcon, false);
    _notification.Changed.Add(this, &MenuListGroupBase::OnUpdateNotification);
}

// Subscribes first and lays out last: RefreshMenuLayout relies on the lists being hidden and on
// the quick buttons' resting place being stored.
void MenuListGroupBase::OnStart() {
    UIOpened.Add(this, &MenuListGroupBase::ClosableUIOpened);
    UIClosed.Add(this, &MenuListGroupBase::ClosableUIClosed);
    OnOpenSucceed.Add(this, &MenuListGroupBase::UpdateMenuBtnVisibleState);
    OnCloseSucceed.Add(this, &MenuListGroupBase::UpdateMenuBtnVisibleState);
    // A battle view needs the whole screen: the list closes, and a locked list stops pushing the HUD aside.
    // Where there are fights the screen is made with the others.
    if (auto* combat = UIManager::FindMade<CombatGroup>()) {
        combat->BattleViewChanged.Add(this, [this](CombatGroup::BattleViewMode view) {
            const bool normal = view == CombatGroup::BattleViewMode::Normal;
            if (!normal && IsOpened()) Close();
            // A pinned list does not count as open, so the line above passes it by; only its push
            // on the HUD is lifted, and restored with the normal view.
            if (IsMenuLocked()) PushHudAside(normal);
        });
    }

    _menuBtn->Clicked.Add(this, [this] { Open(); });
    _lastOpenUI->Clicked.Add(this, [this] { _repeat(); });
    PointerEvents::Get(_lastOpenUI->GetNode())->Dragged.Add(this, UIManager::IgnoreUIDrag);
    InputSystem::Instance()->On(InputCommand::RepeatLastMenu, this, &MenuListGroupBase::OnClickLastOpenUI);
    // The banners are wired along with the lists, so their clicks end in OnMenuClick too.
    for (IMenuList* list : Lists()) {
        list->MenuClicked.Add(this, &MenuListGroupBase::OnMenuClick);
        list->Hide();
    }
    _landscapeMenuList->LockClicked.Add(this, &MenuListGroupBase::ToggleLockMode);
    if (_lockedMenuList) _lockedMenuList->LockClicked.Add(this, &MenuListGroupBase::ToggleLockMode);
    if (_portraitMenuList) _portraitMenuList->CloseClicked.Add(this, [this] { Close(); });
    MenuSystem::Instance()->EnableMenuUpdated.Add(this, &MenuListGroupBase::RefreshMenuList);

    // Must be read before the first layout, which may already shift the buttons. Later positions
    // are this one plus an offset, so repeated updates do not add up.
    _lastActionButtonsPos = _lastActionButtons->LocalPosition();
    UIExtension::Show(TouchBlockBox, false);
    RefreshMenuLayout();
    RefreshMenuList();
}

std::vector<IMenuList*> MenuListGroupBase::Lists() const {
    std::vector<IMenuList*> lists{_landscapeMenuList.Get(), _portraitMenuList.Get(), _lockedMenuList.Get(),
                                  _bannerList.Get()};
    // Lists that this interface lacks are null; dropping them here spares the callers a check.
    std::erase(lists, nullptr);
    return lists;
}

// Dereferences without a check, so the layout must name a list that exists. ChooseLayout tests for
// the locked list but not for the portrait one: an interface without it has to override the
// choice, as MenuListGroup_PC does.
IMenuList& MenuListGroupBase::CurrentList() const {
    if (_menuLayout == MenuLayout::Portrait) return *_portraitMenuList;
    if (_menuLayout == MenuLayout::Locked) return *_lockedMenuList;
    return *_landscapeMenuList;
}

// Looks in the active list only. An entry that this list lacks counts as not visible, which also
// keeps it out of the badge.
MenuWidget* MenuListGroupBase::GetMenuItem(MenuType type) const {
    return CurrentList().TryGetMenuItem(type);
}

MenuListGroupBase::MenuLayout MenuListGroupBase::ChooseLayout() const {
    // An upright screen has no room for a column along its side: a pinned menu opens and closes there as any, and is
    // pinned again once the phone lies down.
    if (UIManager::IsPortraitScreen()) return MenuLayout::Portrait;
    return _lockedMenuList && Preferences::GetBool(MenuLockKey) ? MenuLayout::Locked : MenuLayout::Landscape;
}

// The old list has to be closed and hidden while _menuLayout still names it; after the assignment
// CurrentList is already the new one. Hide is called besides Close because a pinned list was shown
// without being opened. The HUD moves only when the pin changes.
void MenuListGroupBase::RefreshMenuLayout() {
    const bool wasLocked = IsMenuLocked();
    Close();
    CurrentList().Hide();
    _menuLayout = ChooseLayout();
    if (IsMenuLocked()) CurrentList().Show(false);
    if (IsMenuLocked() != wasLocked) PushHudAside(IsMenuLocked());
    UpdateMenuBtnVisibleState();
}

void MenuListGroupBase::OnScreenResized() {
    UIBase::OnScreenResized();
    // A resize may arrive before OnStart has stored the buttons' place and hidden the lists;
    // OnStart does the first layout itself.
    if (HasStarted()) RefreshMenuLayout();
}

void MenuListGroupBase::ToggleLockMode() {
    Preferences::SetBool(MenuLockKey, !Preferences::GetBool(MenuLockKey));
    RefreshMenuLayout();
    // After unpinning, this keeps a list on the screen, now as an ordinary open one. After pinning
    // in landscape, TryOpen refuses and the list shown by the layout stays.
    Open();
}

// The locked list is touched only when aside is true, so callers pass true only in the locked
// layout; false passes no offset and works without that list.
void MenuListGroupBase::PushHudAside(bool aside) {
    UIRootAnchor::Set(MenuAnchorKey, AnchorType::Base, aside ? std::optional(_lockedMenuList->Width()) : std::nullopt,
                      {}, {}, {});
}

void MenuListGroupBase::SetAirballoonMode(bool on) {
    if (IsMenuLocked()) PushHudAside(!on);
}

bool MenuListGroupBase::TryOpen() {
    // Refusing here also stops the derived TryOpen before it shows the balances.
    if (IsMenuLocked()) return false;
    CurrentList().Show(_prevOpened);
    if (_bannerList) _bannerList->Show(_prevOpened);
    UIExtension::Show(TouchBlockBox, true);
    // The HUD goes at once but fades back over HudFadeSeconds in TryClose.
    HideHud(true, 0);
    return true;
}

bool MenuListGroupBase::TryClose() {
    UIExtension::Show(TouchBlockBox, false);
    CurrentList().Hide();
    if (_bannerList) _bannerList->Hide();
    HideHud(false, HudFadeSeconds);
    return true;
}

void MenuListGroupBase::HideHud(bool hide, float seconds) {
    VisibleController::Hide([this](const VisibleController& controller) { return HideUIFunc(controller); }, hide,
                            HideKey, seconds);
}

bool MenuListGroupBase::HideUIFunc(const VisibleController& controller) const {
    // The menu's own controller is left out, or opening the list would hide the list itself.
    return &controller != &GetVisibleController() && HasFlag(controller.Flag(), VisibleType::Base);
}

void MenuListGroupBase::ClosableUIOpened() {
    // Read before Close, which would make it false.
    _prevOpened = IsOpened();
    Close();
    UpdateMenuBtnVisibleState();
}

void MenuListGroupBase::ClosableUIClosed() {
    UpdateMenuBtnVisibleState();
    if (_prevOpened && !HasOpenedUI()) Open();
    // Cleared only after Open, because TryOpen passes it on to the lists. If another screen is
    // still open it is cleared as well, and the list does not come back later.
    _prevOpened = false;
}

bool MenuListGroupBase::IsButtonVisible() const {
    return !IsMenuVisible() && !HasOpenedFullscreenUI();
}

void MenuListGroupBase::UpdateMenuBtnVisibleState() {
    UIExtension::Show(_menuBtn, IsButtonVisible());
    // Stricter than the menu button: any open screen hides the quick buttons, while the menu
    // button gives way only to the list or a full screen.
    _lastActionButtons->SetActive(!IsOpened() && !HasOpenedUI());
    // With a resting x of 40 and a locked list 300 wide the buttons stand at 340, however often
    // this runs.
    _lastActionButtons->SetLocalPosition(_lastActionButtonsPos +
                                         Vector3(IsMenuLocked() ? _lockedMenuList->Width() : 0, 0, 0));
    // Comes last because the PC override sets the position anew from the same resting place,
    // adding its own spacers.
    RefreshLastButtonsLayout();
}

// Entries handled in the switch act directly and return, so they never become the repeat button's
// target. The others open a screen, if the type has one.
void MenuListGroupBase::OnMenuClick(MenuType type) {
    PlayCloseSound = false;
    MenuClicked.Raise(type);
    MenuSystem::Instance()->SetRecentlyUnlocked(type, false);
    switch (type) {
    case MenuType::Notice: return NoticeSystem::Instance()->Show();
    case MenuType::OfficialCommunity: return ConfigInstance::OpenOfficialCommunityUrl();
    case MenuType::Offerwall: return Platform::Instance().ShowOfferwall();
    case MenuType::Connect: return TryKnockLoaclNetwork::Start();
    case MenuType::MoveToTitle: return GameManager::Instance()->MoveToTitle();
    default: break;
    }
    const UIBase* screen = MenuHelper::GetScript(type);
    if (!screen) return;
    MenuHelper::Open(type);
    // Remembered only if the screen did open; a refused one leaves the previous target in place.
    if (screen->IsOpened()) MenuHelper::SetLastOpendUI(type);
}

void MenuListGroupBase::SetLastOpenUI(std::string_view icon, UIBase* screen) {
    // The callback is bound to the screen, not to this menu, since the lambda holds the screen's
    // pointer. A null screen keeps the earlier target.
    if (screen) SetLastOpen(icon, {screen, [screen] { screen->Open(); }});
}

void MenuListGroupBase::SetLastOpenUri(std::string_view icon, std::string uri) {
    SetLastOpen(icon, {this, [uri = std::move(uri)] { UriParser::OpenUri(UIManager::Instance().Get(), uri); }});
}

void MenuListGroupBase::SetLastOpenCraft(std::string_view icon, Crafting::CategoryItem::Kind type, std::string id) {
    SetLastOpen(icon, {this, [type, id = std::move(id)] { RecipeSelectorGroup::QuickOpenCraftingUI(type, id); }});
}

void MenuListGroupBase::SetLastOpen(std::string_view icon, Callback<> action) {
    _repeat = std::move(action);
    _lastOpenUISprite->SetSpriteName(icon);
    UIExtension::Show(_lastOpenUI, true);
}

void MenuListGroupBase::ClearLastOpenUI() {
    _repeat = {};
    UIExtension::Show(_lastOpenUI, false);
}

// Runs for the key, which is not tied to the button being shown, so the click sounds only when
// there is something to repeat.
void MenuListGroupBase::OnClickLastOpenUI() {
    if (_repeat) UISound::PlayClick(UISound::ClickType::ButtonDefault);
    _repeat();
}

void MenuListGroupBase::RefreshMenuList() {
    MenuHelper::RefreshCategoryMenuNotification();
    // The lists refresh before the badge is gathered, because IsMenuVisible asks the active list
    // for its entries.
    for (IMenuList* list : Lists()) list->Refresh();
    _notification.BeginSetting();
    _notification.ClearChild();
    for (const MenuType type : Enums<MenuType>::All()) {
        if (IsMenuVisible(type)) _notification.AddChild(MenuHelper::GetNotification(type));
    }
    _notification.EndSetting();
    // Called directly as well: newly unlocked entries are not part of _notification, so its
    // Changed event cannot be relied on to report them.
    OnUpdateNotification();
}

void MenuListGroupBase::OnUpdateNotification() {
    const bool hasNewMenu = std::ranges::any_of(MenuSystem::Instance()->GetRecentlyUnlockedMenus(),
                                                [this](MenuType type) { return IsMenuVisible(type); });
    UIExtension::Show(_newIcon, hasNewMenu || _notification.On());
    // A newly unlocked entry in the active list outranks the notifications and gives the badge the
    // Important colour.
    _newIcon->SetColor(Notification::GetTypeColor(hasNewMenu ? NotificationType::Important : _notification.GetType()));
}

} // namespace Tarvish
