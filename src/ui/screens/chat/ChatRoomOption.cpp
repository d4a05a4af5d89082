/*
 * Shows the members of a chat room in a list and passes the room's commands on as events. Set only
 * stores the ids and, on mobile, the height; FillData and UpdateLayout turn them into list entries
 * and a size. An empty id in EntityIds stands for the entry that invites, which the mobile version
 * puts first and the PC version does not add. A click on a member asks for the profile popup,
 * which KeepClear then moves beside the list.
 */
#include "ui/screens/chat/ChatRoomOption.h"
#include "ui/screens/social/PlayerInfoPopup.h"

#include "logic/social/Conversation.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/chat/ChattingMemberNode.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

namespace {

constexpr float ProfileGap = 8;

} // namespace

DEFINE_COMPONENT(ChatRoomOption, _container, _textMemberCount, _scrollView, _renameButton, _exitButton);
DEFINE_COMPONENT(ChatRoomOption_PC, _inviteButton);

void ChatRoomOption::OnAwake() {
    TooltipBase::OnAwake();
    SoundType = UISound::GroupType::NoSound;
    _renameButton->Clicked.Add(this, [this] {
        // Hidden before the event, so that a handler which opens another window does so after this
        // one was told to close.
        Hide();
        OnRename.Raise();
    });
    _exitButton->Clicked.Add(this, [this] {
        Hide();
        OnExit.Raise();
    });
}

void ChatRoomOption_PC::OnAwake() {
    ChatRoomOption::OnAwake();
    _inviteButton->Clicked.Add(this, [this] {
        Hide();
        OnInvite.Raise();
    });
}

void ChatRoomOption::Set(const std::shared_ptr<Logic::Social::Conversation>& room, int height) {
    // The first entry invites.
    EntityIds.assign(1, std::string());
    if (room) {
        for (std::string& id : room->GetEntityIds()) EntityIds.push_back(std::move(id));
    }
    _height = height;
}

// The height is left unused, as the PC's UpdateLayout does not resize the container.
void ChatRoomOption_PC::Set(const std::shared_ptr<Logic::Social::Conversation>& room, int) {
    EntityIds.clear();
    if (room) EntityIds = room->GetEntityIds();
}

void ChatRoomOption::FillData() {
    // Leaves out the empty invite id: three members and that entry count as 3.
    const int members = static_cast<int>(std::ranges::count_if(EntityIds, [](const auto& id) { return !id.empty(); }));
    if (_textMemberCount) _textMemberCount->SetText("<em>" + std::to_string(members) + "</em>");
    ListObjectPool<>& nodes = _scrollView->Nodes;
    nodes.BeginLoad();
    for (const std::string& id : EntityIds) {
        Node& node = *nodes.GetNext();
        node.Get<ChattingMemberNode>()->Set(id);
        if (auto* button = node.Get<Selectable>()) {
            // The nodes are reused: without this, a click would also open the member shown there
            // before.
            button->Clicked.RemoveAll(this);
            button->Clicked.Add(this, [this, id] { OnClickMemberNode(id); });
        }
    }
    nodes.EndLoad();
}

void ChatRoomOption::UpdateLayout() {
    if (_height > 0) _container->SetHeight(_height);
    _scrollView->ResetPosition();
}

void ChatRoomOption_PC::UpdateLayout() {
    _scrollView->ResetPosition();
}

void ChatRoomOption::OnHide() {
    TooltipBase::OnHide();
}

void ChatRoomOption::KeepClear(PlayerInfoPopup& profile) {
    // The list stays open beside the profile, and is drawn over it: the profile moves to the side of the list that has
    // room for it. Where neither side has, as on an upright phone, the list makes way and the profile stays in the
    // middle.
    Node* node = profile.GetNode();
    if (!node || !node->Parent()) return;
    // Both edges are taken in root coordinates, since the two widgets may have different parents.
    const auto edges = [](const UIWidget& widget) {
        const Box2 box = widget.LocalBox();
        const float left = UIUtility::ToRootPosition(*widget.GetNode(), {box.Min, 0}).x;
        const float right = UIUtility::ToRootPosition(*widget.GetNode(), {box.Max, 0}).x;
        return std::pair{left, right};
    };
    const auto [profileLeft, profileRight] = edges(profile.Widget());
    const auto [listLeft, listRight] = edges(Widget());
    if (profileRight + ProfileGap <= listLeft || profileLeft >= listRight + ProfileGap) return;
    const float half = static_cast<float>(UIManager::ScreenWidth()) / 2;
    const float width = profileRight - profileLeft;
    float shift = 0;
    // The left side is tried first. On a screen 1280 wide, with the list from -100 to 200 and the
    // profile from -150 to 150, the profile's left edge would be at -408, within -640, so the
    // shift is -258 and its right edge ends at -108, 8 short of the list.
    if (listLeft - ProfileGap - width >= -half)
        shift = listLeft - ProfileGap - profileRight;
    else if (listRight + ProfileGap + width <= half)
        shift = listRight + ProfileGap - profileLeft;
    else
        return Hide();
    node->SetLocalPosition(node->LocalPosition() + Vector3{shift, 0, 0});
}

void ChatRoomOption::OnClickMemberNode(const std::string& entityId) {
    if (entityId.empty()) {
        Hide();
        OnInvite.Raise();
        return;
    }
    PlayerInfoPopup::RequestShow(entityId, {this, [this](PlayerInfoPopup& popup) {
                                                // Centred first, because KeepClear measures where
                                                // the popup stands.
                                                popup.ShowCentred();
                                                KeepClear(popup);
                                            }});
}

} // namespace Tarvish
