// The main menu's two variants.
#pragma once

#include "ui/screens/menu/MenuListGroupBase.h"

namespace Tarvish {

class CurrencyWidgetBase;

class UILabel;

/// Any touch beside the entries closes the list.
class MenuListGroup : public MenuListGroupBase {
    COMPONENT(MenuListGroup, MenuListGroupBase)

protected:
    bool TryOpen() override;
    bool TryClose() override;

private:
    void OnStart() override;
    void OpenWallet();

    /// The balances that show while the list is open, and the button of the wallet.
    Ref<Node> _currencyContainer;
    std::vector<Ref<CurrencyWidgetBase>> _currencyWidgets;
    Ref<Node> _walletPopupButton;
    Ref<Node> _walletFolded;
    Ref<Node> _walletUnfolded;
};

/// Always in the landscape layout, as a panel beside the game, with keys and hints.
class MenuListGroup_PC : public MenuListGroupBase {
    COMPONENT(MenuListGroup_PC, MenuListGroupBase)

public:
    void OnMenuClick(MenuType type) override;
    /// The quick buttons stand right of the chat and emotion buttons, and further while the emotions are open.
    void RefreshLastButtonsLayout() override;

private:
    void OnStart() override;
    MenuLayout ChooseLayout() const override { return MenuLayout::Landscape; }
    bool HideUIFunc(const VisibleController& controller) const override;

    void OnShowMenuList();
    void OnAnyClick();
    void OnAnyPress(Node* pressed, bool down);

    Link<UILabel> _menuShortcut;
    Link<UILabel> _lastMenuShortcut;
    Link<UILabel> _lastAddedItemShortcut;
    /// The room that the corner's chat button takes, and that the emotion selector's foot takes while it is open.
    Link<UIWidget> _chatSpacer;
    Link<UIWidget> _communicationSpacer;
};

} // namespace Tarvish
