// What the buttons and links of the settings menu do.
#include "app/GameManager.h"
#include "app/settings/ConfigInstance.h"
#include "app/settings/PersonalIslandDump.h"
#include "app/settings/Setting.h"
#include "app/settings/SettingsDialogs.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "net/Connections.h"
#include "net/messages/session/Replies.h"
#include "net/messages/session/Session.h"
#include "net/messages/shop/Shop.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/credits/CreditGroup.h"
#include "ui/screens/shop/PaidCurrencyInfoPopup.h"
#include "ui/screens/social/EngagementPopups.h"

#include <map>

namespace Tarvish::ConfigInstance {
namespace {

using L10N::T::_;

// Handed to AskText as the limit for the coupon's text.
constexpr int CouponLength = 140;

void MoveToTitle() {
    GameManager::Instance()->MoveToTitle();
}

// Takes a plain function pointer, so the action can be a function or a lambda without captures;
// anything it needs has to be fetched when it runs. Declining does nothing.
void AskThen(const std::string& question, void (*onConfirm)()) {
    const auto onAnswer = [onConfirm](bool confirmed) {
        if (confirmed) onConfirm();
    };
    SettingsDialogs::Current().Ask(question, {Forever(), onAnswer});
}

// Receives the platform's answer to a logout. The game leaves for the title only on success; after
// a failure the player stays where they are and is told so.
void OnLogout(bool success) {
    if (success) return MoveToTitle();
    SettingsDialogs::Current().Tell(_("로그아웃에 실패했습니다."));
}

// Only a guest is offered the account menu; any other login counts as linked already.
void ConnectSnsAccount() {
    if (Platform::Instance().IsLoginTypeGuest()) return Platform::Instance().ShowAccountMenu();
    SettingsDialogs::Current().Tell(_("이미 연동된 계정입니다."));
}

void OnAccountRemoved(bool success) {
    if (success) MoveToTitle();
}

// The server goes first, and the platform's Leave runs only after its OK, so a refusal leaves the
// platform account untouched. Any other outcome is reported to the player.
void Deregister() {
    Connections::Frontend()
        .Send(Messages::DeregisterUser{})
        .On<Messages::OK>(Forever(), [] { Platform::Instance().Leave({Forever(), OnAccountRemoved}); })
        .Rest(Forever(), [] { SettingsDialogs::Current().Tell(_("요청을 처리하지 못했습니다.")); });
}

// The two questions differ in substance: a guest is warned that the account cannot be restored,
// while others are told that logging in again within seven days brings it back.
void DeleteAccount() {
    AskThen(Platform::Instance().IsLoginTypeGuest()
                ? _("탈퇴하시겠습니까?\n탈퇴하시면 <alert>모든 게임 데이터</alert>가 삭제됩니다.\n"
                    "(계정 내 모든 캐릭터, 캐시샵 구매 내역 등)\n게스트 계정은 복구가 불가능합니다.")
                : _("탈퇴하시겠습니까?\n탈퇴하시면 <alert>모든 게임 데이터</alert>가 삭제됩니다.\n"
                    "(계정 내 모든 캐릭터, 캐시샵 구매 내역 등)\n\n탈퇴 후 7일 안에 재접속하시면 복구할 수 있습니다."),
            Deregister);
}

void OnCouponAccepted() {
    // There may be no alarm screen when the reply arrives; the notice is then dropped.
    if (AlarmGroup* alarms = UIManager::Alarm())
        alarms->ShowNotify(_("선물이 지급되었습니다. 우편함을 확인해주세요."), "icon_mainhud_shop", false);
}

// An empty text, as from a dialog confirmed without typing, is not sent.
void SendCoupon(const std::string& coupon) {
    if (coupon.empty()) return;
    Connections::Frontend()
        .Send(Messages::AcceptQORCoupon{.CouponNum = coupon, .WispToken = Platform::Instance().Token()})
        .On<Messages::OK>(Forever(), &OnCouponAccepted);
}

void AskForCoupon() {
    SettingsDialogs::Current().AskText(_("쿠폰번호를 입력해주세요."), CouponLength, {Forever(), SendCoupon});
}

// Looks up the address for the active locale, then the one under "default", and opens nothing when
// both are empty. The window's title is the entry's label text: for "official_community" it is the
// text of "#config_official_community".
void OpenUrl(std::string_view key, const ValueSetting* entry) {
    if (!entry) return;
    std::string url = entry->Value[LocalizeSystem::Locale()].GetString();
    if (url.empty()) url = entry->Value["default"].GetString();
    if (!url.empty()) Platform::Instance().ShowWeb(LocalizeSystem::Get(std::string("#config_").append(key)), url);
}

// The keys have to match those of the menu files. A button whose key is not listed here is treated
// as a link by NotifyAction.
const std::map<std::string_view, void (*)()> Actions = {
    {"select_character", MoveToTitle},
    {"logout", Logout},
    {"show_baseplate", [] { Platform::Instance().ShowPlate(); }},
    {"dump_personal_island", PersonalIslandDump::Request},
    {"coupon", AskForCoupon},
    {"change_account", ConnectSnsAccount},
    {"leave", DeleteAccount},
    {"credit", [] { UIManager::Open<CreditGroup>(); }},
    {"engagement",
     [] {
         // The popup group itself may be missing, so it is tested before the tooltip is asked for.
         if (auto* popup = UIManager::Popup() ? UIManager::Popup()->Tooltip<EngagementConfigPopup>() : nullptr)
             popup->Show();
     }},
    {"balance_info",
     [] {
         if (auto* popup = UIManager::Popup() ? UIManager::Popup()->Tooltip<PaidCurrencyInfoPopup>() : nullptr)
             popup->DefaultSetting().Show();
     }},
};

} // namespace

// A listed action wins and `entry` is then ignored, so giving a menu entry the key of an action
// hides any link it carries.
void NotifyAction(std::string_view key, const ValueSetting* entry) {
    const auto action = Actions.find(key);
    if (action == Actions.end()) return OpenUrl(key, entry);
    action->second();
}

// Returns as soon as the question is put. The logout starts on confirmation, and OnLogout handles
// its result. A guest gets a stronger question, because an unlinked account cannot be entered
// again.
void Logout() {
    AskThen(Platform::Instance().IsLoginTypeGuest() ? _("계정 연동을 하지 않은 상태로 로그아웃하면,\n다시 로그인할 수 "
                                                        "없습니다.\n\n정말로 로그아웃하시겠습니까?")
                                                    : _("정말로 로그아웃하시겠습니까?"),
            [] { Platform::Instance().Logout({Forever(), OnLogout}); });
}

void OpenOfficialCommunityUrl() {
    // When the menu has no such entry, Find gives null and OpenUrl does nothing.
    OpenUrl("official_community", Find("official_community"));
}

} // namespace Tarvish::ConfigInstance
