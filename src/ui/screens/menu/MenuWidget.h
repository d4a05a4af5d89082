// One entry of a menu list: icon, name and badge. Its node takes the name of its menu.
#pragma once

#include "logic/menu/MenuType.h"
#include "logic/notification/Notification.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <optional>

namespace Tarvish {

class CountableNotificationLabel;
class TweenerPlayer;
class UILabel;
class UISprite;

class MenuWidget : public SelectableWidget {
    COMPONENT(MenuWidget, SelectableWidget)

public:
    /// Also for a category, when one of its children is.
    static bool IsRecentlyUnlocked(MenuType type);

    virtual void Set(MenuType type);
    /// An empty text hides the label.
    void SetMenuText(const std::string& text);
    void SetMenuIcon(std::string_view icon);
    void SetNotification(Notification* notification);
    void PlayTweener(float delay);

    MenuType Menu() const { return _menu; }
    /// None while the badge is off.
    std::optional<NotificationType> Badge() const { return _badge; }
    /// The width that its name needs.
    int GetPreferredSize() const;

protected:
    void OnInit() override { TakeDefaultSound(UISound::ClickType::ButtonMedium); }
    void OnRefresh(State state) override;

private:
    void RefreshMarkers(State state);
    void UpdateNotification();

    Ref<UISprite> _menuIcon;
    Ref<UILabel> _menuLabel;
    /// Marks a category.
    Ref<Node> _parentIcon;
    Ref<Node> _selection;
    Ref<UISprite> _toggleNotification;
    Ref<CountableNotificationLabel> _countableNotification;
    Ref<TweenerPlayer> _tweenerPlayer;

    MenuType _menu{};
    Ref<Notification> _notification;
    std::optional<NotificationType> _badge;
};

/// Shows the menu's key too.
class MenuWidget_PC : public MenuWidget {
    COMPONENT(MenuWidget_PC, MenuWidget)

public:
    void Set(MenuType type) override;

private:
    Link<UILabel> _shortcutLabel;
    Link<UISprite> _shortcutBg;
    int _shortcutBgVPadding = 12;
    int _minWidth = 24;
};

} // namespace Tarvish
