// The options of the room a chat window shows: its members, each opening their profile, and renaming, leaving and
// inviting. The mobile list begins with an entry that invites; the PC popup has a button for it.
#pragma once

#include "ui/framework/popups/TooltipBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish {

namespace Logic::Social {
class Conversation;
}

class QScrollView;
class Selectable;
class UILabel;
class UIWidget;

class ChatRoomOption : public TooltipBase {
    COMPONENT(ChatRoomOption, TooltipBase)

public:
    Event<> OnInvite;
    Event<> OnRename;
    Event<> OnExit;

    /// The height is that of the window's frame, which the mobile list fills.
    void Set(const std::shared_ptr<Logic::Social::Conversation>& room, int height);
    bool IsShow() const { return IsVisible(); }

    std::vector<std::string> EntityIds;

protected:
    void OnAwake() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnHide() override;

private:
    void OnClickMemberNode(const std::string& entityId);

    Link<UIWidget> _container;
    Ref<UILabel> _textMemberCount;
    Link<QScrollView> _scrollView;
    Link<Selectable> _renameButton;
    Link<Selectable> _exitButton;
    Ref<Selectable> _inviteButton;
    /// The list's first entry invites, as on the mobile interface.
    bool _inviteEntry = true;

    int _height = 0;
};

} // namespace Tarvish
