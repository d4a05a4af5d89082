// Requests that the online test world leaves unanswered, one kind of screen each: every one gives up in the time that
// any request is given, tells the player that the server did not answer, and leaves its screen as it was, so that the
// same button asks again, and this time the world answers.
#include "actors/player/PlayerBehavior.h"
#include "core/json/JsonValue.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "journeys/Journey.h"
#include "journeys/MailSteps.h"
#include "journeys/MarketSteps.h"
#include "journeys/ShopSteps.h"
#include "journeys/SocialSteps.h"
#include "journeys/StructureRing.h"
#include "journeys/StructureSteps.h"
#include "journeys/UnansweredSteps.h"
#include "logic/building/BuildSystem.h"
#include "logic/clan/ClanSystem.h"
#include "logic/mail/Mail.h"
#include "logic/mail/MailSystem.h"
#include "logic/map/MapSystem.h"
#include "logic/market/Commodity.h"
#include "logic/party/PartySystem.h"
#include "logic/social/SocialSystem.h"
#include "logic/timers/PredictTimer.h"
#include "logic/warprush/WarpRushSystem.h"
#include "net/Connection.h"
#include "net/messages/progression/WarpRushGame.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/crafting/CraftGroupBase.h"
#include "ui/screens/map/WorldMapGroup.h"
#include "ui/screens/market/CommodityList.h"
#include "ui/screens/market/CommodityNode.h"
#include "ui/screens/market/MarketGroup.h"
#include "ui/screens/party/PartyPlayerInfoWidget.h"
#include "ui/screens/pets/PetGroup.h"
#include "ui/screens/quests/QuestBottomWidget.h"
#include "ui/screens/social/SocialGroup.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "world/terrain/Util.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace Tarvish::Testing {
namespace {

// The part shared by the shop's paths; the tab is appended to it. It ends with a slash, so what
// follows must not begin with one.
constexpr std::string_view ShopScreen = "ShopGroup/Content/";

/// Chooses the settler's kit on the packages' page and confirms its purchase.
void BuyTheKit(Player& player) {
    constexpr std::string_view Model = "ShopGroup/Content/Main/Page/Commodities/model/";
    player.Click(Concat(Model, "Pane/Buy"));
    ShopSteps::ConfirmPurchase(player);
    player.WaitUntilGone(Concat(ShopSteps::Confirm, "Footer/Buy"));
}

} // namespace

// The two attempts differ in the world's reply alone: both go through BuyTheKit, and the kit is
// not chosen again between them, which shows that the failed purchase left the page as it was.
JOURNEY(online_unanswered_purchase) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_purchase"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("buying the settler's kit, which the server leaves unanswered");
    ShopSteps::Open(player);
    player.Click(Concat(ShopScreen, "Tabs/Categories/View/Tab_1"));
    player.Click(Concat("ShopGroup/Content/Main/Page/Commodities/model/List/View/", Player::Label("정착 꾸러미")));
    // The preview belongs to the chosen package, so waiting for it keeps the purchase from being
    // pressed before the choice has reached the pane.
    player.WaitFor("ShopGroup/Content/Main/Page/Commodities/model/Pane/Preview/Viewer");
    BuyTheKit(player);
    ExpectGivenUp(player, world, "PurchaseCommodity", 1, "purchase given up");
    // The wallet reads 500 here and 400 after the second attempt. Two purchases are asked for and
    // 100 is taken once, so the unanswered one costs nothing on the screen.
    player.Expect(player.Read("ShopGroup/Content/Main/Wallet").find("500") != std::string::npos,
                  "the wallet as it was");

    player.Step("buying it again with the same button, which now goes through");
    // The notice has to leave before the second attempt, or what is seen afterwards could still
    // belong to the first.
    AwaitNoticeGone(player);
    BuyTheKit(player);
    player.WaitFor("ShopBoughtPopup/Content/Title");
    player.Expect(world.TimesHeard("PurchaseCommodity") == 2, "the second purchase asked for");
    ShopSteps::AwaitCoins(player, "400");
    player.Wait(0.4);
    player.Look("purchase bought");
    player.Click("ShopBoughtPopup/Footer/Confirm");
    ShopSteps::Leave(player);
    // The game is quit unless WillStay says otherwise; the journeys in this file all end on this
    // same condition.
    if (!WillStay()) Road::QuitFromMenu(player);
}

JOURNEY(online_unanswered_quests) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_quests"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("opening the weekly quests, whose score the server leaves unanswered");
    player.Click("MenuButton");
    // The mobile menu has one more level, so the category is opened before the quests can be
    // clicked.
    if (player.IsMobile()) player.Click("CategoryToDo");
    player.Click("Quest");
    // The tab names go through the world's Say, as the island's other texts from the server do,
    // while the client's own labels are looked up through L10N or Player::Label.
    const std::string weekly = Concat("QuestGroup/'", world.Say("주간"), "'");
    const std::string daily = Concat("QuestGroup/'", world.Say("일일"), "'");
    player.Click(weekly);
    constexpr std::string_view Spinner = "QuestGroup/Content/Page/Contents/Score/Loading";
    // The count is 2 and not 1: opening the weekly tab is expected to have sent two of these
    // requests by the time it is given up.
    ExpectGivenUp(player, world, "GetQuestScoreInfos", 2, "weekly quests given up");
    player.WaitUntilGone(Spinner);
    const auto* bar = Scene::Find<QuestBottomWidget>();
    // The bar may be absent or merely inactive, and both are right. An active one would show a
    // score though no answer for this tab has come.
    player.Expect(!bar || !bar->GetNode()->IsActive(), "no score bar that belongs to another tab");

    player.Step("opening them again, and seeing the score");
    AwaitNoticeGone(player);
    // Going to the daily tab and back is what asks for the weekly score again, without closing the
    // screen.
    player.Click(daily);
    player.Wait(0.5);
    player.Click(weekly);
    // The weekly total of 70, beside its crown.
    player.WaitUntil("the weekly score", [&] { return player.Read("QuestGroup").find("] 70") != std::string::npos; });
    // The score alone does not show that the quests beneath it are filled in, so one quest's
    // progress, 2 of 3, is awaited as well.
    player.WaitUntil("the weekly fishing quest two thirds done",
                     [&] { return player.Read("QuestGroup").find("2/3") != std::string::npos; });
    player.WaitUntilGone(Spinner);
    player.Wait(0.5);
    player.Look("weekly quests");
    player.Click("QuestGroup/Title/Close");
    player.Wait(0.5);
    if (!WillStay()) Road::QuitFromMenu(player);
}

namespace {

// Dereferences the script without a check, so it needs the world map to exist among the screens
// even while it is closed. TakeTheCampButton counts on that when it asks whether the map is open.
WorldMapGroup& WorldMap() {
    return *UIManager::FindScript<WorldMapGroup>();
}

void TakeTheCampButton(Player& player) {
    // Clicking the minimap is skipped when the map is already open, as it is in the first attempt.
    // The helper therefore works whether or not the given-up warp left the map standing.
    if (!WorldMap().IsOpened()) player.Click("MinimapGroup/Frame");
    player.WaitUntil("the world map", [] { return WorldMap().IsOpened(); });
    const auto button = WorldMapGroup::ButtonType::ReturnToCamp;
    // The button's transform is null until the map has placed the button. It is fetched again for
    // the click, after the pause, so that the click follows any movement in between.
    player.WaitUntil("the button back to the camp", [&] { return WorldMap().GetButtonTransform(button) != nullptr; });
    player.Wait(0.4);
    player.ClickAt(Player::CenterOf(*WorldMap().GetButtonTransform(button)));
}

// A timer that does not exist and one that has stopped both read as not warping, so the wait for
// the bar to stop is met by either.
bool IsWarping() {
    const auto& timer = MapSystem::Instance()->WarpTimer;
    return timer && !timer->GetTimer()->IsStop;
}

} // namespace

JOURNEY(online_unanswered_warp) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_warp"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("back to the camp by the world map, which the server leaves unanswered");
    player.Click("MinimapGroup/Frame");
    player.WaitUntil("the world map", [] { return WorldMap().IsOpened(); });
    // The map counts the points explored of all the island has, as the server tells them for this island.
    player.WaitUntil("the island's points counted, two explored of four", [&] {
        const std::string text = player.Read("WorldMapGroup");
        const auto found = text.find(L10N::T::_("발견한 탐험지점"));
        // The search for "2/4" starts at the label and not at the beginning of the text, so the
        // same figures standing earlier on the map are not taken for the explored points.
        return found != std::string::npos && text.find("2/4", found) != std::string::npos;
    });
    TakeTheCampButton(player);
    // The timer is seen running before the request is given up. Otherwise the later wait for it to
    // stop would also hold for a warp that had never begun.
    player.WaitUntil("the warp's timer", [] { return IsWarping(); });
    ExpectGivenUp(player, world, "ReturnToCamp", 1, "warp given up");
    player.WaitUntil("the warp's bar stopped", [] { return !IsWarping(); });

    player.Step("the same button again, which the server answers");
    AwaitNoticeGone(player);
    TakeTheCampButton(player);
    // That the request was heard says nothing of its outcome, so the player's position is checked
    // separately below.
    player.WaitUntil("the second request", [&] { return world.TimesHeard("ReturnToCamp") == 2; });
    player.WaitUntil("the player at the camp", [] {
        const Vector2 tile =
            Terrain::Util::ClientPositionToTilePosition(PlayerBehavior::LocalPlayer()->CurrentPosition());
        // The arrival may be up to 1.5 tiles from the point. A player at (77.5, 67.5) is about
        // 1.41 away and passes, while one at (78.5, 66.5) is 2 away and does not.
        return glm::distance(tile, Vector2(76.5f, 66.5f)) <= 1.5f;
    });
    player.Wait(1);
    player.Look("warp answered");
    if (!WillStay()) Road::QuitFromMenu(player);
}

JOURNEY(online_unanswered_warp_rush) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_warp_rush"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("joining the warp rush, which the server leaves unanswered");
    player.WaitFor("Minor/'A new warp rush season has begun'", 10);
    player.Click("Minor/'A new warp rush season has begun'");
    constexpr std::string_view Enter = "WarpRushGroup/Content/Lobby/Bar/Entry/Enter";
    // The lobby's button is awaited and given half a second before the press. The same path is
    // used in both attempts, so the second also proves that the button is still there.
    player.WaitFor(Enter);
    player.Wait(0.5);
    player.Click(Enter);
    ExpectGivenUp(player, world, "S02EnqueueEntree", 1, "warp rush join given up");
    // The client must not count itself as queued on the strength of its own request; the same
    // question is asked after the answered attempt, where it has to be true.
    player.Expect(!WarpRushSystem::Instance()->IsInEntreeQueue(), "not in the queue");

    player.Step("joining again with the same button, which the server answers");
    AwaitNoticeGone(player);
    player.Click(Enter);
    // The queue's display is awaited first, so the checks on the request count and on the system's
    // state come after the answer has reached the screen.
    player.WaitFor("WarpRushGroup/Content/Lobby/Bar/Entry/Queue");
    player.Expect(world.TimesHeard("S02EnqueueEntree") == 2, "a second request to join");
    player.Expect(WarpRushSystem::Instance()->IsInEntreeQueue(), "in the queue");
    player.Wait(0.5);
    player.Look("warp rush joined");
    player.Click("WarpRushGroup/Title/Close");
    player.WaitUntilGone("WarpRushGroup/Content/Lobby");
    if (player.IsMobile()) Road::CloseMenu(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

namespace {

// Goes through the slots in the scene and returns the first active one with this id, or null. A
// slot that is switched off is passed over even if it still holds the id, so null means that
// nobody with that id is shown.
PartyPlayerInfoWidget* SlotOf(const std::string& entityId) {
    for (PartyPlayerInfoWidget* slot : Scene::FindAll<PartyPlayerInfoWidget>())
        if (slot->GetNode()->IsActive() && slot->EntityId() == entityId) return slot;
    return nullptr;
}

// Needs the party screen open. The wait makes sure that the slot exists, since the click below
// dereferences it without a check.
void WithdrawOskarsInvitation(Player& player) {
    player.WaitUntil("Oskar's slot", [] { return SlotOf("online-oskar") != nullptr; });
    player.Wait(0.4);
    // The button is looked up beneath Oskar's own slot, because the path alone would not tell his
    // button from the one in another slot.
    player.ClickAt(Player::CenterOf(*SlotOf("online-oskar")->GetNode()->Find("Contents/Action/Button")));
}

// Ends when the search rows are gone, so the search is closed before the caller looks at the
// party's slots. The first invitation may fail without any effect on this, as the search closes
// before the answer is due.
void InviteHana(Player& player) {
    player.Click("PartyGroup/Bar/Invite");
    SocialSteps::PickFoundByName(player, "Hana");
    player.WaitUntilGone("PlayerSearchGroup/Rows");
}

} // namespace

JOURNEY(online_unanswered_party) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_party"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("withdrawing Oskar's invitation, which the server leaves unanswered");
    player.Click("Party/'Mira'");
    player.WaitFor("PartyGroup/Slots/'Oskar'");
    // The members' island is awaited on the cards before anything is pressed, so the slots are
    // filled in when the withdrawal starts.
    player.WaitUntil("the members' island named on their cards",
                     [&] { return player.Read("PartyGroup/Slots").find("Tide Isle") != std::string::npos; });
    WithdrawOskarsInvitation(player);
    ExpectGivenUp(player, world, "RejectPartyInvitation", 1, "invitation withdrawal given up");
    // The slot has to stay while the server has said nothing. It is also what the second
    // withdrawal clicks on.
    player.Expect(player.Find("PartyGroup/Slots/'Oskar'") != nullptr, "Oskar still invited");

    player.Step("withdrawing it again, which the server answers");
    AwaitNoticeGone(player);
    WithdrawOskarsInvitation(player);
    player.WaitUntilGone("PartyGroup/Slots/'Oskar'");
    player.Expect(world.TimesHeard("RejectPartyInvitation") == 2, "a second withdrawal");
    // Checks the system's own count besides the screen: with Oskar's invitation gone, the leader
    // and Mira make 2.
    player.Expect(PartySystem::Instance()->MemberCount() == 2, "the leader and Mira left");
    player.Wait(0.5);
    player.Look("invitation withdrawn");

    player.Step("inviting Hana, which the server leaves unanswered");
    InviteHana(player);
    ExpectGivenUp(player, world, "InviteIntoParty", 1, "invitation given up");
    // Inviting runs the other way from withdrawing: here the failed request must leave no slot
    // behind, where before it had to leave one standing.
    player.Expect(SlotOf("online-hana") == nullptr, "Hana not invited");

    player.Step("inviting her again, which the server answers");
    AwaitNoticeGone(player);
    InviteHana(player);
    player.WaitUntil("Hana waiting in the party", [] { return SlotOf("online-hana") != nullptr; });
    // The world counts the unanswered invitation as granted too, so two attempts give 2 even
    // though Hana appears after the second alone.
    player.Expect(world.TimesGranted("InviteIntoParty") == 2, "a second invitation");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("PartyGroup/Slots");
    if (!WillStay()) Road::QuitFromMenu(player);
}

JOURNEY(online_unanswered_friends) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_friends"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("turning down every request, which the server leaves unanswered");
    // All three requests must have arrived before they are turned down together, since the count
    // expected below depends on how many there are.
    player.WaitUntil("three requests",
                     [] { return SocialSystem::Instance()->Social().ReceivedFriendRequests.size() == 3; });
    SocialSteps::OpenFriendRequests(player);
    player.Click("SocialGroup/Received/Buttons/RejectAll");
    // One press sends a refusal for each request, so three are expected to be given up and not
    // one.
    ExpectGivenUp(player, world, "RefuseFriendRequest", 3, "refusals given up");
    player.WaitFor("SocialGroup/Received/Rows/'Oskar'");

    player.Step("turning them down again, which the server answers");
    AwaitNoticeGone(player);
    player.Click("SocialGroup/Received/Buttons/RejectAll");
    // The count goes on from the first attempt: three unanswered refusals and three new ones make
    // 6. It would fall short if the first press had dropped any request from the list.
    player.WaitUntil("six refusals", [&] { return world.TimesHeard("RefuseFriendRequest") == 6; });
    player.WaitUntil("no request left",
                     [] { return SocialSystem::Instance()->Social().ReceivedFriendRequests.empty(); });
    // The list being empty in the system does not prove that the screen followed, so the screen's
    // own words for an empty list are awaited as well.
    player.WaitFor(Concat("SocialGroup/Received/", Player::Label("새로 들어온 친구 요청이 없습니다.")));
    player.Look("refusals answered");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("SocialGroup/Tabs");
    // Closing the friends screen can leave the menu's category standing beneath it, and then a
    // second Escape is needed before the game can be quit from the menu.
    if (player.Find("CategorySocial")) {
        player.Press(KeyCode::Escape);
        player.WaitUntilGone("CategorySocial");
    }
    if (!WillStay()) Road::QuitFromMenu(player);
}

namespace {

// True when a mail with this id is among the mails and has been accepted. An id that is not in the
// list reads as not taken, just like a mail that still waits.
bool IsTaken(const std::string& mailId) {
    const auto& mails = MailSystem::Instance()->Mails();
    return std::ranges::any_of(mails, [&](const auto& mail) { return mail->Id == mailId && mail->Accepted; });
}

// Taking everything needs a confirmation, so the request goes out after the second click. The mail
// screen must be open when this is called.
void TakeEverything(Player& player) {
    player.Click("MailGroup/AcceptAll");
    player.Click(Concat("MessageBox/", Player::Label("확인")));
}

// The answers to the letter go through the gateway, so they are counted there and not among the
// requests that TimesHeard follows. The whole entry has to match, method and path.
long StatusPosts(const Online::OnlineWorld& world) {
    return std::ranges::count(world.GatewayHeard(), std::string("POST /status_hook"));
}

} // namespace

JOURNEY(online_unanswered_mail) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_mail"));
    // This journey lands by its own road, which takes the place of the usual serving and landing
    // calls, because the letter's answer later needs the status hook.
    MailSteps::LandWithStatusHook(player, world);

    player.Step("taking everything at once, which the server leaves unanswered");
    MailSteps::HearOfTwoMails(player, world);
    Road::ChooseFromMenu(player, "Mail");
    player.WaitFor(Concat("MailGroup/Rows/'", world.Say("조수 축제 보상"), "'"));
    TakeEverything(player);
    ExpectGivenUp(player, world, "AcceptMails", 1, "mail given up");
    // The mail has to keep its state until the server answers. The wait in the next step uses the
    // same question and has to find it true.
    player.Expect(!IsTaken("mail-tide"), "the reward not taken");

    player.Step("taking everything again, which the server answers");
    AwaitNoticeGone(player);
    TakeEverything(player);
    player.WaitUntil("the reward taken", [] { return IsTaken("mail-tide"); });
    player.Expect(world.TimesHeard("AcceptMails") == 2, "a second request to take it");
    player.Look("mail taken");

    player.Step("answering the operators' letter, whose first send fails");
    // The operators' letter stands under another tab than the reward, so the tab is changed before
    // its row is awaited.
    player.Click(Concat("MailGroup/Tabs/'", L10N::T::_("계정 우편"), "'"));
    player.WaitFor(Concat("MailGroup/Rows/'", world.Say("노을 속의 편지"), "'"));
    player.Click(Concat("MailGroup/Rows/'", world.Say("노을 속의 편지"), "'"));
    player.WaitFor(Concat("SunsetMailPopup/'", world.Say("당신이 섬에 내리는 것을 지켜보았습니다."), "'"));
    player.Click("SunsetMailPopup/Reply");
    player.WaitFor("SunsetMailPopup/Reply/Field");
    constexpr const char* Reply = "Thank you, the island is kind to us.";
    player.Click("SunsetMailPopup/Reply/Field");
    player.Type(Reply);
    player.Click("SunsetMailPopup/Reply/Send");
    player.WaitFor(Concat("'", L10N::T::_("전송에 실패했습니다."), "'"));
    // The failed send still counts as a post, which makes the next one the second.
    player.Expect(StatusPosts(world) == 1, "one answer sent");
    player.Look("reply failed");

    player.Step("sending it again, which now reaches the operators");
    // The grant is set up before the second send, so that the post finds it in place. It is given
    // the same text that was typed, since the failed send is expected to leave the reply in its
    // field.
    MailSteps::GrantStatusPost(world, Reply, "선셋 편지");
    // The failure notice is waited out first, so that it cannot be on the screen together with the
    // outcome of the second send.
    player.WaitUntilGone(Concat("'", L10N::T::_("전송에 실패했습니다."), "'"));
    player.Click("SunsetMailPopup/Reply/Send");
    player.WaitUntil("the second send", [&] { return StatusPosts(world) == 2; });
    player.WaitFor(Concat("'", L10N::T::_("편지가 안전하게 전달되었습니다."), "'"));
    // The reply part closing is awaited after the success notice, because the check that follows
    // concerns what happens once the letter is done with.
    player.WaitUntilGone("SunsetMailPopup/Reply");
    // Closing the answered letter takes it, which the server grants for that letter alone.
    Road::ExpectNotRefused(player, world, "AcceptUserMails");
    player.Look("reply sent");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("MailGroup/Rows");
    // As with the friends screen, the menu's category may be left open beneath the mail, and it
    // takes an Escape of its own.
    if (player.Find("CategorySocial")) {
        player.Press(KeyCode::Escape);
        player.WaitUntilGone("CategorySocial");
    }
    if (!WillStay()) Road::QuitFromMenu(player);
}

JOURNEY(online_unanswered_pets) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_pets"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    // Looks the screen up on each call and holds no pointer. The first check below tests it for
    // null, and the later ones rely on that having passed.
    const auto screen = [] { return UIManager::FindScript<PetGroup>(); };

    player.Step("opening the pets, whose list the server leaves unanswered");
    Road::ChooseFromMenu(player, "Pet");
    ExpectGivenUp(player, world, "GetPetsInfo", 1, "pets given up");
    // Three things together: the screen exists, it stayed open after the failure, and its list is
    // still unset. An empty list would be a different thing, namely an answer without pets.
    player.Expect(screen() && screen()->IsOpened() && !screen()->Info(), "the screen open, without a list");
    player.WaitFor(Concat("'", L10N::T::_("동물 목록을 불러오지 못했습니다."), "'"));
    player.Press(KeyCode::Escape);
    // Closing and opening again is how the list is asked for a second time here, unlike the
    // purchase, whose own button repeats the request.
    player.WaitUntil("the pets closed", [&] { return !screen()->IsOpened(); });
    if (player.IsMobile()) Road::CloseMenu(player);

    player.Step("opening them again, which the server answers");
    AwaitNoticeGone(player);
    Road::ChooseFromMenu(player, "Pet");
    // The screen opens before its list arrives, as the first attempt showed, so the list itself
    // has to be awaited along with the opening.
    player.WaitUntil("the pet list", [&] { return screen()->IsOpened() && screen()->Info().has_value(); });
    player.Expect(world.TimesHeard("GetPetsInfo") == 2, "the list asked for again");
    player.Wait(1);
    player.Look("pets answered");
    player.Press(KeyCode::Escape);
    player.WaitUntil("the pets closed", [&] { return !screen()->IsOpened(); });
    if (player.IsMobile()) Road::CloseMenu(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

namespace {

/// By the row's own button: a card opened from the list offers no second one.
void ApplyToCoralReef(Player& player) {
    // Goes from the tribe's name up to its row and down to that row's button, so the application
    // cannot land on another tribe in the list. The list must already show Coral Reef, as neither
    // lookup is checked for null.
    player.ClickAt(Player::CenterOf(*player.Find("ClanGroup/List/List/'Coral Reef'")->Parent()->Find("Join")));
    player.WaitFor(Concat("MessageBox/", Player::Label("확인")));
    player.Click(Concat("MessageBox/", Player::Label("확인")));
}

} // namespace

JOURNEY(online_unanswered_clan) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_clan"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("the founding costs, which the server leaves unanswered, asked again from the founding button");
    Road::ChooseFromMenu(player, "Clan");
    player.WaitFor("ClanGroup/Tabs");
    // Opening the tribe screen asks for the costs by itself, so nothing is pressed before the
    // request is given up.
    ExpectGivenUp(player, world, "GetClanCreationCosts", 1, "tribe founding costs given up");
    const std::string found = Concat("ClanGroup/Make/Buttons/Found/", Player::Label("부족 창설"));
    player.WaitFor(found);
    // Without costs there is a single button named Found, and with them the buttons are numbered.
    // The absence of Found_1 here and the arrival of Found_2 below tell the two states apart.
    player.Expect(!player.Find("ClanGroup/Make/Buttons/Found_1"), "one founding button, without a price");
    AwaitNoticeGone(player);
    // While no costs are known, pressing the founding button asks for them again and founds
    // nothing. The priced button and the count of 2 confirm it.
    player.Click(found);
    player.WaitFor(Concat("ClanGroup/Make/Buttons/Found_2/", Player::Label("부족 창설")));
    player.Expect(world.TimesHeard("GetClanCreationCosts") == 2, "the costs asked for again");
    player.Look("tribe founding costs answered");

    player.Step("applying to a tribe, which the server leaves unanswered");
    player.Click(Concat("ClanGroup/Tabs/", Player::Label("검색")));
    player.WaitFor("ClanGroup/List/Bar/Search");
    // The name is typed into the search and sent off before the row is awaited, so the helper
    // below finds the tribe among the results.
    player.Click("ClanGroup/List/Bar/Search");
    player.Type("Reef");
    player.Click("ClanGroup/List/Bar/Find");
    player.WaitFor("ClanGroup/List/List/'Coral Reef'");
    ApplyToCoralReef(player);
    ExpectGivenUp(player, world, "JoinClan", 1, "tribe application given up");
    // A given-up application must not be remembered as pending, or the second attempt would start
    // from a state that the server knows nothing of.
    player.Expect(ClanSystem::Instance()->WaitingClan() == nullptr, "no application pending");

    player.Step("applying again with the same button, which the server answers");
    AwaitNoticeGone(player);
    ApplyToCoralReef(player);
    // The translated sentence is filled with the tribe's name and then stripped of its symbols, so
    // that it is compared with the text as it is read from the screen.
    player.WaitFor(
        Concat("'", TesselText::StripSymbols(L10N::T::_("{0} 부족에 가입 신청했습니다.", "Coral Reef")), "'"));
    player.Expect(world.TimesHeard("JoinClan") == 2, "a second application");
    // The notice and the pending application are two effects of the same answer, and both are
    // awaited, since the screen's words alone do not show that the system has stored it.
    player.WaitUntil("the pending application", [] { return ClanSystem::Instance()->WaitingClan() != nullptr; });
    player.Look("tribe application answered");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("ClanGroup/Tabs");
    Road::CloseMenu(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

namespace {

// Works only while the town has no estate, because it starts from the declare button of the empty
// page. Its second call therefore also shows that the given-up declaration left no estate behind.
void DeclareTheTownEstate(Player& player) {
    Road::ChooseFromMenu(player, "Estate");
    player.Click("EmptyUrban/Stack/Declare");
    player.WaitFor("EstateGridGroup/Bar");
    // The area's buttons are awaited after the grid's bar, and the declaration is sent from them.
    // The bar going away ends the choice of the area, not the wait for the server.
    player.WaitFor(Concat("GridAreaButtons/", Player::Label("선언")));
    player.Wait(0.5);
    player.Click(Concat("GridAreaButtons/", Player::Label("선언")));
    player.WaitUntilGone("EstateGridGroup/Bar");
    // The menu is closed here so that the next ChooseFromMenu, in the second call or after it,
    // starts from the island.
    Road::CloseMenu(player);
}

} // namespace

JOURNEY(online_unanswered_estate) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_estate"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("declaring an estate, which the server leaves unanswered");
    DeclareTheTownEstate(player);
    ExpectGivenUp(player, world, "DeclareEstate", 1, "estate declaration given up");

    player.Step("declaring it again from the same page, which the server answers");
    AwaitNoticeGone(player);
    DeclareTheTownEstate(player);
    // Waits for the request first, and then opens the page again to see what the declaration did.
    player.WaitUntil("the second declaration", [&] { return world.TimesHeard("DeclareEstate") == 2; });
    Road::ChooseFromMenu(player, "Estate");
    // Both halves are needed: the declare button is also absent when no estate page is open, so
    // the page itself has to be found too.
    player.WaitUntil("the town page with its estate",
                     [&] { return player.Find("EstateGroup") && !player.Find("EmptyUrban/Stack/Declare"); });
    player.Wait(0.5);
    player.Look("estate declared");
    player.Press(KeyCode::Escape);
    Road::CloseMenu(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

namespace {

/// The PC grid's entry; on a phone the banner under the menu, both only on an online island.
void OpenMusicScreen(Player& player) {
    Road::ChooseFromMenu(player,
                         player.IsMobile() ? "MenuListGroup/" + Player::Label("악기연주") : "MenuListGroup/Music");
    player.WaitFor("MusicEditorGroup/Content/List/Head/New");
}

} // namespace

JOURNEY(online_unanswered_music) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_music"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("opening the music sheets, whose list the server leaves unanswered");
    constexpr std::string_view List = "MusicEditorGroup/Content/List";
    OpenMusicScreen(player);
    ExpectGivenUp(player, world, "GetMusics", 1, "music sheets given up");
    // The text is kept in a variable so that a failed check can report what the screen said in its
    // place.
    const std::string said = player.Read(Concat(List, "/Empty"));
    // A list that could not be loaded must not pass for one without sheets, so the words
    // themselves are compared and not just the presence of the label.
    player.Expect(said.find(L10N::T::_("악보 목록을 불러오지 못했습니다.")) != std::string::npos,
                  Concat("the sheets said to be unloaded, not '", said, "'"));

    player.Step("opening them again, which the server answers");
    AwaitNoticeGone(player);
    player.Press(KeyCode::Escape);
    // The screen has to be closed entirely before it is opened again, since opening it is what
    // asks for the list.
    player.WaitUntilGone(Concat(List, "/Head/New"));
    Road::CloseMenu(player);
    OpenMusicScreen(player);
    // The list is looked up before it is read, so a screen that is still being built simply keeps
    // the wait going.
    player.WaitUntil("the sheet that the server keeps",
                     [&] { return player.Find(List) && player.Read(List).find("Harbour Song") != std::string::npos; });
    // The label that told of the failure must leave once there is a sheet, or the list would
    // contradict itself.
    player.Expect(!player.Find(Concat(List, "/Empty")), "no word of an empty or unloaded list");
    player.Look("music sheets answered");
    player.Press(KeyCode::Escape);
    Road::CloseMenu(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

// Four requests are tried in turn: one sale's money, all the sales' money, and the goods' first
// page, the last from a market that is closed and opened again in between. Each failure is
// followed by the same action answered, and each notice is waited out before the next action.
JOURNEY(online_unanswered_market) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_market"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("opening the sales of the player's own market");
    Road::ChooseFromMenu(player, "Market");
    player.Click(Concat("MarketGroup/Content/Tabs/'", L10N::T::_("내 장터"), "'"));
    player.WaitUntil("the sold door", [&] {
        return player.Read("MarketGroup/Content/History/List").find(world.Say("판자문")) != std::string::npos;
    });
    player.Step("taking the money of one sale, which the server leaves unanswered");
    MarketSteps::Take(player, "s1");
    // The button has to rest while its request is under way, which keeps the same sale from being
    // taken twice. It comes back to life after the failure so that it can be pressed again.
    player.WaitUntil("the take at rest while it waits", [] { return MarketSteps::TakeRests("s1"); });
    ExpectGivenUp(player, world, "MarketCollectPayment", 1, "market take given up");
    player.WaitUntil("the take live again", [] { return !MarketSteps::TakeRests("s1"); });

    player.Step("taking it again with the same button, which the server answers");
    AwaitNoticeGone(player);
    MarketSteps::Take(player, "s1");
    player.WaitUntil("the second take granted", [&] { return world.TimesGranted("MarketCollectPayment") == 2; });
    player.WaitUntil("the take at rest, its money taken", [] {
        const CommodityNode* row = MarketSteps::SoldRow("s1");
        // The button rests both while it waits and once the money is taken, so its rest alone
        // proves nothing. The sale's state must read as paid as well.
        return row && row->Data->State == Shared::Market::ProductState::PaymentReceived && MarketSteps::TakeRests("s1");
    });
    player.Expect(!Says(player, NoAnswer), "no notice for an answered request");

    player.Step("collecting the money of the sales, which the server leaves unanswered");
    constexpr std::string_view ReceiveAll = "MarketGroup/Content/History/Receive/All";
    // The notice is waited out once more, though the step before it ended with an answer, so that
    // the collection starts with a clear screen.
    AwaitNoticeGone(player);
    player.Click(ReceiveAll);
    ExpectGivenUp(player, world, "MarketCollectAllPayments", 1, "market collection given up");

    player.Step("collecting it again with the same button, which the server answers");
    AwaitNoticeGone(player);
    player.Click(ReceiveAll);
    player.WaitUntil("the second collection", [&] { return world.TimesHeard("MarketCollectAllPayments") == 2; });
    // The pause gives a notice time to show itself, since the check that follows asks for its
    // absence and would otherwise pass too early.
    player.Wait(1);
    player.Expect(!Says(player, NoAnswer), "no notice for an answered request");
    player.Look("market collection answered");

    player.Press(KeyCode::Escape);
    player.Wait(0.5);
    // One Escape may leave the market open, so a second is pressed if its content can still be
    // found. Pressing it regardless could act on whatever lies beneath.
    if (player.Find("MarketGroup/Content")) player.Press(KeyCode::Escape);
    Road::CloseMenu(player);

    player.Step("browsing all the goods, whose first page the server leaves unanswered");
    constexpr std::string_view Goods = "MarketGroup/Content/Goods/Pages/";
    AwaitNoticeGone(player);
    Road::ChooseFromMenu(player, "Market");
    // The third entry is awaited though the first is clicked, so that the grid is known to be
    // filled beyond the one that is needed.
    player.WaitFor(Concat(Goods, "Categories/Grid/View/Entry_2"));
    player.Wait(0.5);
    player.Click(Concat(Goods, "Categories/Grid/View/Entry_0"));
    // The loading sign is seen first, so that its disappearance after the failure means something.
    player.WaitFor(Concat(Goods, "Goods/Main/List/Loading"));
    ExpectGivenUp(player, world, "SearchProducts", 1, "market search given up");
    player.WaitUntilGone(Concat(Goods, "Goods/Main/List/Loading"), 3);
    // The failed page says so among the rows, where the goods would stand, and does not leave the
    // list merely blank.
    player.WaitFor(Concat(Goods, "Goods/Main/List/Rows/View/", Player::Label("상품 목록을 불러오지 못했습니다.")));

    player.Step("all the goods again, whose page the server answers");
    AwaitNoticeGone(player);
    // The purchase tab leads back from the failed page to the categories, so the same entry can be
    // chosen again without closing the market.
    player.Click(Concat("MarketGroup/Content/Tabs/'", L10N::T::_("구입"), "'"));
    player.WaitFor(Concat(Goods, "Categories/Grid/View/Entry_2"));
    player.Wait(0.5);
    player.Click(Concat(Goods, "Categories/Grid/View/Entry_0"));
    player.WaitUntil("the goods", [] {
        const auto* market = UIManager::FindScript<MarketGroup>();
        // The market or its list may not be there yet, and both cases keep the wait going. Rows
        // are then required, because a list that has been built but not filled looks the same as
        // one still loading.
        const Node* list = market ? market->GetNode()->Find("Content/Goods/Pages/Goods/Main/List") : nullptr;
        return list && !list->Get<CommodityList>()->VisibleRows().empty();
    });
    player.Expect(!Says(player, NoAnswer), "no notice for an answered search");
    player.Look("market search answered");
    player.Press(KeyCode::Escape);
    player.Wait(0.5);
    if (player.Find("MarketGroup/Content")) player.Press(KeyCode::Escape);
    Road::CloseMenu(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

namespace {

using Interaction = InteractionData::Interaction;

// False when there is no such button or it is not selectable, so a false answer does not prove
// that the button can be pressed. The rush exit journey follows it with a click that needs the
// button.
bool IsDisabled(const Player& player, std::string_view button) {
    const Node* node = player.Find(button);
    const auto* selectable = node ? node->Get<SelectableButton>() : nullptr;
    return selectable && selectable->IsDisabled();
}

/// Clicks or taps the structure, as the ring's own journeys do, and waits for its touch to be asked.
void TouchStructure(Player& player, const Online::OnlineWorld& world, const Artifact& artifact, long times) {
    player.ClickAt(Ring::PointOn(player, *artifact.GetNode(), StructureRing::OnScreen(*artifact.GetNode())));
    player.WaitUntil("the touch asked", [&] { return world.TimesHeard("Touch") >= times; });
}

} // namespace

JOURNEY(online_unanswered_touch) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_touch"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("touching the pin-board, which the server leaves unanswered");
    // The reference is kept for both touches, so the board must stay on the island until the
    // journey is over.
    const Artifact& board = StructureRing::PushBeside(player, world, "pinboard-1", 6036, "camp_pinboard", {2, 1});
    TouchStructure(player, world, board, 1);
    // The ring is awaited in the mode that follows the touched structure. The building site below
    // uses another mode, at a position, so the two journeys cover separate rings.
    player.WaitUntil("the waiting ring on the board",
                     [] { return RingWaits(LoadingRingWidget::Mode::InteractionTarget); });
    player.Look("touch waiting");
    // The ring waits for the answer as long as any request does, not less.
    player.Wait(Network::Connection::ReplySeconds / 2);
    player.Expect(RingWaits(LoadingRingWidget::Mode::InteractionTarget), "the ring still waiting halfway");
    ExpectGivenUp(player, world, "Touch", 1, "touch given up");
    // The ring has to go together with the failure, or the board would look as if it still waited
    // for an answer.
    player.Expect(!RingWaits(LoadingRingWidget::Mode::InteractionTarget), "the ring gone");

    player.Step("touching it again, which the server answers with the board's menu");
    AwaitNoticeGone(player);
    // Goes beyond TouchStructure: it touches the board and also picks an entry of its menu, which
    // exists only if the touch was answered.
    StructureRing::Choose(player, board, Interaction::ReadPinboard);
    player.WaitFor("CampPinboardGroup/Content/Input/Send");
    // At least 2 and not exactly 2, since the step asks that the board was touched again and not
    // how many touches the choice took.
    player.Expect(world.TimesHeard("Touch") >= 2, "a second touch");
    player.Wait(0.5);
    player.Look("touch answered");
    player.Click("CampPinboardGroup/Title/Close");
    player.WaitUntilGone("CampPinboardGroup/Content/Input/Send");
    if (!WillStay()) Road::QuitFromMenu(player);
}

JOURNEY(online_unanswered_site) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_site"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("building on a site whose materials the server leaves unanswered");
    // On the open grass left of the player, where no tree stands in front of it.
    world.Push(
        StructureSteps::OccupiedSite("online-site-3", PlayerBehavior::LocalPlayer()->CurrentTile() + Point2(0, 2)));
    // The site is dereferenced right after this, so it has to be known to the manager first.
    player.WaitUntil("the site", [] { return ArtifactManager::Instance()->Find("online-site-3") != nullptr; });
    player.Wait(1);
    const Artifact& site = *ArtifactManager::Instance()->Find("online-site-3");
    // The touch of the site goes through here; what stays unanswered is the later request for its
    // materials. This is why the ring is expected after the choice and not before it.
    StructureRing::Choose(player, site, Interaction::BuildArtifact, {}, true);
    player.WaitUntil("the waiting ring over the site",
                     [] { return RingWaits(LoadingRingWidget::Mode::ClientPosition); });
    player.Look("site waiting");
    player.Wait(Network::Connection::ReplySeconds / 2);
    player.Expect(RingWaits(LoadingRingWidget::Mode::ClientPosition), "the ring still waiting halfway");
    ExpectGivenUp(player, world, "GetArtifact", 1, "site given up");
    player.Expect(!RingWaits(LoadingRingWidget::Mode::ClientPosition), "the ring gone");
    auto* craft = UIManager::FindScript<CraftGroupBase>();
    // The crafting screen depends on the materials, so the failure must leave it closed. Opened
    // without them, it would show places that nobody has told it of.
    player.Expect(!craft->IsOpened(), "no crafting screen without the materials");

    player.Step("building on it again, which the server answers with its places");
    AwaitNoticeGone(player);
    // Counts how often the screen opens in the second attempt. The handler is added after the
    // first has failed, so nothing from before is counted.
    int opened = 0;
    // Serves as the key under which the handler is added and later removed, and carries nothing
    // else.
    const Owner counting;
    craft->OnOpenSucceed.Add(&counting, [&] { ++opened; });
    StructureRing::Choose(player, site, Interaction::BuildArtifact, {}, true);
    // The screen must be open in its building mode, since the same screen also serves ordinary
    // crafting.
    player.WaitUntil("the crafting screen on the site's places",
                     [&] { return craft->IsOpened() && craft->CurrentMode() == CraftGroupBase::Mode::Build; });
    player.Wait(0.5);
    // Taken off after half a second, so that a second opening shortly after the first would still
    // be counted. It must happen before the journey ends, because the handler refers to a local
    // counter.
    craft->OnOpenSucceed.RemoveAll(&counting);
    player.Expect(opened == 1, Concat("the crafting screen opened once, not ", opened, " times"));
    // Exactly 2 here: one ask for each attempt, so an answer that opened the screen by asking
    // twice would fail.
    player.Expect(world.TimesHeard("GetArtifact") == 2, "a second ask");
    player.Expect(BuildSystem::Instance()->SlotContainer().SlotCount() == 3,
                  Concat("the tent's three places, not ", BuildSystem::Instance()->SlotContainer().SlotCount()));
    player.Wait(0.5);
    player.Look("site answered");
    player.Press(KeyCode::Escape);
    if (!WillStay()) Road::QuitFromMenu(player);
}

JOURNEY(online_unanswered_rush_exit) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_rush_exit"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("leaving the finished rush, which the server leaves unanswered");
    // The status comes before the result, and the figures agree: 14 players with 11 retired leave
    // 3, and the result below gives the rank 3.
    world.Push(
        Messages::S02GameStatus{.StartedAt = 1, .PhaseNumber = 4, .TotalPlayerCount = 14, .RetiredPlayerCount = 11});
    world.Push(Messages::S02GameFinished{.Rank = 3, .Scores = {420, 188, 0}});
    constexpr std::string_view Exit = "WarpRushResultGroup/Card/Exit";
    player.WaitFor(Exit);
    player.Wait(0.5);
    player.Click(Exit);
    // The button is seen at rest before the request is given up, so that finding it live again
    // afterwards shows a change.
    player.WaitUntil("the exit waiting", [&] { return IsDisabled(player, Exit); });
    ExpectGivenUp(player, world, "S02Leave", 1, "rush exit given up");
    player.Expect(!IsDisabled(player, Exit), "the exit button live again");
    // The exit's ring is tied to a widget of the screen, a third mode besides those of the touch
    // and the site, and it must go with the failure as they do.
    player.Expect(!RingWaits(LoadingRingWidget::Mode::UIWidget), "the ring gone");

    player.Step("leaving again with the same button, which the server answers");
    AwaitNoticeGone(player);
    player.Click(Exit);
    // The world counts the unanswered leave as taken.
    player.WaitUntil("the second leave granted", [&] { return world.TimesGranted("S02Leave") == 2; });
    // The server moves the player off the island; this world only answers.
    if (!WillStay()) player.Quit();
}

JOURNEY(online_unanswered_friend_search) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_friend_search"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    if (player.IsMobile()) Road::CloseMenu(player);

    player.Step("listing the friends to sail to, which the server leaves unanswered");
    // The harbour is pushed beside the player because sailing starts from its menu, and the
    // friends' list is reached through that choice alone in this journey.
    const Artifact& harbour = StructureRing::PushBeside(player, world, "harbour", 6063, "harbour", {2, 2});
    StructureRing::Choose(player, harbour, Interaction::SailingPersonalRegion);
    const std::string friends = Concat("PlayerSearchGroup/Tabs/'", L10N::T::_("내 친구"), "'");
    player.WaitFor(friends);
    player.Click(friends);
    // The search needs the friends' record, so opening their tab sends GetSocial, though nothing
    // is typed.
    ExpectGivenUp(player, world, "GetSocial", 1, "friend search given up");
    // Two things are asked of the list: it gives the reason for being empty, and, just below, it
    // no longer claims to be searching. Either could go wrong without the other.
    player.WaitUntil("the list saying why it is empty",
                     [&] { return Says(player, "친구 목록을 불러오지 못했습니다."); });
    player.Expect(!Says(player, "검색 중"), "the search no longer under way");

    player.Step("the friends' tab again, which the server answers");
    AwaitNoticeGone(player);
    // The other tab is opened first, because coming back to the friends' tab is what asks for the
    // record again.
    player.Click(Concat("PlayerSearchGroup/Tabs/'", L10N::T::_("검색"), "'"));
    player.Click(friends);
    player.WaitFor("PlayerSearchGroup/Rows/'Mira'");
    player.Wait(0.3);
    player.Look("friend search answered");
    player.Click("PlayerSearchGroup/Rows/'Mira'");
    player.Click("PlayerSearchGroup/Bar/Confirm");
    player.WaitUntilGone("PlayerSearchGroup/Rows");
    // Granted once, as the visit is answered at its first attempt; it was the friends' list that
    // had to be asked for twice.
    player.Expect(world.TimesGranted("VisitEstate") == 1, "the visit to Mira's island");
    // The server takes the player across: the game is quit once there, not while the curtain comes down.
    Road::LandOn(player, "9");
    if (player.IsMobile()) Road::CloseMenu(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

JOURNEY(online_unanswered_friends_screen) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_friends_screen"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    // Reads the content's own alpha, and anything up to 0.99 counts as not shown. A content or
    // widget that cannot be found also reads as not shown, so the wait runs on until the lists
    // have come up fully.
    const auto contentShown = [&] {
        const Node* content = player.Find("SocialGroup/Content");
        const UIWidget* widget = content ? content->Get<UIWidget>() : nullptr;
        return widget && widget->GetAlpha() > 0.99f;
    };
    // The mobile menu keeps the friends screen in the category of its own name.
    const auto openFriends = [&] {
        Road::ChooseFromMenu(player, player.IsMobile() ? "CategorySocial" : "Social");
        if (player.IsMobile()) player.Click("Social");
    };

    player.Step("opening the friends screen, whose fresh lists the server leaves unanswered");
    openFriends();
    player.WaitFor("SocialGroup/Title");
    // The second that passes here gives the lists time to appear if they did not wait for the
    // record, and so gives the check below its meaning.
    player.Wait(1);
    player.Expect(!contentShown(), "the lists waiting for the server's record");
    ExpectGivenUp(player, world, "GetSocial", 2, "friends screen given up");
    player.WaitUntil("the screen's lists shown as the island's arrival left them", contentShown);
    // Mira is known from the landing, so her row shows that the failed refresh kept the earlier
    // lists and did not empty them.
    player.WaitFor("SocialGroup/List/Rows/'Mira'");
    // Another tab is opened as well, to see that the whole screen can be used after the failure
    // and not just the list it opened with.
    player.Click(Concat("SocialGroup/Tabs/'", L10N::T::_("친구 추가"), "'"));
    player.WaitFor("SocialGroup/Add");
    player.Look("friends screen unanswered");

    player.Step("the screen again, which the server answers");
    AwaitNoticeGone(player);
    player.Click("SocialGroup/Title/Close");
    player.WaitUntil("the friends screen closed", [] { return !UIManager::FindScript<SocialGroup>()->IsOpened(); });
    openFriends();
    // The two unanswered requests are in this count, so a third or later one must come from
    // opening the screen again.
    player.WaitUntil("the record asked for again", [&] { return world.TimesGranted("GetSocial") >= 3; });
    // Shown lists alone would not prove an answer, since they also come up after a failure. The
    // absence of the notice below tells the two apart.
    player.WaitUntil("the screen's lists shown", contentShown);
    player.Expect(!Says(player, NoAnswer), "no notice of an unanswered server");
    player.Click("SocialGroup/Title/Close");
    player.WaitUntil("the friends screen closed", [] { return !UIManager::FindScript<SocialGroup>()->IsOpened(); });
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
