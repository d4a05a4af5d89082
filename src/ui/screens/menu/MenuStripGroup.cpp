#include "ui/screens/menu/MenuStripGroup.h"

#include "logic/input/InputSystem.h"
#include "logic/menu/MenuContainer.h"
#include "logic/menu/MenuSystem.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/display/UIAnchorPolicy.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/menu/MenuHelper.h"
#include "ui/screens/menu/MenuWidget.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <utility>

namespace Tarvish {

DEFINE_COMPONENT(MenuStripGroup, _menuContainer, _menuList);
DEFINE_COMPONENT(TitleBarMenuGroup, _prevButton);
DEFINE_COMPONENT(PortraitBottomMenuGroup);

void MenuStripGroup::OnStart() {
    const auto listen = [this](Node* node) {
        auto* entry = node->Get<MenuWidget>();
        entry->Clicked.Add(this, [this, entry] { OpenMenu(entry->Menu()); });
    };
    _menuList->Nodes.Init({this, listen});
    UIOpened.Add(this, &MenuStripGroup::FollowCurrentScreen);
    UIClosed.Add(this, &MenuStripGroup::FollowCurrentScreen);
    MenuSystem::Instance()->EnableMenuUpdated.Add(this, &MenuStripGroup::FollowCurrentScreen);
    SetChildrenActive(false);
}

void MenuStripGroup::OnScreenResized() {
    UIBase::OnScreenResized();
    if (HasStarted()) FollowCurrentScreen();
}

std::vector<MenuType> MenuStripGroup::Entries() const {
    std::vector<MenuType> entries = MenuHelper::Offered(MenuContainer::Menus());
    // Two menus may open one screen (the character screen is also on the menu's own page): it has one entry.
    std::vector<std::string_view> seen;
    std::erase_if(entries, [this, &seen](MenuType type) {
        // A screen yet to be made is asked once it is: until then, the strip makes none of them. Those of the menu
        // that are made on first open all fill the screen.
        const std::string_view name = MenuHelper::ScreenName(type);
        const UIBase* screen = MenuHelper::FindMadeScript(type);
        if (name.empty() || (screen && !Lists(*screen)) || std::ranges::count(seen, name) > 0) return true;
        seen.push_back(name);
        return false;
    });
    return entries;
}

int MenuStripGroup::CurrentIndex() const {
    const std::vector<MenuType> entries = Entries();
    const auto found = std::ranges::find(entries, CurrentUI(), MenuHelper::FindMadeScript);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

void MenuStripGroup::FollowCurrentScreen() {
    if (HasOpenedUI() && IsWanted(*CurrentUI())) {
        Open();
        RefreshMenuList();
    } else {
        Close();
    }
}

void MenuStripGroup::RefreshMenuList() {
    _menuList->Nodes.BeginLoad();
    for (const MenuType type : Entries()) {
        auto* entry = _menuList->Nodes.GetNext()->Get<MenuWidget>();
        entry->Set(type);
        entry->SetSelected(MenuHelper::FindMadeScript(type) == CurrentUI());
    }
    _menuList->Nodes.EndLoad();
    _menuList->Reposition();
    OnRefreshed();
}

bool MenuStripGroup::OpenMenu(MenuType type) {
    const UIBase* screen = MenuHelper::GetScript(type);
    if (!screen || screen->IsOpened()) return false;
    CloseAllUI();
    MenuHelper::Open(type, true);
    return true;
}

void TitleBarMenuGroup::OnStart() {
    MenuStripGroup::OnStart();
    for (const InputCommand command : {InputCommand::PrevUIGroup, InputCommand::NextUIGroup}) {
        InputSystem::Instance()->On(command, this, [this, command](const InputCommandMessage& message) {
            if (message.CurrentTrigger == InputTrigger::Up)
                OpenNeighbour(command == InputCommand::PrevUIGroup ? -1 : 1);
        });
    }
}

Node* TitleBarMenuGroup::TitleBarRightAnchor() const {
    return Entries().empty() ? nullptr : _prevButton->GetNode();
}

bool TitleBarMenuGroup::IsWanted(const UIBase& current) const {
    return current.Anchor() == AnchorType::Fullscreen && CurrentIndex() >= 0;
}

void TitleBarMenuGroup::OnRefreshed() {
    constexpr float MinWidth = 40;
    // Measured from the entries themselves: the list lays itself out only once it is enabled, which on the first
    // opening comes after this, and a strip sized from that empty layout cut its only entry in half.
    const int count = _menuList->GetNodeCount();
    const float entries = count > 0 ? _menuList->GetNodeOffset(count) - _menuList->Margin() : 0;
    const float ends = _menuList->Padding + _menuList->EndPadding + 2 * _menuList->Panel().SoftEdge().x;
    float needed = std::max(MinWidth, entries + ends);
    if (needed > _menuContainer->GetWidth() && count > 1) {
        // More entries than fit: the strip shows as many whole ones as it can, never a part of one at either end,
        // and it scrolls by whole entries.
        const float step = _menuList->GetNodeOffset(1) - _menuList->GetNodeOffset(0);
        const int shown =
            std::max(1, static_cast<int>((_menuContainer->GetWidth() - ends + _menuList->Margin()) / step));
        needed = shown * step - _menuList->Margin() + ends;
    }
    const int inset = static_cast<int>(std::max(0.f, _menuContainer->GetWidth() - needed) / 2);
    _menuList->Panel().SetAnchor(_menuContainer->GetNode(), inset, 0, -inset, 0);
    UIUtility::UpdateAnchors(GetNode());
    _menuList->Reposition();
    _menuList->MoveToVisibleArea(CurrentIndex());
}

bool TitleBarMenuGroup::OpenMenu(MenuType type) {
    if (!MenuStripGroup::OpenMenu(type)) return false;
    MenuHelper::SetLastOpendUI(type);
    return true;
}

void TitleBarMenuGroup::OpenNeighbour(int step) {
    const std::vector<MenuType> entries = Entries();
    const int count = static_cast<int>(entries.size());
    if (const int index = CurrentIndex(); index >= 0) OpenMenu(entries[(index + count + step) % count]);
}

void PortraitBottomMenuGroup::OnStart() {
    MenuStripGroup::OnStart();
    _fittedHeight = BottomMenuHeight();
    UIOpened.Add(this, &PortraitBottomMenuGroup::FitScreensAbove);
    UIClosed.Add(this, &PortraitBottomMenuGroup::FitScreensAbove);
    MenuSystem::Instance()->EnableMenuUpdated.Add(this, &PortraitBottomMenuGroup::FitScreensAbove);
    GetVisibleController().Changed.Add(this, [this](bool) { FitScreensAbove(); });
}

void PortraitBottomMenuGroup::FitScreensAbove() {
    const int height = BottomMenuHeight();
    if (std::exchange(_fittedHeight, height) == height || !UIManager::IsPortraitScreen()) return;
    UIAnchorPolicy::Instance().CalculateRootAnchors();
    UIManager::RefreshAllUIAnchors();
}

int PortraitBottomMenuGroup::BottomMenuHeight() const {
    // A strip that is closed, or hidden under a screen that hides the others, keeps no room: what is drawn above it
    // would otherwise stop short of the bottom, over the bare world.
    const bool shown = IsOpened() && IsVisible();
    return !shown || Entries().empty() ? 0 : _menuContainer->Height();
}

bool PortraitBottomMenuGroup::IsWanted(const UIBase& current) const {
    const bool isFull = current.Anchor() == AnchorType::Fullscreen || current.Anchor() == AnchorType::CloneFullscreen;
    return isFull && UIManager::IsPortraitScreen() && !Entries().empty();
}

bool PortraitBottomMenuGroup::OpenMenu(MenuType type) {
    const float offset = _menuList->CurrentOffset();
    if (!MenuStripGroup::OpenMenu(type)) return false;
    _menuList->MoveTo(offset);
    return true;
}

} // namespace Tarvish
