// The account page of the settings against the online world: a coupon typed in brings word of the gift in the
// mailbox, the personal island is saved as a world of this device, to be played offline, a deletion of the account
// that the server refuses is said to have failed, and logging out, once confirmed, leads to the title.
#include "app/GameManager.h"
#include "core/files/AppData.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "journeys/Journey.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/toolkit/events/EventCamera.h"

namespace Tarvish::Testing {
namespace {

void OpenAccountPage(Player& player) {
    player.Click("MenuButton");
    player.Click("Config");
    player.WaitFor("ConfigGroup/Tabs/account");
    player.Click("ConfigGroup/Tabs/account");
    player.Wait(0.5);
}

std::string Quoted(std::string_view sourceText) {
    return Concat("'", L10N::T::_(sourceText), "'");
}

/// Whether a tap anywhere on the widget reaches it: nothing, such as a notice, lies over any part of it.
bool WhollyReachable(const Node& widget) {
    for (const float x : {0.05f, 0.5f, 0.95f}) {
        for (const float y : {0.1f, 0.5f, 0.9f}) {
            const Node* hit = EventCamera::Raycast(Player::PointOn(widget, {x, y}));
            if (!hit || !(hit->IsUnder(&widget) || widget.IsUnder(hit))) return false;
        }
    }
    return true;
}

} // namespace

JOURNEY(online_account) {
    Online::OnlineWorld world(Online::Fixture::Named("account"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("a coupon typed in on the account page");
    OpenAccountPage(player);
    player.Click(Concat("ConfigGroup/", Player::Label("쿠폰 입력")));
    player.WaitFor("TextInputPopup/Input");
    player.Look("account_coupon");
    player.Click("TextInputPopup/Input");
    player.Type("TIDE-2027");
    player.Click("TextInputPopup/Confirm");
    // Only the gift's notice tells the player that the server took the coupon.
    player.WaitFor(Quoted("선물이 지급되었습니다. 우편함을 확인해주세요."));
    player.Expect(world.TimesGranted("AcceptQORCoupon") == 1, "the coupon granted");
    player.Look("account_coupon_accepted");
    const std::string notice = Quoted("선물이 지급되었습니다. 우편함을 확인해주세요.");
    for (const std::string_view button : {"로그아웃", "회원 탈퇴", "개인섬을 기기에 기록"}) {
        const Node* control = player.Find(Concat("ConfigGroup/", Player::Label(button)));
        player.Expect(player.Find(notice) && control && WhollyReachable(*control),
                      Concat("the notice standing clear of ", button));
    }

    player.Step("the personal island saved on this device");
    player.Click(Concat("ConfigGroup/", Player::Label("개인섬을 기기에 기록")));
    player.WaitFor(Quoted("개인섬 기록이 완료되었습니다."));
    const std::string folder = Concat("offline/", GameManager::ClusterKey, "/");
    const auto world3 = AppData::ReadAllBytes(folder + "3.world");
    const auto player3 = AppData::ReadAllBytes(folder + "3.player");
    player.Expect(world3 && world3->find("online-home") != std::string::npos, "the island saved as a world");
    player.Expect(player3 && player3->find("knife_stone") != std::string::npos, "the character saved with its bag");
    player.Look("account_island_saved");

    player.Step("deleting the account, which the server refuses");
    const std::string confirm = Concat("MessageBox/", Player::Label("확인"));
    player.Click(Concat("ConfigGroup/", Player::Label("회원 탈퇴")));
    player.WaitFor(confirm);
    player.Look("account_leave_question");
    player.Click(confirm);
    player.WaitFor(Quoted("요청을 처리하지 못했습니다."));
    player.Expect(world.TimesHeard("DeregisterUser") == 1, "the deletion asked for once");
    player.Look("account_leave_refused");
    player.Click(confirm);
    player.WaitUntilGone(confirm);

    player.Step("logging out");
    player.Click(Concat("ConfigGroup/", Player::Label("로그아웃")));
    player.WaitFor(Quoted("정말로 로그아웃하시겠습니까?"));
    player.Click(confirm);
    Road::AwaitTitle(player);
}

} // namespace Tarvish::Testing
