// Puts a friend on one of two friend levels, best friend or friend, each shown with what it may do on the player's
// land. The friend is not told which.
#pragma once

#include "core/shared/Player.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/ListObjectPool.h"

namespace Tarvish {

namespace Messages {
struct EstateLicenses;
}

class FriendTypeWidget;
class Selectable;
class SelectableButton;
class UILabel;

class AccessRightsSettingPopup : public TooltipBase {
    COMPONENT(AccessRightsSettingPopup, TooltipBase)

public:
    using FriendType = Shared::Player::FriendType;

    static void ShowFor(const std::string& friendEntityId);
    void Set(const std::string& friendEntityId) { _friendEntityId = friendEntityId; }
    FriendType CurrentFriendType() const { return _currentFriendType; }
    void Select(FriendType type);
    /// The names of the rights that the land grants the level, or that there are none.
    static std::string RightsText(const Messages::EstateLicenses& licenses, FriendType type);
    bool DragLock() const override { return true; }
    /// The levels as these licences grant them; each showing asks the server for the licences first.
    void Fill(const Messages::EstateLicenses& licenses);

protected:
    void OnAwake() override;
    void FillData() override;
    ShortcutButton GetConfirmButton() const override;
    void OnTryConfirmOnModal() override { Confirm(); }

private:
    static int IndexOf(FriendType type) { return type == FriendType::BestFriend ? 0 : 1; }
    static FriendType TypeOf(int index) { return index == 0 ? FriendType::BestFriend : FriendType::JustFriend; }
    void Confirm();

    Link<UILabel> _titleLabel;
    ListObjectPool<FriendTypeWidget> _friendTypeList;
    Link<UILabel> _captionLabel;
    Link<SelectableButton> _confirmButton;

    std::string _friendEntityId;
    FriendType _currentFriendType = FriendType::JustFriend;
    /// Answers of an older showing are dropped.
    int _fillCount = 0;
};

} // namespace Tarvish
