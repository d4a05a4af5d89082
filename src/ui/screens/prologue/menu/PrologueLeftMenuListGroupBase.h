// The prologue's menu button: it slides out a panel that skips the prologue, after asking, or opens the settings.
// While the panel is out the other screens of the HUD step aside.
#pragma once

#include "ui/framework/screens/UIBase.h"

#include <string>

namespace Tarvish {

class MenuWidget;
class Tween;
class TweenerPlayer;
class UIWidget;

class PrologueLeftMenuListGroupBase : public UIBase {
    COMPONENT(PrologueLeftMenuListGroupBase, UIBase)

public:
    virtual bool Show() const { return IsShow; }
    virtual void Show(bool show) = 0;
    void MenuClick();
    /// Only the menu's own controller is spared.
    bool HideUIFunc(const VisibleController& controller) const;

protected:
    void OnAwake() override;
    void OnStart() override;
    bool TryOpen() override;
    bool TryClose() override;
    /// Hides or shows the HUD beside the panel.
    void HideOthers(bool hide);
    void MenuBGVisible(bool visible);

    Link<Node> MenuBtn;
    Link<UIWidget> BackGround;
    Ref<Node> _hambergerBG;
    Link<MenuWidget> SkipButton;
    Link<MenuWidget> ConfigButton;
    bool IsShow = false;
    int _labelMaxWidth = 0;

private:
    /// Tab slides the panel out as the menu's key does on the island.
    void SubscribeKeys();
    void AddMenuList(MenuWidget& entry, const std::string& text, void (PrologueLeftMenuListGroupBase::*action)());
    void AskToSkip();
    void OpenSettings();
};

/// The panel slides in from the left.
class PrologueLeftMenuListGroup : public PrologueLeftMenuListGroupBase {
    COMPONENT(PrologueLeftMenuListGroup, PrologueLeftMenuListGroupBase)

public:
    using PrologueLeftMenuListGroupBase::Show;
    void Show(bool show) override;

private:
    Link<Tween> _tweener;
    float _width = 0;
};

/// The panel drops open, and its entries name themselves in a hint when hovered.
class PrologueLeftMenuListGroup_PC : public PrologueLeftMenuListGroupBase {
    COMPONENT(PrologueLeftMenuListGroup_PC, PrologueLeftMenuListGroupBase)

public:
    using PrologueLeftMenuListGroupBase::Show;
    void Show(bool show) override;

protected:
    void OnStart() override;

private:
    /// Names a button in a hint beside it while the pointer is over it.
    void AddHint(Node& button, std::string text);

    Link<TweenerPlayer> _tweenerPlayer;
    /// Where a hint stands from its button.
    Vector2 _tooltipPosition;
};

} // namespace Tarvish
