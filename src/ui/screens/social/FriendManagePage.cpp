/*
 * Shows the followed and the blocked players on two tabs, of which one page is active at a time.
 * Updates from the SocialGroup found among the parents reach the page, which writes the counts on
 * the tabs, and separately both lists, which fill their rows from the same message. The rows send
 * their button clicks back to that group, so nothing here edits a list itself.
 */
#include "ui/screens/social/FriendManagePage.h"

#include "core/text/L10N.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/controls/tabs/HorizontalTabList.h"
#include "ui/screens/social/FriendRowWidgets.h"
#include "ui/screens/social/SocialGroup.h"

namespace Tarvish {

DEFINE_COMPONENT(FriendManagePage, _tabList, _pages);
DEFINE_COMPONENT(FriendFollowList, _scrollView, _noData);
DEFINE_COMPONENT(FriendBlockList, _scrollView, _noData);

namespace {

constexpr int MinTabSize = 260;

} // namespace

void FriendManagePage::OnAwake() {
    _tabList->BeginLoad();
    // The tabs are added in the order of ManageType, as their index is cast to it and back; the
    // nodes in _pages have to stand in that order too.
    _tabList->AddText(L10N::T::_("즐겨찾기"), std::string());
    _tabList->AddText(L10N::T::_("차단한 사람"), std::string());
    _tabList->EndLoadByFixedSize(MinTabSize);
    _tabList->Clicked.Add(this, [this](int index) {
        // A negative index names no tab and is ignored, since the cast would make a ManageType
        // that matches no page.
        if (index >= 0) Select(static_cast<ManageType>(index));
    });
    _parent = GetNode()->GetInParents<SocialGroup>();
    if (_parent) _parent->AddOnUpdated(this, [this](const Messages::Social& social) { Refresh(social); });
}

// Writes the two counts, then selects the current type again, so that the first update also brings
// tabs and pages into line with the initial Follow.
void FriendManagePage::Refresh(const Messages::Social& social) {
    _tabList->Get(static_cast<int>(ManageType::Follow))->SetValue(std::to_string(social.FollowingEntityIds.size()));
    _tabList->Get(static_cast<int>(ManageType::Block))->SetValue(std::to_string(social.BlockedEntityIds.size()));
    Select(_selectedType);
}

// Remembers the choice for the next Refresh and activates the one page whose index equals the
// type: Block leaves page 0 inactive and page 1 active.
void FriendManagePage::Select(ManageType type) {
    _selectedType = type;
    _tabList->Select(static_cast<int>(type));
    for (int index = 0; index < static_cast<int>(_pages.size()); ++index)
        _pages[index]->SetActive(index == static_cast<int>(type));
}

void FriendFollowList::OnAwake() {
    _view = _scrollView->Initialize<std::string, FollowPlayerInfoWidget>(
        [](FollowPlayerInfoWidget& row, const std::string& id) { row.Set(id); },
        [this](FollowPlayerInfoWidget& row) {
            // _parent is read when the button is clicked, not when the row is bound, which is why
            // it may be assigned after Initialize.
            row.RemoveClicked.Add(this, [this](const std::string& id) { _parent->CancelFollow(id); });
        });
    _parent = GetNode()->GetInParents<SocialGroup>();
    if (_parent)
        _parent->AddOnUpdated(this, [this](const Messages::Social& social) {
            ShowPlayerRows(*_view, *_scrollView, *_noData, social.FollowingEntityIds);
        });
}

void FriendFollowList::OnEnable() {
    Component::OnEnable();
    // Coming back to the tab starts the list at its beginning, wherever it was left.
    _scrollView->ResetPosition();
}

void FriendBlockList::OnAwake() {
    _view = _scrollView->Initialize<std::string, BlockPlayerInfoWidget>(
        [](BlockPlayerInfoWidget& row, const std::string& id) { row.Set(id); },
        [this](BlockPlayerInfoWidget& row) {
            row.RemoveClicked.Add(this, [this](const std::string& id) { _parent->CancelBlock(id); });
        });
    _parent = GetNode()->GetInParents<SocialGroup>();
    if (_parent)
        _parent->AddOnUpdated(this, [this](const Messages::Social& social) {
            ShowPlayerRows(*_view, *_scrollView, *_noData, social.BlockedEntityIds);
        });
}

void FriendBlockList::OnEnable() {
    Component::OnEnable();
    _scrollView->ResetPosition();
}

} // namespace Tarvish
