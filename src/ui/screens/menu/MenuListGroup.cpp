#include "ui/screens/menu/MenuListGroup.h"

#include "ui/screens/interaction/InteractionGroup.h"

#include "app/GameManager.h"
#include "core/shared/Economy.h"
#include "core/text/L10N.h"
#include "logic/explore/Region.h"
#include "logic/input/InputSystem.h"
#include "ui/framework/controls/currency/CurrencyWidgetBase.h"
#include "ui/framework/controls/keys/HoverShortcutViewer.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/chat/ChattingGroup_PC.h"
#include "ui/screens/hud/BottomLeftMenuGroup.h"
#include "ui/screens/hud/BottomMenuWidget.h"
#include "ui/screens/menu/LastAddedItemButton.h"
#include "ui/screens/shop/WalletInfoPopup.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

using Shared::Economy::Currency;

namespace {

/// How far from the wallet button, under or over it, its popup opens.
constexpr float WalletFromButton = 50;

} // namespace

DEFINE_COMPONENT(MenuListGroup, _currencyContainer, _currencyWidgets, _walletPopupButton, _walletFolded,
                 _walletUnfolded);
DEFINE_COMPONENT(MenuListGroup_PC, _menuShortcut, _lastMenuShortcut, _lastAddedItemShortcut, _chatSpacer,
                 _communicationSpacer);

void MenuListGroup::OnStart() {
    MenuListGroupBase::OnStart();
    if (_walletPopupButton) {
        PointerEvents::Get(_walletPopupButton.Get())->Clicked.Add(this, [this](Node*) { OpenWallet(); });
        // The wallet tells what the online service keeps; a local island has none of it.
        _walletPopupButton->SetActive(GameManager::ClusterMode == ClusterMode::Online);
    }
    if (_currencyContainer) _currencyContainer->SetActive(false);
    const bool warpRush = GameManager::Region && GameManager::Region->IsWarpRush();
    for (size_t i = 0; i < _currencyWidgets.size(); ++i) {
        auto* widget = _currencyWidgets[i].Get();
        if (!widget) continue;
        if (warpRush) {
            widget->GetNode()->SetActive(i > 0);
            if (i > 0)
                widget->SetWarpRushResource(i == 1 ? Shared::Season2::ResourceType::AlphaStone
                                                   : Shared::Season2::ResourceType::BravoStone,
                                            false);
        } else {
            constexpr std::array shown{Currency::Coin, Currency::Gem, Currency::TStone};
            if (i < shown.size()) widget->SetCurrencyType(shown[i]);
        }
    }
    PointerEvents& outside = *PointerEvents::Get(TouchBlockBox->GetNode());
    outside.Clicked.Add(this, [this] { Close(); });
    outside.Dragged.Add(this, [this] {
        Close();
        UIManager::SetCurrentUITouchEvent(false);
    });
}

bool MenuListGroup::TryOpen() {
    if (!MenuListGroupBase::TryOpen()) return false;
    if (_currencyContainer) _currencyContainer->SetActive(true);
    return true;
}

bool MenuListGroup::TryClose() {
    if (!MenuListGroupBase::TryClose()) return false;
    if (_currencyContainer) _currencyContainer->SetActive(false);
    return true;
}

void MenuListGroup::OpenWallet() {
    auto* popup = PopupGroup::Take<WalletInfoPopup>();
    if (!popup) return;
    if (_walletFolded) _walletFolded->SetActive(false);
    if (_walletUnfolded) _walletUnfolded->SetActive(true);
    popup->Direction = TooltipBase::TooltipDirection::Vertical;
    // Upright, the balances lie at the foot of the screen, over the banners: the wallet rises over them, beside the
    // column of entries.
    popup->Sign = IsPortrait() ? 1 : -1;
    popup->AddOnFinished({this, [this] {
                              if (_walletFolded) _walletFolded->SetActive(true);
                              if (_walletUnfolded) _walletUnfolded->SetActive(false);
                          }});
    // Landscape, the wallet button stands over the right-hand column of entries, which a popup under it would cover:
    // the popup drops down under the balances' first holder instead, over the world between the two columns.
    const bool landscape = !IsPortrait() && !_currencyWidgets.empty() && _currencyWidgets.front();
    Node* under = landscape ? _currencyWidgets.front()->GetNode() : _walletPopupButton.Get();
    popup->Show(under, {0, WalletFromButton});
}

void MenuListGroup_PC::OnStart() {
    MenuListGroupBase::OnStart();
    InputSystem::Instance()->On(
        InputCommand::PopChatImmediately, this,
        [this] {
            if (!IsOpened()) return;
            Close();
            if (auto* chat = UIManager::FindScript<ChattingGroup_PC>()) chat->Show(true);
            RefreshLastButtonsLayout();
            InputSystem::Instance()->StopPropagation();
        },
        InputSystem::Priority::Higher);
    if (auto* interaction = UIManager::FindScript<InteractionGroup>())
        interaction->InteractionMenuShowed.Add(this, [this] {
            if (IsOpened()) Close();
        });
    MenuButton().GetNode()->GetOrAdd<HoverShortcutViewer>()->Set(InputCommand::ShowMenuList, L10N::T::_("게임 메뉴"));
    // The quick buttons beside it carry no words of their own, only an icon and a key.
    RepeatButton().GetNode()->GetOrAdd<HoverShortcutViewer>()->Set(InputCommand::RepeatLastMenu,
                                                                   L10N::T::_("마지막 메뉴 다시 열기"));
    if (auto* lastItem = GetNode()->Get<LastAddedItemButton>())
        lastItem->Button().GetNode()->GetOrAdd<HoverShortcutViewer>()->Set(InputCommand::ShowLastAddedItem,
                                                                           L10N::T::_("방금 얻은 아이템 보기"));
    InputSystem::Instance()->On(InputCommand::ShowMenuList, this, &MenuListGroup_PC::OnShowMenuList,
                                InputSystem::Priority::Lower);
    EventCamera::Clicked.Add(this, &MenuListGroup_PC::OnAnyClick);
    EventCamera::Pressed.Add(this, &MenuListGroup_PC::OnAnyPress);
    _menuShortcut->SetText(InputSystem::GetKeyCaption(InputCommand::ShowMenuList));
    _lastMenuShortcut->SetText(InputSystem::GetKeyCaption(InputCommand::RepeatLastMenu));
    _lastAddedItemShortcut->SetText(InputSystem::GetKeyCaption(InputCommand::ShowLastAddedItem));
}

void MenuListGroup_PC::RefreshLastButtonsLayout() {
    const auto* corner = UIManager::FindScript<BottomLeftMenuGroupBase>();
    if (!corner) return;
    // The chat button stays in the corner while the chat window is hidden, so its room is kept then too.
    const Selectable* chatButton = corner->BottomMenuWidget().QuickChatButton();
    _chatSpacer->GetNode()->SetActive(chatButton && chatButton->GetNode()->IsActive());
    _communicationSpacer->GetNode()->SetActive(corner->BottomMenuWidget().IsEmotionSelectorVisible());
    float offset = 0;
    for (const UIWidget* spacer : {_chatSpacer.Get(), _communicationSpacer.Get()})
        if (spacer->GetNode()->IsActiveSelf()) offset += spacer->Width();
    _lastActionButtons->SetLocalPosition(_lastActionButtonsPos + Vector3(offset, 0, 0));
}

void MenuListGroup_PC::OnShowMenuList() {
    if (IsVisible() && !Close()) Open();
}

void MenuListGroup_PC::OnAnyClick() {
    if (!IsOpened() || UIUtility::IsWidgetContainsMousePointer(TouchBlockBox)) return;
    EventCamera::TakePress();
    Close();
}

void MenuListGroup_PC::OnAnyPress(Node* pressed, bool down) {
    // The toolkit's clicks are a widget's; a click on the world beside the open list closes it as well, and is spent on
    // that: it neither walks nor opens a ring.
    if (!down || pressed || !IsOpened()) return;
    EventCamera::TakePress();
    Close();
}

void MenuListGroup_PC::OnMenuClick(MenuType type) {
    // Choosing an entry sounds its click and the screen that it opens, not the list going away as well.
    PlayCloseSound = false;
    CloseAllUI();
    MenuListGroupBase::OnMenuClick(type);
}

bool MenuListGroup_PC::HideUIFunc(const VisibleController& controller) const {
    return MenuListGroupBase::HideUIFunc(controller) && HasFlag(controller.Flag(), VisibleType::HideOnLeftMenu);
}

} // namespace Tarvish
