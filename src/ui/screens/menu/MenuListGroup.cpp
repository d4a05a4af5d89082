#include "ui/screens/menu/MenuListGroup.h"

#include "ui/screens/interaction/InteractionGroup.h"

#include "core/text/L10N.h"
#include "logic/input/InputSystem.h"
#include "ui/framework/controls/keys/HoverShortcutViewer.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/chat/ChattingGroup_PC.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(MenuListGroup);
DEFINE_COMPONENT(MenuListGroup_PC, _menuShortcut, _lastMenuShortcut, _lastAddedItemShortcut);

void MenuListGroup::OnStart() {
    MenuListGroupBase::OnStart();
    // TODO(wallet): the strip of three balances that shows with the list, and its button for the wallet popup
    PointerEvents& outside = *PointerEvents::Get(TouchBlockBox->GetNode());
    outside.Clicked.Add(this, [this] { Close(); });
    outside.Dragged.Add(this, [this] {
        Close();
        UIManager::SetCurrentUITouchEvent(false);
    });
}

void MenuListGroup_PC::OnStart() {
    MenuListGroupBase::OnStart();
    InputSystem::Instance()->On(
        InputCommand::PopChatImmediately, this,
        [this] {
            if (!IsOpened()) return;
            Close();
            if (auto* chat = UIManager::FindScript<ChattingGroup_PC>()) chat->Show(true);
            InputSystem::Instance()->StopPropagation();
        },
        InputSystem::Priority::Higher);
    // TODO(bottom menu): the quick buttons make room for the chat and the emotions.
    if (auto* interaction = UIManager::FindScript<InteractionGroup>())
        interaction->InteractionMenuShowed.Add(this, [this] {
            if (IsOpened()) Close();
        });
    MenuButton().GetNode()->GetOrAdd<HoverShortcutViewer>()->Set(InputCommand::ShowMenuList, L10N::T::_("게임 메뉴"));
    InputSystem::Instance()->On(InputCommand::ShowMenuList, this, &MenuListGroup_PC::OnShowMenuList,
                                InputSystem::Priority::Lower);
    EventCamera::Clicked.Add(this, &MenuListGroup_PC::OnAnyClick);
    _menuShortcut->SetText(InputSystem::GetKeyCaption(InputCommand::ShowMenuList));
    _lastMenuShortcut->SetText(InputSystem::GetKeyCaption(InputCommand::RepeatLastMenu));
    _lastAddedItemShortcut->SetText(InputSystem::GetKeyCaption(InputCommand::ShowLastAddedItem));
}

void MenuListGroup_PC::OnShowMenuList() {
    if (IsVisible() && !Close()) Open();
}

void MenuListGroup_PC::OnAnyClick() {
    if (IsOpened() && !UIUtility::IsWidgetContainsMousePointer(TouchBlockBox)) Close();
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
