/*
 * Turns a set of menu types into laid-out entries, as a column, a row or a scrolling grid. Each
 * Set fills its entries first and then derives its own size or position from what was loaded, so
 * the measuring methods count on an earlier Set. The column and the row use the entry list of
 * their base, while the PC grid keeps its entries in its scroll view's pool and therefore has its
 * own click wiring and lookup.
 */
#include "ui/screens/menu/MenuListWidget.h"

#include "core/text/L10N.h"
#include "logic/input/InputKeyboard.h"
#include "logic/menu/MenuType.h"
#include "ui/framework/controls/keys/HoverShortcutViewer.h"
#include "ui/framework/controls/scrolling/QGridScrollView.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/menu/MenuHelper.h"
#include "ui/toolkit/widgets/UIPanel.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(MenuListWidget, _menuMinimumWidth, _tweenerDelay, _room, _scrollView);
DEFINE_COMPONENT(SubMenuListWidget, _maxWidth);
DEFINE_COMPONENT(SubMenuListWidget_PC);
DEFINE_COMPONENT(MenuListWidget_PC, _gridScroll);

void MenuListWidget::Set(std::span<const MenuType> types) {
    Load(types);
    GetNode()->SetActive(_menuList.Count() > 0);
    // The lines below read entry 0, so an empty list must stop here.
    if (_menuList.Count() == 0) return;

    const int entryHeight = _menuList[0]->Widget()->Height();
    // All entries are taken to be as high as the first: five of 80 make 400. PlaceBeside needs
    // this full length after the column has been shortened.
    _contentHeight = entryHeight * _menuList.Count();
    SetDimensions(FitEntries(_menuMinimumWidth), _contentHeight);
    ResetAndUpdateAnchors();
    if (_scrollView) {
        _scrollView->Widgets = EntryWidgets();
        _scrollView->ResetPosition();
    } else {
        const Vector2 top = UIUtility::GetLocalPosition(*this, {0.5f, 1});
        for (int index = 0; index < _menuList.Count(); ++index)
            UIUtility::SetPosition(*_menuList[index]->Widget(), top - Vector2(0, index * entryHeight), {0.5f, 1});
    }
    // The first entry starts at once; with a delay of 0.05 the third starts after 0.1.
    for (int index = 0; index < _menuList.Count(); ++index) _menuList[index]->PlayTweener(index * _tweenerDelay);
}

void MenuListWidget::PlaceBeside(const UIWidget& entry) {
    if (!_room || _menuList.Count() == 0) return;
    // The entry may have scrolled anywhere in its own list: all is measured in the space of the column's parent.
    const Node* space = GetNode()->Parent();
    const Box2 room = _room->BoxIn(space);
    // A room lower than one entry still shows one, to scroll through.
    const int entryHeight = _menuList[0]->Widget()->Height();
    // With entries of 80 and a content of 400, a room of 300 gives 300, one of 1000 gives 400 and
    // one of 50 gives 80. Starting from _contentHeight lets a shortened column grow again in a
    // larger room.
    const int height = std::clamp(static_cast<int>(room.Size().y), entryHeight, _contentHeight);
    SetHeight(height);
    ResetAndUpdateAnchors();
    // Follows the resize, since the position depends on the new height.
    FollowEntry(entry);
    if (_scrollView) _scrollView->ResetPosition();
}

void MenuListWidget::FollowEntry(const UIWidget& entry) {
    if (!_room || !GetNode()->IsActiveSelf()) return;
    const Node* space = GetNode()->Parent();
    const Box2 room = _room->BoxIn(space);
    // Y grows upwards. In a room from 0 to 600, a column 400 high takes its top from an entry at
    // 500, stops at 600 for one at 700, and at 400 for one at 300, so that it ends at 0. If the
    // column is higher than the room, the bottom edge wins and the top sticks out.
    const float top =
        std::max(std::min(entry.BoxIn(space).Max.y, room.Max.y), room.Min.y + static_cast<float>(Height()));
    const float by = top - BoxIn(space).Max.y;
    // Differences under half a unit are dropped, sparing an anchor update that would hardly show.
    if (std::abs(by) < 0.5f) return;
    TopAnchor.Absolute += by;
    ResetAndUpdateAnchors();
}

void SubMenuListWidget::Set(std::span<const MenuType> types) {
    Load(types);
    const int count = _menuList.Count();
    // Measured on the template, not on an entry, whose width an earlier Set may have narrowed.
    const int baseWidth = _menuList.BaseObject->Widget()->Width();
    // With a base of 200 and a maximum of 700, four entries need 800 and get 175 each. Division
    // rounds down, so the row may end slightly short of the maximum. No entries means no division,
    // and a row of length 0.
    const int entryWidth = _maxWidth > 0 && count * baseWidth > _maxWidth ? _maxWidth / count : baseWidth;
    int length = 0;
    for (int index = 0; index < count; ++index) {
        _menuList[index]->Widget()->SetWidth(entryWidth);
        length += entryWidth;
        // Set both ways, as an entry that was last before may now have a neighbour.
        if (Node* separator = _menuList[index]->GetNode()->Find("separator")) separator->SetActive(index + 1 < count);
    }
    SetDimensions(length, _menuList.BaseObject->Widget()->Height());
    ResetAndUpdateAnchors();
    UIUtility::WidgetsReposition(_menuList, *this, {1, 0});
}

namespace {

/// The key that does what the entry does: going back to the title has one of its own, which no screen opens.
InputCommand KeyOf(MenuType menu) {
    return menu == MenuType::MoveToTitle ? InputCommand::LogOut : InputKeyboard::GetMenuCommand(menu);
}

} // namespace

void SubMenuListWidget_PC::Set(std::span<const MenuType> types) {
    SubMenuListWidget::Set(types);
    // These tiles carry their names under their icons: a hint that only said the name again would cover it, so a tile
    // is given one only to tell its key.
    for (int index = 0; index < _menuList.Count(); ++index) {
        // Read back from the entry, so that the hint matches what the tile shows.
        const MenuType menu = _menuList[index]->Menu();
        _menuList[index]->GetNode()->GetOrAdd<HoverShortcutViewer>()->Set(KeyOf(menu), L10N::T::GetName(menu));
    }
}

void MenuListWidget_PC::OnInitialized() {
    const auto listen = [this](Node* node) {
        auto* entry = node->Get<MenuWidget>();
        // The type is read at the click, not captured here, because Set can give the same entry
        // another one.
        entry->Clicked.Add(this, [this, entry] { OnMenuClick(entry->Menu()); });
    };
    _gridScroll->Nodes.Init({this, listen});
}

void MenuListWidget_PC::Set(std::span<const MenuType> types) {
    Init();
    ListObjectPool<>& nodes = _gridScroll->Nodes;
    nodes.BeginLoad();
    // Offered may leave types out, so the count below can be smaller than the span.
    for (const MenuType type : MenuHelper::Offered(types)) nodes.GetNext()->Get<MenuWidget>()->Set(type);
    nodes.EndLoad();
    GetNode()->SetActive(nodes.Count() > 0);
    _gridScroll->Reposition();
}

// Rows are rounded up: at a width of 500 with cells 120 wide there are four columns, and nine
// entries need three rows, or two if maxRows is 2. An empty grid still counts one row, and maxRows
// must be at least 1. The soft edge is added at both top and bottom.
int MenuListWidget_PC::NeededHeight(int maxRows) const {
    const glm::ivec2 cell = _gridScroll->BaseNodeSize();
    const int columns = std::max(1, Width() / cell.x);
    const int rows = std::clamp((_gridScroll->Nodes.Count() + columns - 1) / columns, 1, maxRows);
    return rows * cell.y + static_cast<int>(2 * _gridScroll->Panel().SoftEdge().y);
}

MenuWidget* MenuListWidget_PC::TryGetMenuItem(MenuType type) const {
    for (const Node* node : _gridScroll->Nodes) {
        if (auto* entry = node->Get<MenuWidget>(); entry->Menu() == type) return entry;
    }
    return nullptr;
}

} // namespace Tarvish
