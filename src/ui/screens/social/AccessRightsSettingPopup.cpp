/*
 * Lets the player put a friend on one of two levels and shows what each level may do on the
 * player's land. FillData requests the estate licences, and the reply goes to Fill, which writes a
 * row for each level and marks the friend's present one. Clicking a row moves the mark through
 * Select and changes nothing else; Confirm hands the marked level to SocialSystem. Each row also
 * carries a callback that leaves the popup for the group where the rights of that level are
 * managed.
 */
#include "ui/screens/social/AccessRightsSettingPopup.h"

#include "core/text/L10N.h"
#include "logic/social/SocialSystem.h"
#include "net/Connections.h"
#include "net/messages/estates/Estate.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/social/FriendTypeWidget.h"
#include "ui/screens/structures/AccessRightsManageGroup.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(AccessRightsSettingPopup, _titleLabel, _friendTypeList, _captionLabel, _confirmButton);

using L10N::T::_;
using Shared::Estate::AccessRights;

namespace {

constexpr float LevelMargin = 8;
constexpr float RightsMessageSeconds = 3;

// Name holds the untranslated source text: N_ only marks it for translation, and RightsText
// translates it with _ when the text is built.
struct RightName {
    AccessRights Right;
    const char* Name;
};

/// In bit order, named as for a player's own land.
constexpr RightName RightNames[] = {
    {AccessRights::Enter, L10N::T::N_("출입")},         {AccessRights::UseFacility, L10N::T::N_("설비 이용")},
    {AccessRights::Give, L10N::T::N_("사유지에 주기")}, {AccessRights::Take, L10N::T::N_("사유지에서 가져가기")},
    {AccessRights::Occupy, L10N::T::N_("건설")},        {AccessRights::Destruct, L10N::T::N_("파괴")},
};

/// The personal island's licence when it carries rights, else the land's.
const Messages::AccessRights* RightsOf(const Messages::EstateLicenses& licenses) {
    // A personal licence without rights does not end the search; the urban one is tried next. The
    // result points into licenses, so it must not be kept longer than that message.
    if (licenses.PersonalEstate && licenses.PersonalEstate->AccessRights)
        return &*licenses.PersonalEstate->AccessRights;
    if (licenses.UrbanEstate && licenses.UrbanEstate->AccessRights) return &*licenses.UrbanEstate->AccessRights;
    return nullptr;
}

} // namespace

void AccessRightsSettingPopup::ShowFor(const std::string& friendEntityId) {
    PopupGroup* popups = UIManager::Popup();
    auto* popup = popups ? popups->Tooltip<AccessRightsSettingPopup>() : nullptr;
    // Without a popup group or the popup itself the call does nothing.
    if (!popup) return;
    // The friend is set first so that the popup is not shown without one.
    popup->Set(friendEntityId);
    popup->Show();
}

void AccessRightsSettingPopup::OnAwake() {
    TooltipBase::OnAwake();
    _titleLabel->SetText(_("친구 단계 설정"));
    _captionLabel->SetText(_("설정한 단계에 따라 친구가 사유지에서 할 수 있는 일이 달라집니다.\n어느 단계로 설정했는지 "
                             "친구는 알 수 없습니다."));
    _confirmButton->SetText(_("확인"));
    _confirmButton->Clicked.Add(this, &AccessRightsSettingPopup::Confirm);
    _friendTypeList.Init({this, [this](FriendTypeWidget* node) {
                              if (auto* selectable = node->GetNode()->Get<Selectable>())
                                  selectable->Clicked.Add(this, [this, node] {
                                      // Looks the row up at the time of the click, so the handler
                                      // does not rely on the position the row had when it was
                                      // attached. A row no longer in the list gives a negative
                                      // index and is ignored.
                                      const int index = _friendTypeList.IndexOf(node);
                                      if (index >= 0) Select(TypeOf(index));
                                  });
                          }});
}

std::string AccessRightsSettingPopup::RightsText(const Messages::EstateLicenses& licenses, FriendType type) {
    // Starts from None, which stays when there is no licence, no table for friends or no entry for
    // this type. Names follow the table's order, so Give and Enter read as Enter, Give. Flags
    // without a name there are left out, and if no name results the text says there are no rights.
    AccessRights rights = AccessRights::None;
    if (const Messages::AccessRights* estate = RightsOf(licenses); estate && estate->ForFriends) {
        const auto found = estate->ForFriends->find(type);
        if (found != estate->ForFriends->end()) rights = found->second;
    }
    std::string text;
    for (const RightName& right : RightNames) {
        if (!HasFlag(rights, right.Right)) continue;
        if (!text.empty()) text += ", ";
        text += _(right.Name);
    }
    return text.empty() ? _("사용 권한 없음") : text;
}

void AccessRightsSettingPopup::FillData() {
    // Numbers the requests so that only the newest reply is used: after two calls the count is 2,
    // and a late reply to request 1 no longer matches and is dropped.
    const int fill = ++_fillCount;
    Connections::Frontend()
        .Send(Messages::GetEstateLicenses{})
        .On<Messages::EstateLicenses>(this, [this, fill](const Messages::EstateLicenses& licenses) {
            if (fill == _fillCount) Fill(licenses);
        });
}

void AccessRightsSettingPopup::Fill(const Messages::EstateLicenses& licenses) {
    // Has to match the number of levels below, since the loop indexes the rows through IndexOf. A
    // further level needs a change here and in the mapping between types and rows.
    _friendTypeList.Set(2);
    UIUtility::Reposition(_friendTypeList, Vector2{0, -1}, LevelMargin);
    const std::pair<FriendType, std::string> levels[] = {{FriendType::BestFriend, _("친한 친구")},
                                                         {FriendType::JustFriend, _("친구")}};
    for (const auto& [type, title] : levels) {
        _friendTypeList[IndexOf(type)]->Set(
            title, RightsText(licenses, type),
            {this, [this, type] {
                 // Leaves without calling ChangeFriendType, so a level that was marked but not
                 // confirmed is not applied on this path. If the group is not found, the popup is
                 // closed all the same.
                 Hide();
                 auto* rights = UIManager::FindScript<AccessRightsManageGroup>();
                 if (!rights) return;
                 rights->Open(type, {this, [] {
                                         UIManager::SystemMsg("NoPrivateEstate",
                                                              _("사유지를 선언한 후에 설정할 수 있습니다."),
                                                              RightsMessageSeconds);
                                     }});
             }});
    }
    const FriendType current = SocialSystem::Instance()->GetFriendly(_friendEntityId);
    // Whatever is not BestFriend is treated as JustFriend, so the selection always has a matching
    // row.
    Select(current == FriendType::BestFriend ? FriendType::BestFriend : FriendType::JustFriend);
    RefreshLayout();
}

// Remembers the level for Confirm and goes through every row, so that the old mark is cleared as
// the new one is set.
void AccessRightsSettingPopup::Select(FriendType type) {
    _currentFriendType = type;
    for (int index = 0; index < _friendTypeList.Count(); ++index)
        if (auto* selectable = _friendTypeList[index]->GetNode()->Get<Selectable>())
            selectable->SetSelected(index == IndexOf(type));
}

TooltipBase::ShortcutButton AccessRightsSettingPopup::GetConfirmButton() const {
    return {.Button = _confirmButton.Get()};
}

void AccessRightsSettingPopup::Confirm() {
    // Called even if the level is unchanged; the popup then closes without looking at a result.
    SocialSystem::Instance()->ChangeFriendType(_friendEntityId, _currentFriendType);
    Hide();
}

} // namespace Tarvish
