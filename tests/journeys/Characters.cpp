// The in-game character list against the online test world: a character awaiting deletion with its countdown, a
// cancelled deletion that the gateway leaves unanswered, a deletion that fails for want of its time, one whose time
// cannot be read and one that does not fail, each followed by the list fetched again, a switch to another character,
// and a new one started without the prologue, whose making the gateway leaves unanswered.
#include "Journey.h"

#include "app/GameManager.h"
#include "core/json/JsonValue.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/players/Entities.h"
#include "support/client/journey/Creator.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/widgets/UIRect.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

// In days; both users multiply it by 86400 to get seconds for a Unix time.
constexpr double DeletionDays = 2;

// Builds one entry of the account's "players" array. Without a deletion time the "deletes_at" key
// is left out altogether, not written as null or 0, so the entry reads as a character that nobody
// has asked to delete.
JsonValue Character(const char* id, const char* name, int level, std::optional<double> deletesAt = {}) {
    JsonValue::Object character{{"player_entity_id", id}, {"player_name", name}, {"player_level", level}};
    if (deletesAt) character.emplace_back("deletes_at", *deletesAt);
    return JsonValue(std::move(character));
}

/// Robin plays; Kim may be deleted; Lee awaits deletion; one slot is empty and one must be bought.
Online::Fixture CharactersFixture() {
    Online::Fixture fixture = Online::Fixture::Named("characters");
    // 2 * 86400 + 3600 = 176400 seconds, or 49 hours ahead. The extra hour keeps more than two
    // whole days on the countdown while the journey runs.
    const double deletesAt = Time::Unix() + DeletionDays * 86400 + 3600;
    // The journey's later checks rest on these numbers: three players against four slots give "3 /
    // 4", and the free slot after them has index 3.
    fixture.Account = JsonValue(JsonValue::Object{
        {"players",
         JsonValue(JsonValue::Array{Character("online-robin", "Robin", 12), Character("online-kim", "Kim", 4),
                                    Character("online-lee", "Lee", 20, deletesAt)})},
        {"player_slot_count", 4},
        {"max_player_slot_count", 5}});
    return fixture;
}

// Leaves the list open with its rows loaded. It waits for Kim's row, so the account answer in
// force must contain Kim; with the refused answer set it would never get past that wait.
void OpenList(Player& player) {
    player.Step("opening the character list");
    // On the mobile interface the entry is inside the character's category.
    if (player.IsMobile()) Road::ChooseFromMenu(player, "CategoryCharacter");
    Road::ChooseFromMenu(player, "PlayerSelection");
    player.WaitFor("PlayerSelectionGroup/Content/Slots/List/View/'Kim'");
    player.Wait(0.5);
}

/// The whole "Play" button takes a click: on the PC the menu button stood over its left end.
void ExpectPlayReachable(Player& player) {
    const Node& play = player.WaitFor("PlayerSelectionGroup/Action");
    const auto corners = play.Get<UIRect>()->WorldCorners();
    const Camera* camera = Camera::ForLayer(play.Layer);
    // Three points along the middle height, near both ends and at the centre. One click in the
    // centre would miss something that covers just an end.
    for (const float across : {0.05f, 0.5f, 0.95f}) {
        // Corners 0 and 2 lie diagonally opposite, so mixing them per axis gives a point inside
        // the button: at 0.05 it is 5% of the way across and halfway up.
        const Vector3 spot = glm::mix(corners[0], corners[2], Vector3(across, 0.5f, 0.5f));
        const Node* hit = EventCamera::Raycast(Vector2(camera->WorldToScreen(spot)));
        // The topmost node need not be the button itself: a child such as its label, or a parent
        // that holds it, counts too. Hitting nothing, or a node from another branch, fails.
        player.Expect(hit && (hit == &play || hit->IsUnder(&play) || play.IsUnder(hit)),
                      Concat("the \"Play\" button to take a click at ", across, " of its width"));
    }
}

// The count runs over the whole session, so a caller notes it before an action and compares
// afterwards; a bare "is there one" would already be true from the first login.
long Readies(const Online::OnlineWorld& world) {
    return std::ranges::count(world.FrontendHeard(), "Ready");
}

/// The test world enters as Robin whoever logs in; once Kim has logged in, it lets Kim appear too.
void EnterAsKim(Online::OnlineWorld& world) {
    constexpr const char* Kim = "online-kim";
    // Copies Robin's scripted entry records and pushes them under Kim's id. Call it once the new
    // login has been heard, since the records go out at once.
    for (const Messages::AnyRecord& record : world.Script().Entering) {
        if (const auto* robin = record.As<Messages::AppearPlayer>()) {
            Messages::AppearPlayer kim = *robin;
            // The nested parts each carry an id of their own. One left unchanged would still speak
            // of Robin while the rest of the record speaks of Kim.
            kim.EntityId = kim.Display.EntityId = kim.Title.EntityId = kim.Member.EntityId = kim.Move.EntityId =
                kim.Survival.EntityId = Kim;
            kim.Name = "Kim";
            world.Push(kim);
        }
        if (const auto* robin = record.As<Messages::Inventory>()) {
            Messages::Inventory kim = *robin;
            kim.EntityId = kim.InventoryItems.EntityId = kim.InventoryInfos.EntityId = Kim;
            world.Push(kim);
        }
    }
}

// Compares whole lines, method and path together: "POST /players" does not count "POST
// /players/online-lee/cancel_player_deletion". The count is cumulative, so repeated requests are
// told apart by their number.
long TimesAsked(const Online::OnlineWorld& world, std::string_view line) {
    return std::ranges::count(world.GatewayHeard(), line);
}

bool Asked(const Online::OnlineWorld& world, std::string_view line) {
    return TimesAsked(world, line) > 0;
}

/// Longer than the client gives a gateway's answer, in real time, with room to tell the player.
constexpr double GivingUpSeconds = 2 * Player::Patience;

/// The button takes the press again: nothing waits on it, and it is not disabled.
void ExpectLive(Player& player, std::string_view button) {
    // Checks three separate signs of waiting: the shared ring, the popup group's loading icon and
    // the button's own disabled state. Any one of them left behind after a failed request would
    // block or mislead the player.
    const Node& node = player.WaitFor(button);
    const LoadingRingWidget* ring = LoadingRingWidget::Shared();
    // The ring is one shared object, so it may be absent, inactive or active elsewhere; it matters
    // here just when it is active under this button.
    player.Expect(!ring || !ring->GetNode()->IsActive() || !ring->GetNode()->IsUnder(&node),
                  Concat("no waiting ring on ", button));
    player.Expect(!UIManager::Popup()->IsLoading(), "no waiting icon left");
    // A node without a SelectableButton fails as well, so the path given must name the button
    // itself and not a part of it.
    const auto* selectable = node.Get<SelectableButton>();
    player.Expect(selectable && !selectable->IsDisabled(), Concat(button, " to be enabled"));
}

/// The gateway answers a deletion of Kim with that body, which it may mark as one that the client cannot read; Kim's
/// own page is read as before.
void AnswerDeletion(Online::OnlineWorld& world, const Online::Fixture& fixture, JsonValue body,
                    bool unreadable = false) {
    // Deletion and page share one path, so both replies are set together, told apart by method.
    // The fixture must hold a page at this path, because the result of the lookup is dereferenced
    // unchecked.
    const char* path = "/players/online-kim";
    JsonValue::Object deletion{{"method", "DELETE"}, {"reply", std::move(body)}};
    if (unreadable) deletion.emplace_back("unreadable", true);
    world.SetWeb(path, JsonValue(JsonValue::Array{
                           JsonValue(std::move(deletion)),
                           JsonValue(JsonValue::Object{{"method", "GET"}, {"reply", *fixture.Web.Find(path)}})}));
}

/// The two questions before a deletion, answered yes.
void AskToDelete(Player& player, bool look) {
    // Acts on whichever character is selected in the list, so the caller selects one first. It
    // returns right after the second yes, before any answer has come.
    player.Click("PlayerSelectionGroup/Delete");
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    // Both questions confirm with the same label. The pause lets the second box take the first
    // one's place, so that the next click does not land on the old one.
    player.Wait(0.5);
    if (look) player.Look("characters_delete_question");
    player.Click(Concat("MessageBox/", Player::Label("확인")));
}

} // namespace

JOURNEY(character_selection) {
    const Online::Fixture fixture = CharactersFixture();
    Online::OnlineWorld world(fixture);
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("opening the character list while the gateway refuses it");
    // Replaces the fixture's account answer until the unconditional one is set again below, which
    // has to happen before OpenList can find Kim.
    world.SetWeb("/accounts", JsonValue(JsonValue::Object{{"method", "POST"},
                                                          {"when", JsonValue(JsonValue::Object{{"refused", "yes"}})},
                                                          {"reply", JsonValue(JsonValue::Object{})}}));
    if (player.IsMobile()) Road::ChooseFromMenu(player, "CategoryCharacter");
    Road::ChooseFromMenu(player, "PlayerSelection");
    const std::string failed = L10N::T::_("캐릭터 목록을 불러오지 못했습니다.");
    player.WaitUntil("the list given up, and told", [&] { return player.Read().find(failed) != std::string::npos; });
    player.Wait(0.3);
    player.Look("characters_refused");
    player.WaitUntilGone("PlayerSelectionGroup/Action");
    player.Expect(!UIManager::Popup()->IsLoading(), "no waiting icon left");
    player.WaitUntil("the notice gone", [&] { return player.Read().find(failed) == std::string::npos; });
    world.SetWeb("/accounts", JsonValue(JsonValue::Object{{"method", "POST"}, {"reply", fixture.Account}}));
    // The menu may or may not still be open after the failure. Closing it here lets OpenList start
    // from the same state either way.
    if (player.Find("MenuListGroup/Outside")) Road::CloseMenu(player);

    OpenList(player);
    player.WaitFor(Concat("PlayerSelectionGroup/Action/", Player::Label("접속 중")));
    // The total is "player_slot_count", 4, and not the maximum of 5, which includes the slot still
    // to be bought.
    player.Expect(player.Read("PlayerSelectionGroup/Count").find("3 / 4") != std::string::npos, "3 of 4 slots used");
    player.WaitUntil("the character's figure in its true proportions",
                     [&] { return Road::ShowsPictureOfItsShape(player.Find("PlayerSelectionGroup/Preview/Figure")); });
    player.Look("characters_current");

    player.Step("looking at a character that awaits deletion");
    player.Click("PlayerSelectionGroup/'Lee'");
    // The node being there is not enough: its text must have been filled in too.
    player.WaitUntil("the countdown to the deletion", [&] {
        return player.Find("PlayerSelectionGroup/Preview/Countdown") &&
               !player.Read("PlayerSelectionGroup/Preview/Countdown").empty();
    });
    // The same button serves both purposes: for a character that awaits deletion its label offers
    // to cancel that deletion.
    player.WaitFor(Concat("PlayerSelectionGroup/Delete/", Player::Label("삭제 취소")));
    ExpectPlayReachable(player);
    player.Look("characters_deleting");

    player.Step("cancelling the deletion while the gateway leaves it unanswered");
    const std::string cancelling = "POST /players/online-lee/cancel_player_deletion";
    // Set before the click, so that the request meets the silent reply.
    world.SetWeb("/players/online-lee/cancel_player_deletion",
                 JsonValue(JsonValue::Object{{"method", "POST"},
                                             {"reply", JsonValue(JsonValue::Object{{"unanswered", true}})}}));
    player.Click("PlayerSelectionGroup/Delete");
    player.WaitFor(Concat("MessageBox/", Player::Label("확인")));
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntil("the gateway to be asked", [&] { return Asked(world, cancelling); });
    const std::string notCancelled = L10N::T::_("캐릭터 삭제 취소 요청이 실패했습니다. 잠시 후 다시 시도해주세요.");
    player.WaitUntil(
        "the cancellation given up, and told", [&] { return player.Read().find(notCancelled) != std::string::npos; },
        GivingUpSeconds);
    player.Look("characters_cancel_unanswered");
    ExpectLive(player, "PlayerSelectionGroup/Delete");
    // Pressing once more proves that the button works after the failure. The question is then
    // declined, so the count below must stay at 1: neither the client by itself nor this press
    // sent a second request.
    player.Click("PlayerSelectionGroup/Delete");
    player.WaitFor(Concat("MessageBox/", Player::Label("취소")));
    player.Click(Concat("MessageBox/", Player::Label("취소")));
    player.WaitUntilGone("MessageBox/Box");
    player.Expect(TimesAsked(world, cancelling) == 1, "asked once");

    player.Step("deleting a character, which the gateway first answers without a time of deletion");
    const std::string deleting = "DELETE /players/online-kim";
    const std::string notDeleted = L10N::T::_("캐릭터 삭제 요청이 실패했습니다. 잠시 후 다시 시도해주세요.");
    AnswerDeletion(world, fixture, JsonValue(JsonValue::Object{}));
    // Opening the list has already fetched the accounts, so the check is for a count above this
    // one, which must be noted before the deletion is asked for.
    long listed = TimesAsked(world, "POST /accounts");
    player.Click("PlayerSelectionGroup/'Kim'");
    AskToDelete(player, true);
    player.WaitUntil("the gateway to be asked", [&] { return Asked(world, deleting); });
    player.WaitUntil("the deletion told as failed",
                     [&] { return player.Read().find(notDeleted) != std::string::npos; });
    player.WaitUntil("the list fetched again all the same",
                     [&] { return TimesAsked(world, "POST /accounts") > listed; });
    // The next step looks for the same words. A notice still on screen would satisfy that wait
    // before the new answer had arrived.
    player.WaitUntil("the notice gone", [&] { return player.Read().find(notDeleted) == std::string::npos; });

    player.Step("deleting it while the gateway answers a time of deletion that is not a time");
    AnswerDeletion(world, fixture, JsonValue(JsonValue::Object{{"deletes_at", "tomorrow"}}), true);
    // Kim is still selected from the step before, so the deletion is asked for without choosing
    // the row again.
    listed = TimesAsked(world, "POST /accounts");
    AskToDelete(player, false);
    player.WaitUntil("the gateway to be asked again", [&] { return TimesAsked(world, deleting) == 2; });
    player.WaitUntil("the deletion told as failed",
                     [&] { return player.Read().find(notDeleted) != std::string::npos; });
    player.Look("characters_delete_unreadable");
    // Exactly one: the empty object answered before was readable, though it lacked the time, and
    // must not be listed here.
    player.Expect(std::ranges::count(world.GatewayUnread(), deleting) == 1, "the answer told as unreadable");
    player.WaitUntil("the list fetched again all the same",
                     [&] { return TimesAsked(world, "POST /accounts") > listed; });
    ExpectLive(player, "PlayerSelectionGroup/Delete");
    player.WaitUntil("the notice gone", [&] { return player.Read().find(notDeleted) == std::string::npos; });

    player.Step("deleting it again, now with a time of deletion in the answer");
    AnswerDeletion(world, fixture, JsonValue(JsonValue::Object{{"deletes_at", Time::Unix() + DeletionDays * 86400}}));
    listed = TimesAsked(world, "POST /accounts");
    AskToDelete(player, false);
    player.WaitUntil("the gateway to be asked a third time", [&] { return TimesAsked(world, deleting) == 3; });
    // The fetched list is still the fixture's, in which Kim has no "deletes_at". Kim therefore
    // stays an ordinary character, which the switch further down relies on.
    player.WaitUntil("the list fetched again", [&] { return TimesAsked(world, "POST /accounts") > listed; });
    // An absence cannot be waited for, so a late failure notice gets a second to appear before the
    // check.
    player.Wait(1);
    player.Expect(player.Read().find(notDeleted) == std::string::npos, "no failure");

    player.Step("choosing a character that awaits deletion, and leaving it be");
    player.Click("PlayerSelectionGroup/'Lee'");
    player.Click(Concat("PlayerSelectionGroup/Action/", Player::Label("접속")));
    const std::string restore = L10N::T::_("캐릭터 삭제를 취소하시겠습니까?");
    player.WaitUntil("the question whether to cancel the deletion first",
                     [&] { return player.Read().find(restore) != std::string::npos; });
    player.Look("characters_switch_to_deleting");
    // Both values are noted before the question is declined. Afterwards an unchanged id together
    // with an unchanged number of "Ready" lines shows that no login was begun, not even one that
    // ended as the same character.
    const std::string playing = GameManager::PlayerId;
    const long readiesBeforeLee = Readies(world);
    player.Click(Concat("MessageBox/", Player::Label("취소")));
    player.WaitUntilGone("MessageBox/Box");
    player.Wait(1);
    player.Expect(GameManager::PlayerId == playing && Readies(world) == readiesBeforeLee, "the game to stay as it was");
    player.Click("PlayerSelectionGroup/'Kim'");

    player.Step("switching to another character");
    // Counted before the click, so that a quick login cannot slip in ahead of the baseline and
    // leave the wait without an increase to see.
    const long readies = Readies(world);
    player.Click(Concat("PlayerSelectionGroup/Action/", Player::Label("접속")));
    player.WaitUntil("the game to log in again", [&] { return Readies(world) > readies; }, 60);
    // Has to follow the new "Ready" and precede StepAshore: by itself the world lets just Robin
    // appear, while the client now plays as Kim.
    EnterAsKim(world);
    Road::StepAshore(player);
    player.Expect(GameManager::PlayerId == "online-kim", "the game to log in as Kim");

    player.Step("starting a new character without the prologue");
    OpenList(player);
    player.Click(Concat("PlayerSelectionGroup/", Player::Label("빈 슬롯")));
    player.Click(Concat("PlayerSelectionGroup/Action/", Player::Label("캐릭터 생성")));
    player.WaitFor(Concat("MessageBox/", Player::Label("생성 취소")));
    player.Click(Concat("MessageBox/", Player::Label("생성 취소")));
    player.WaitUntilGone("MessageBox/Box");
    player.Wait(0.5);
    // Declining must neither drop the current login nor close the list. The empty slot also stays
    // selected, which lets the next click press the create button directly.
    player.Expect(GameManager::PlayerId == "online-kim" && player.Find("PlayerSelectionGroup/Action"),
                  "the list still open, as Kim");
    player.Click(Concat("PlayerSelectionGroup/Action/", Player::Label("캐릭터 생성")));
    player.WaitFor(Concat("MessageBox/", Player::Label("건너뛰기")));
    player.Look("characters_new_question");
    player.Click(Concat("MessageBox/", Player::Label("건너뛰기")));
    player.WaitFor("RegionPage", 60);
    player.WaitUntilGone("PrologueCurtain");
    // Slots count from 0: Robin, Kim and Lee hold 0 to 2, so the new one is 3. The id is empty
    // because the character has not been made yet.
    player.Expect(GameManager::PlayerId.empty() && GameManager::PlayerSlotIndex == 3, "a new character in slot 3");
    Creator::ExpectTrainPutAway(player);
    player.Look("characters_creation");

    player.Step("making the new character while the gateway leaves it unanswered");
    Creator::ChooseIsland(player, 0);
    Creator::Next(player);
    Creator::ChooseGender(player, false);
    Creator::ChooseJob(player, Shared::Player::Job::Farmer);
    Creator::Next(player);
    Creator::Next(player);
    // Blanks typed at the ends are no part of the name that the question names.
    Creator::GiveName(player, " Ash ", "Ash");
    // The journey sets no reply for this request, unlike the deletion and its cancelling, so the
    // client has to give up by its own time limit.
    player.WaitUntil("the gateway asked to make it", [&] { return Asked(world, "POST /players"); });
    const std::string notMade = L10N::T::_("캐릭터를 생성하지 못 했습니다. 잠시 후 다시 시도해주세요.");
    player.WaitUntil(
        "the making given up, and told", [&] { return player.Read("MessageBox").find(notMade) != std::string::npos; },
        GivingUpSeconds);
    player.Wait(0.5);
    player.Look("characters_create_unanswered");
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntilGone("MessageBox/Box");
    ExpectLive(player, "NamePage/Next");
    player.Expect(player.Find("NameField") != nullptr, "still on the name page");
    // No name is typed again: the question naming "Ash" shows that the field kept its text through
    // the failure.
    player.Click("NamePage/Next");
    player.WaitFor("MessageBox/'Ash'");
    player.Click(Concat("MessageBox/", Player::Label("취소")));
    player.WaitUntilGone("MessageBox/Box");
    // The second question was declined, so the one request is the unanswered one; a higher count
    // would mean a repeat that could make the character twice.
    player.Expect(TimesAsked(world, "POST /players") == 1, "asked once");
}

} // namespace Tarvish::Testing
