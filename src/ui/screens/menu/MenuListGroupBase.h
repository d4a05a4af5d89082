// The main menu: its button and badge, the list that it opens, and the quick button that repeats the last screen.
#pragma once

#include "engine/base/Callback.h"
#include "logic/crafting/CategoryItem.h"
#include "logic/menu/MenuType.h"
#include "logic/notification/NotificationContainer.h"
#include "ui/framework/screens/UIBase.h"

namespace Tarvish {

class IMenuList;
class LandscapeMenuListBase;
class LockedMenuList;
class MenuBannerList;
class MenuWidget;
class PortraitMenuList;
class Selectable;
class UISprite;

/// The screen counts as open while its list is. The locked layout's list is always there, and never open.
class MenuListGroupBase : public UIBase {
    COMPONENT(MenuListGroupBase, UIBase)

public:
    std::string_view UriKey() const override { return "Menu"; }
    enum class MenuLayout { Landscape, Portrait, Locked };

    Event<MenuType> MenuClicked;
    Event<MenuType> MenuOpened;

    virtual void OnMenuClick(MenuType type);
    void ToggleLockMode();
    void RefreshMenuList();
    /// While the balloon flies, the locked list does not push the HUD aside.
    void SetAirballoonMode(bool on);

    // What the repeat button does.
    void SetLastOpenUI(std::string_view icon, UIBase* screen);
    void SetLastOpenUri(std::string_view icon, std::string uri);
    /// Repeating goes straight to the crafting screen or the placement grid of that recipe or blueprint.
    void SetLastOpenCraft(std::string_view icon, Crafting::CategoryItem::Kind type, std::string id);
    void ClearLastOpenUI();

    bool IsMenuLocked() const { return _menuLayout == MenuLayout::Locked; }
    bool IsMenuVisible() const { return IsOpened() || IsMenuLocked(); }
    bool IsMenuVisible(MenuType type) const { return GetMenuItem(type) != nullptr; }
    MenuWidget* GetMenuItem(MenuType type) const;
    Selectable& MenuButton() const { return *_menuBtn; }
    /// The quick button that opens again what the menu opened last.
    Selectable& RepeatButton() const { return *_lastOpenUI; }
    bool IsSoundOcclusion() const override { return false; }
    /// Places the quick buttons again, clear of whatever lies beside them.
    virtual void RefreshLastButtonsLayout() {}

protected:
    void OnAwake() override;
    void OnStart() override;
    bool TryOpen() override;
    bool TryClose() override;
    void OnScreenResized() override;

    virtual MenuLayout ChooseLayout() const;
    /// Hidden while the list shows, and while a full screen is open: each has its own close, and the button would
    /// stand over the screen's bottom-left corner. The menu key still opens the list over it.
    bool IsButtonVisible() const;
    /// Whether the open list hides that part of the HUD.
    virtual bool HideUIFunc(const VisibleController& controller) const;

    /// Active while the list is open.
    Link<UIWidget> TouchBlockBox;
    Link<Node> _lastActionButtons;
    /// Where the quick buttons stand when nothing pushes them aside.
    Vector3 _lastActionButtonsPos;

private:
    std::vector<IMenuList*> Lists() const;
    IMenuList& CurrentList() const;
    void RefreshMenuLayout();
    void PushHudAside(bool aside);
    void HideHud(bool hide, float seconds);
    void UpdateMenuBtnVisibleState();
    void OnUpdateNotification();
    void ClosableUIOpened();
    void ClosableUIClosed();
    void SetLastOpen(std::string_view icon, Callback<> action);
    void OnClickLastOpenUI();

    Link<LandscapeMenuListBase> _landscapeMenuList;
    /// The PC interface has none of these three.
    Ref<PortraitMenuList> _portraitMenuList;
    Ref<LockedMenuList> _lockedMenuList;
    Ref<MenuBannerList> _bannerList;
    Link<Selectable> _menuBtn;
    Link<UISprite> _newIcon;
    Link<Selectable> _lastOpenUI;
    Link<UISprite> _lastOpenUISprite;

    MenuLayout _menuLayout = MenuLayout::Landscape;
    Notification::Container _notification;
    Callback<> _repeat;
    /// The list was open until another screen opened.
    bool _prevOpened = false;
};

} // namespace Tarvish
