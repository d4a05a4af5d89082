// The action menu of an estate page: a title, the button that returns to the estate, the entries the player may use
// and, under a title of their own, those they may not; and a warning when the estate is about to run out.
#pragma once

#include "engine/scene/Component.h"
#include "net/messages/estates/Estate.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/toolkit/ListObjectPool.h"

#include <functional>
#include <optional>
#include <string>

namespace Tarvish {

class QWidgetScrollView;
class SelectableButton;
class UILabel;
class UISprite;
class UISpriteLabel;
class UIWidget;

class EstateMenuItem : public SelectableWidget {
    COMPONENT(EstateMenuItem, SelectableWidget)

public:
    int Menu = 0;
    std::function<void()> Action;
    void Set(const std::string& icon, const std::string& text);

private:
    void OnAwake() override;

    Link<UISprite> _iconSprite;
    Link<UILabel> _textLabel;
};

class EstateMenuWidget : public Component {
    COMPONENT(EstateMenuWidget, Component)

public:
    using OwnerType = Shared::Estate::OwnerType;
    NESTED_ENUM(Menu, Timeline, Expand, Licenses, Remove, Extend, ClanInfo, Bookmark, Admission);

    void SetTitle(const std::string& text);
    void SetButtonText(const std::string& text, std::function<void()> action);
    void MenuLoadBegin(OwnerType type, const std::optional<Messages::EstateLicense>& license);
    /// Without an action the entry is there, disabled.
    void AddMenu(Menu menu, std::function<void()> action);
    void MenuLoadEnd();

    /// Empty for an entry that the kind has no words for.
    static std::string ToString(OwnerType type, Menu menu);
    static const char* ToIcon(Menu menu);

private:
    void Init();

    Link<UILabel> _titleLabel;
    Link<SelectableButton> _confirmButton;
    Link<QWidgetScrollView> _scrollView;
    Link<EstateMenuItem> _menuBase;
    Link<UIWidget> _disableTitle;
    Link<UIWidget> _estateWarningWidget;
    Link<UISpriteLabel> _estateWarningText;
    ListObjectPool<EstateMenuItem> _menuList;
    OwnerType _type = OwnerType::Invalid;
    std::optional<Messages::EstateLicense> _license;
    std::function<void()> _returnAction;
    bool _isInit = false;
};

} // namespace Tarvish
