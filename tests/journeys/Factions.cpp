// The factions against the online test world: the faction screen's cards, a faction's talks read as a conversation,
// a support request sent and its rewards shown, and a talk that rising friendship unlocks, announced and opened.
#include "data/social/Factions.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "journeys/Journey.h"
#include "logic/factions/FactionSystem.h"
#include "logic/playguide/ToDoListSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/reports/CustomerServiceSystem.h"
#include "logic/reports/CustomerServiceToDoCollection.h"
#include "net/messages/clan/Factions.h"
#include "net/messages/clan/SupportRequests.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/dialogue/DialogueGroupBase.h"
#include "ui/screens/factions/FactionGroup.h"
#include "ui/screens/factions/FactionSummary.h"
#include "ui/screens/factions/FactionSupportRequestWidget.h"
#include "ui/screens/masking/BlurMaskingGroup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using Shared::Economy::Currency;
using Shared::Faction::FactionType;

// Matches whole record names, over everything the record holds at the time of the call. The result
// is a running total: a step that waits on it must count requests of the same name made earlier in
// the journey.
int CountHeard(const Online::OnlineWorld& world, std::string_view record) {
    return static_cast<int>(std::ranges::count(world.FrontendHeard(), record));
}

// Only the forum varies: its points and the points it had before come from the caller, while its
// level stays 2 whatever the points. The other two factions carry no earlier points. The order
// matters, since the last step of the journey changes the Chamber of Pioneer's entry by its index,
// 1.
Messages::Factions Friendship(int forumPoints, std::optional<int> before) {
    return {
        ._Factions = {{.Type = FactionType::ChlorophylForum, .Point = forumPoints, .Level = 2, .PointBefore = before},
                      {.Type = FactionType::ChamberOfPioneer, .Point = 40, .Level = 1},
                      {.Type = FactionType::TheFirm, .Point = 10, .Level = 1}}};
}

// Each offer gives the same berries, coins and friendship, so only its id, name, level and uses
// tell it apart. The uses left come before the most allowed: 2 and then 3 means two of three
// remain.
Messages::SupportRequest Offer(std::string id, std::string name, int level, int remain, int max) {
    return {.RequestId = std::move(id),
            .Name = std::move(name),
            .FactionType = FactionType::ChlorophylForum,
            .Level = level,
            .Rewards = {.Items = {{.Item = {.Id = "offer-berry", .Name = "산딸기", .Prototype = "berry", .Level = 1},
                                   .Count = 6}},
                        .Moneys = {{120, Currency::TStone}}},
            .FriendshipPointReward = 15,
            .Duration = 600,
            .MaxCount = max,
            .RemainCount = remain};
}

/// The list the server keeps for the player's support level, good for five hours.
Messages::SupportRequests Offers() {
    const auto* constants = Yaml::Constants::Instance();
    // Without the constants the level falls to 0 instead of reading through a null pointer.
    const int level = constants ? constants->FactionSupport.GetSupportLevel(StatisticsSystem::Instance()->Level()) : 0;
    // One offer for each of the levels 1 to 3. The clay pots start with both uses left, and the
    // journey later looks for exactly that count in their title.
    return {.Requests = {Offer("seed_sack", "Sack of seeds", 1, 2, 3), Offer("clay_pots", "Clay pots", 2, 2, 2),
                         Offer("saplings", "Young trees", 3, 1, 1)},
            .EndAt = Time::Unix() + 5 * 3600,
            .FactionTypes = {FactionType::ChlorophylForum},
            .Level = level};
}

// Null both while the screen is not found and while no card holds this faction, so it can serve as
// the condition of a wait. Code that follows the pointer directly relies on such a wait having
// passed.
UI::FactionSummary* CardOf(FactionType type) {
    auto* group = UIManager::FindScript<UI::FactionGroup>();
    if (!group) return nullptr;
    for (auto* card : group->GetNode()->GetAllInChildren<UI::FactionSummary>())
        if (card->Faction() && card->Faction()->Type() == type) return card;
    return nullptr;
}

// Finds the card by the request's id, whether or not the card is active. A caller that needs it on
// show has to check that itself.
UI::FactionSupportRequestWidget* OfferCard(std::string_view id) {
    auto* group = UIManager::FindScript<UI::FactionGroup>();
    if (!group) return nullptr;
    for (auto* card : group->GetNode()->GetAllInChildren<UI::FactionSupportRequestWidget>())
        if (card->Request().RequestId == id) return card;
    return nullptr;
}

/// The local player's own face among the shown talk's blocks, once one is drawn.
const UITexture* PlayerFaceInTalk(const Player& player) {
    const Node* blocks = player.Find("FactionGroup/Content/Talks/Viewer/Blocks");
    if (!blocks) return nullptr;
    // Takes the first texture that is active and already has a material, since the journey reads
    // the material straight from the result.
    for (const UITexture* face : blocks->GetAllInChildren<UITexture>())
        if (face->GetNode()->IsActive() && face->GetMaterial()) return face;
    return nullptr;
}

// Titles come from the game's own talk data, so the journey follows the texts when they change.
// The index is not checked: the forum needs at least three talks, as the journey uses 0, 1 and 2.
std::string TalkTitle(int index) {
    return std::string((*Yaml::TalksYaml::Get(FactionType::ChlorophylForum))[index].Title);
}

} // namespace

// The steps build on one another through the one world: 160 points leave the third talk locked,
// the support request is spent, and the rise to 420 then unlocks that talk. A step moved or left
// out changes what the later ones find.
JOURNEY(online_factions) {
    Online::OnlineWorld world(Online::Fixture::Named("factions"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    player.Step("an answer of customer support waiting");
    player.WaitUntil("the answer unread", [&] { return CustomerServiceSystem::Instance()->HasUnreadAnswer(); });
    player.WaitUntil("its card", [] {
        return Logic::PlayGuide::ToDoListSystem::Instance()->FindCollection(
                   Logic::CustomerServiceToDoCollection::ToDoKey) != nullptr;
    });
    // It came while the island loaded, and waits in the folded column behind its tab.
    player.Click("ToDoListGroup/Tab");
    player.WaitFor("ToDoListGroup/Column/Icons/Icon");
    const std::string title = Concat("ToDoListGroup/Column/Detail/", Player::Label("답변이 도착했어요."));
    // The detail may already be open, and then the icon is left alone. Either way the wait below
    // settles that the title is there.
    if (!player.Find(title)) player.Click("ToDoListGroup/Column/Icons/Icon");
    player.WaitFor(title);
    player.Wait(0.4);
    player.Look("support_answer");
    // The help leads to the support view where the platform has one, and the answer counts as read: the card goes,
    // and does not come back with the next landing.
    player.Click("ToDoListGroup/Column/Detail/Help");
    player.WaitUntil("the answer read", [] { return !CustomerServiceSystem::Instance()->HasUnreadAnswer(); });
    player.WaitUntilGone(title);
    // At 160 points the forum's second talk is listed and its third is not, which the reading step
    // relies on. No earlier points are given, so this push states a standing and not a rise.
    world.Push(Friendship(160, std::nullopt));
    player.WaitUntil("the factions", [] { return FactionSystem::Instance()->IsFactionInitialized(); });

    player.Step("opening the faction screen");
    player.Click("MenuButton");
    // The mobile menu keeps the factions under the to-dos.
    if (player.IsMobile()) player.Click("CategoryToDo");
    player.Click("Faction");
    // One request in the record is not enough to go on; the offers are pushed only after the
    // second has been heard.
    player.WaitUntil("the support list asked for", [&] { return CountHeard(world, "GetSupportRequests") >= 2; });
    world.Push(Offers());
    player.WaitUntil("the forum's card", [] { return CardOf(FactionType::ChlorophylForum) != nullptr; });
    const std::string forum = Player::Label("숲지기 모임");
    player.WaitFor(Concat("FactionGroup/Content/Summary/", forum));
    player.WaitFor(Concat("FactionGroup/Content/Summary/", Player::Label("지원 가능!")));
    player.Wait(0.5);
    player.Look("summary");

    player.Step("reading the forum's talks");
    player.ClickAt(Player::CenterOf(*CardOf(FactionType::ChlorophylForum)->GetNode()->Find("Main/Talk")));
    player.WaitFor(Concat("FactionGroup/Content/Talks/List/'", TalkTitle(1), "'"));
    // Checked only after the second talk's title has appeared: on a list not yet drawn, the third
    // would be missing for the wrong reason.
    player.Expect(!player.Find(Concat("FactionGroup/Content/Talks/List/'", TalkTitle(2), "'")),
                  "a talk beyond the forum's friendship stays hidden");
    player.Look("talks");
    player.Click(Concat("FactionGroup/Content/Talks/List/'", TalkTitle(1), "'"));
    player.WaitFor("FactionGroup/Content/Talks/Viewer/Blocks");
    player.WaitFor(Concat("FactionGroup/Content/Talks/Viewer/", Player::Label("리우")));
    player.WaitFor(Concat("FactionGroup/Content/Talks/Viewer/Bar/Prev/", Player::Label("이전 노트")));
    player.WaitUntil("the player's own face in the talk", [&] { return PlayerFaceInTalk(player) != nullptr; });
    player.Expect(PlayerFaceInTalk(player)->GetMaterial()->GetTexture("_FilterTex") != nullptr,
                  "the player's face cut to its frame");
    player.Wait(0.4);
    player.Look("talk");
    player.Click(Concat("FactionGroup/Content/Talks/Viewer/Bar/Prev"));
    player.WaitFor(Concat("FactionGroup/Content/Talks/Viewer/'", TalkTitle(0), "'"));
    // Escape steps back one view at a time, from the talk to the list and then to the cards. Each
    // press waits for the view before it, so that two presses do not run together.
    player.Press(KeyCode::Escape);
    player.WaitFor(Concat("FactionGroup/Content/Talks/List/'", TalkTitle(1), "'"));
    player.Press(KeyCode::Escape);
    player.WaitFor(Concat("FactionGroup/Content/Summary/", forum));

    player.Step("asking the forum for support");
    // The path goes through the name of the forum's own card, so that the button of another
    // faction's card is not pressed instead.
    player.Click(Concat("FactionGroup/Content/Summary/View/", CardOf(FactionType::ChlorophylForum)->GetNode()->Name,
                        "/Main/SupportButton"));
    // The card can be found before it is active, so the wait asks for both before its button is
    // pressed.
    player.WaitUntil("the level of clay pots", [] {
        const auto* card = OfferCard("clay_pots");
        return card && card->GetNode()->IsActive();
    });
    player.WaitFor("FactionGroup/Content/Support/Requests/Pages/'Clay pots (2/2)'");
    player.Wait(0.6);
    player.Look("support");
    player.ClickAt(Player::CenterOf(*OfferCard("clay_pots")->GetNode()->Find("Info/Request")));
    player.WaitUntil("the support request", [&] { return CountHeard(world, "SendFactionSupportRequest") == 1; });
    player.WaitFor("ReceiveRewardsPopup/Title");
    player.Wait(0.5);
    player.Look("rewards");
    player.Click("ReceiveRewardsPopup/Footer/Confirm");
    player.WaitUntilGone("ReceiveRewardsPopup/Title");
    // A single request takes the title from 2/2 to 0/2: it spends all the uses left, not one of
    // them.
    player.WaitFor("FactionGroup/Content/Support/Requests/Pages/'Clay pots (0/2)'");
    player.Expect(OfferCard("clay_pots")->GetButtonTransformIfRequestAvailable() == nullptr,
                  "a request with no uses left takes no more");

    player.Press(KeyCode::Escape);
    player.WaitFor(Concat("FactionGroup/Content/Summary/", forum));
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("FactionGroup/Content/Summary");
    Road::CloseMenu(player);

    player.Step("a talk unlocked by friendship");
    // The earlier points match the first push, so this one reads as a rise from 160 to 420, and
    // that rise brings the notice of the third talk.
    world.Push(Friendship(420, 160));
    // The notice carries the shortened title, while the viewer and the list are searched for the
    // full one.
    const std::string notice = Concat("'", UI::FactionGroup::ShortTitle(TalkTitle(2)), "'");
    player.WaitFor(notice);
    player.Look("talk_notice");
    player.Click(notice);
    player.WaitFor(Concat("FactionGroup/Content/Talks/Viewer/'", TalkTitle(2), "'"));
    player.Wait(0.4);
    player.Look("unlocked_talk");
    // Back from the talk to its list, to the cards, and out.
    player.Press(KeyCode::Escape);
    player.WaitFor(Concat("FactionGroup/Content/Talks/List/'", TalkTitle(2), "'"));
    player.Press(KeyCode::Escape);
    player.WaitFor(Concat("FactionGroup/Content/Summary/", forum));
    // The talk was read: the forum's card no longer marks an unread one.
    player.WaitUntil("the card's talk mark out", [] {
        // A card or mark that cannot be found keeps the wait going; only a mark that exists and is
        // inactive ends it.
        const auto* card = CardOf(FactionType::ChlorophylForum);
        const Node* mark = card ? card->GetNode()->Find("Main/Talk/Badge") : nullptr;
        return mark && !mark->IsActive();
    });
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("FactionGroup/Content/Summary");
    if (player.IsMobile()) Road::CloseMenu(player);

    player.Step("a talk that the union says over the radio");
    // The forum stays at 420 with no earlier points, so that only the union, raised from 40 to 120
    // below, has a rise to tell of.
    Messages::Factions union_ = Friendship(420, std::nullopt);
    union_._Factions[1].PointBefore = 40;
    union_._Factions[1].Point = 120;
    world.Push(union_);
    const auto& unionTalks = *Yaml::TalksYaml::Get(FactionType::ChamberOfPioneer);
    Node& said = player.WaitFor(Concat("Talk/Box/'", std::string(unionTalks[1].List[0].Message), "'"));
    player.Wait(1);
    player.Look("union_radio");
    const auto* words = said.Get<UILabel>();
    // The colour is compared after conversion to whole bytes, which keeps tiny float differences
    // out of the check.
    player.Expect(words && ToColor32(words->GetColor()) == Color32{137, 210, 255, 255},
                  "the union's words are in the radio's blue");
    const auto* talk = UIManager::FindMade<DialogueGroupBase>();
    const Node* plate = talk ? talk->GetNode()->Find("BackPlate") : nullptr;
    const auto* blur = UIManager::FindMade<BlurMaskingGroup>();
    // On mobile the blur group must be open; elsewhere the talk's own back plate must be active. A
    // missing object fails the check.
    player.Expect(player.IsMobile() ? blur && blur->IsOpened() : plate && plate->IsActive(),
                  "the island is blurred behind the union's talk");
    // Moves the talk on until its text is gone, four times at most, so a talk that never closes
    // cannot hold the loop. The pause at the end of each turn lets the box change before it is
    // looked at again.
    for (int line = 0; line < 4 && player.Find("Talk/Box/Text"); ++line) {
        if (player.IsMobile())
            player.ClickAt(Player::CenterOf(player.WaitFor("Main/Touch")));
        else
            player.Press(KeyCode::Space);
        player.Wait(0.6);
    }
    player.WaitUntilGone("Talk/Box/Text");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
