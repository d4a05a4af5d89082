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

class PlayerInfoPopup;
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
    virtual void Set(const std::shared_ptr<Logic::Social::Conversation>& room, int height);
    bool IsShow() const { return IsVisible(); }

    std::vector<std::string> EntityIds;

protected:
    void OnAwake() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnHide() override;

    void OnClickMemberNode(const std::string& entityId);
    void KeepClear(PlayerInfoPopup& profile);

    Link<UIWidget> _container;
    Ref<UILabel> _textMemberCount;
    Link<QScrollView> _scrollView;
    Link<Selectable> _renameButton;
    Link<Selectable> _exitButton;
    int _height = 0;
};

/// The PC's: a button invites, the list holds the members alone, and the popup keeps its own height.
class ChatRoomOption_PC : public ChatRoomOption {
    COMPONENT(ChatRoomOption_PC, ChatRoomOption)

public:
    void Set(const std::shared_ptr<Logic::Social::Conversation>& room, int height) override;

protected:
    void OnAwake() override;
    void UpdateLayout() override;

private:
    Link<Selectable> _inviteButton;
};

} // namespace Tarvish
