// The history against the online test world: the player's own timeline read from the character screen, its next page
// and its money tab, a new entry heard as it happens, a campfire's own history read from its ring, and a suggestion
// sent to the operators from the settings.
#include "net/messages/social/Timeline.h"
#include "core/json/JsonValue.h"
#include "core/text/L10N.h"
#include "core/web/Http.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "journeys/MailSteps.h"
#include "journeys/StructureRing.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/RecipeSystem.h"
#include "net/Connections.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/timeline/TimelineLogContainer.h"
#include "ui/screens/timeline/TimelineLogGroup.h"
#include "ui/toolkit/text/EscapeMarkup.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;

// The fixed part of the address for the player's own history. Each canned reply adds its own query
// to it, so first page, next page and money tab are told apart only by that query.
constexpr std::string_view Timeline = "/entities/online-robin/play_timeline";

// Wraps entries in one page of a reply. The entries are spliced in as raw JSON, so the caller puts
// the commas between them. Pages are numbered from 0 while the other number is a count: 0 of 2
// leaves a page to fetch, 1 of 2 is the last.
std::string Page(std::string_view logs, int page, int pages) {
    return Concat(R"({"logs": [)", logs, R"(], "current_page": )", page, R"(, "max_page": )", pages,
                  R"(, "page_size": 20})");
}

// Builds one entry as JSON text. The cast drops the time's fraction, so 1234.9 is written as 1234.
// The extra text lands right after the target's closing quote, so it has to begin with a comma and
// hold whole members.
std::string Log(int type, double at, std::string_view agent, std::string_view target, std::string_view extra = {}) {
    return Concat(R"({"Type": )", type, R"(, "At": )", static_cast<long long>(at), R"(, "AgentEntityId": ")", agent,
                  R"(", "TargetEntityId": ")", target, R"(")", extra, "}");
}

TimelineLogGroup* Screen() {
    return UIManager::FindScript<TimelineLogGroup>();
}

// Gives 0 both for a closed screen and for an open one without entries, so a check for 0 means
// something only after another wait has shown that the screen is there.
std::size_t Shown() {
    return Screen() ? Screen()->Container().List().Logs().size() : 0;
}

} // namespace

JOURNEY(online_timeline) {
    Online::OnlineWorld world(Online::Fixture::Named("timeline"));
    // The operators' hook is configuration; here it is the test world's own sink.
    MailSteps::LandWithStatusHook(player, world);

    player.Step("reading the own history from the character screen");
    // Read only after landing, from the server's predicted clock. Every entry below is dated back
    // from this one value, which keeps their order and ages fixed however long the journey runs.
    const double now = Connections::Frontend().GetPredictedServerTime();
    // Begins with a comma because it is handed to Log as its extra members. The line break inside
    // the raw string falls between two JSON members, where white space does not matter.
    const std::string campfire =
        R"(, "TargetArtifact": {"PrototypeId": "campfire", "EntityId": "fire-1", "RegionId": "1",
                                     "Tile": [12, 0, 34]})";
    // All three replies are laid out before the screen is opened, so that its first request
    // already finds its answer.
    world.SetWeb(Concat(Timeline, "?page=0&page_size=20"),
                 JsonValue::Parse(Page(Concat(Log(1, now - 7200, "online-robin", "", campfire), ",",
                                              Log(2, now - 3600, "online-mira", "", campfire), ",",
                                              Log(21, now - 600, "online-hana", "online-robin")),
                                       0, 2)));
    world.SetWeb(Concat(Timeline, "?page=1&page_size=20"),
                 JsonValue::Parse(Page(Log(19, now - 90000, "online-robin", ""), 1, 2)));
    // The amount travels as text in the parameters, and the same "250" is looked for in the line
    // that the money tab shows.
    world.SetWeb(Concat(Timeline, "?category=1&page=0&page_size=20"),
                 JsonValue::Parse(Page(Log(200, now - 30, "online-mira", "", R"(, "Params": ["250"])"), 0, 1)));
    if (player.IsMobile()) Road::ChooseFromMenu(player, "CategoryCharacter");
    Road::ChooseFromMenu(player, "Character");
    player.Click("CharacterInfoGroup/History");
    player.WaitUntil("three entries of the first page", [] { return Shown() == 3; });
    // The expected lines are composed with the blueprint's own name, so they follow the game's
    // data instead of a copy of the name here.
    const Building::Blueprint* fire = RecipeSystem::GetBlueprint("campfire");
    player.Expect(fire != nullptr, "the campfire's blueprint");
    player.WaitFor(
        Concat("TimelineLogGroup/Rows/'", L10N::T::_("{0}님이 {1:을} 수리했습니다.", "Mira", fire->Name), "'"));
    // Another player's name comes with markup: it shows as written.
    player.WaitFor(Concat("TimelineLogGroup/Rows/'", EscapeMarkup("[b]Hana[/b]"), "'"));
    player.Wait(0.5);
    player.Look("history");

    player.Step("dragging past the last line for the next page");
    const Node& rows = player.WaitFor("TimelineLogGroup/Rows/View");
    const Vector2 middle = Player::CenterOf(rows);
    player.Drag(middle, middle + Vector2(0, 240), 0.3);
    // Three entries and the one of page 1 make four: the next page is added to the list and does
    // not replace the first.
    player.WaitUntil("the second and last page", [] { return Shown() == 4; });
    player.Expect(!Screen()->Container().List().HasNextPage(), "no page after the last");

    player.Step("the money tab");
    player.Click(Concat("TimelineLogGroup/Tabs/'", L10N::T::_("재화"), "'"));
    // One entry, not five: changing the tab starts the list afresh.
    player.WaitUntil("the money page alone", [] { return Shown() == 1; });
    player.WaitFor(
        Concat("TimelineLogGroup/Rows/'", L10N::T::_("{0}님에게서 재화를 {1} 받았습니다.", "Mira", "250"), "'"));
    player.Look("money");

    player.Step("hearing of a new entry");
    // This entry comes as a pushed message, not as a web reply. The agent fills the first place of
    // the sentence and the target the second, hence Mira approving Robin.
    world.Push(Messages::TimelineLog{.Type = Shared::System::TimelineEvent::ClanMemberApproved,
                                     .At = now,
                                     .TargetEntityId = "online-robin",
                                     .AgentEntityId = "online-mira"});
    const std::string joined = L10N::T::_("{0}님이 {1}님의 가입을 승인했습니다.", "Mira", "Robin");
    player.WaitFor(Concat("Major/'", joined, "'"));
    player.Look("heard");
    player.Press(KeyCode::Escape);
    // Each screen has to be gone before the next Escape, as the second press is meant for the
    // character screen beneath.
    player.WaitUntilGone("TimelineLogGroup/Rows");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("CharacterInfoGroup/History");
    if (player.Find("MenuListGroup/Outside")) Road::CloseMenu(player);

    player.Step("a campfire's history from its ring");
    // The id in this address is the one given to the campfire pushed below; the two have to stay
    // the same for the ring to lead to this reply.
    world.SetWeb("/entities/fire-1/timeline?page=0&page_size=20",
                 JsonValue::Parse(Page(Concat(Log(1, now - 7200, "online-robin", "", campfire), ",",
                                              Log(2, now - 3600, "online-mira", "", campfire)),
                                       0, 1)));
    Artifact& built = StructureRing::PushBeside(player, world, "fire-1", 6030, "campfire", {1, 1});
    StructureRing::Choose(player, built, Interaction::GetTimeline, "campfire_history_ring", true);
    player.WaitUntil("the campfire's two entries", [] { return Shown() == 2; });
    player.WaitFor(
        Concat("TimelineLogGroup/Rows/'", L10N::T::_("{0}님이 {1:을} 수리했습니다.", "Mira", fire->Name), "'"));
    player.Wait(0.5);
    player.Look("campfire_history");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("TimelineLogGroup/Rows");

    player.Step("a history that the gateway refuses, then one that it never sends, says that it did not come");
    {
        // Not that there is none: the history is there, only not here.
        const std::string failed =
            Concat("TimelineLogGroup/", Player::Label("이력을 불러오지 못했습니다. 잠시 후 다시 시도해 주세요."));
        const std::string none = Concat("TimelineLogGroup/", Player::Label("아직 기록된 이력이 없습니다."));
        for (const bool refused : {true, false}) {
            // Takes the place of the two-entry reply at the same address. The refused case asks
            // for page 9 while the request carries page 0, so the condition is not met; the other
            // case is marked to stay unanswered.
            world.SetWeb("/entities/fire-1/timeline?page=0&page_size=20",
                         refused ? JsonValue::Parse(R"({"when": {"page": "9"}, "reply": {}})")
                                 : JsonValue(JsonValue::Object{{"unanswered", true}}));
            StructureRing::Choose(player, built, Interaction::GetTimeline, {}, true);
            // The unanswered request fails only when its whole time has run out, so the wait
            // covers that time and the usual patience on top.
            player.WaitFor(failed, Http::Answers::TotalSeconds + Player::Patience);
            player.Expect(!player.Find(none), "no word of an empty history");
            // The two entries seen earlier at this campfire must not linger under the failure
            // message.
            player.Expect(Shown() == 0, "no entries of the campfire's history");
            player.Wait(0.3);
            player.Look(refused ? "campfire_history_refused" : "campfire_history_unanswered");
            player.Press(KeyCode::Escape);
            // Closing the screen makes the next turn of the loop open it anew and ask again.
            player.WaitUntilGone("TimelineLogGroup/Rows");
        }
    }

    player.Step("a suggestion to the operators");
    Road::ChooseFromMenu(player, "Config");
    player.Click("ConfigGroup/Reports/Suggestion");
    player.WaitFor("SendReportPopup/Input/Field");
    // This looks once without waiting, so it counts only because the popup's field has already
    // appeared.
    player.Expect(!player.Find("SendReportPopup/Input/Top/Back"), "no way back to reasons for a suggestion");
    player.Click("SendReportPopup/Input/Field");
    // One constant serves both the typing and the post that the hook expects, so the two cannot
    // drift apart.
    constexpr const char* Suggestion = "A bigger bag for fishing days, please.";
    player.Type(Suggestion);
    // The hook takes the suggestion as the player wrote it, under the suggestions' title.
    MailSteps::GrantStatusPost(world, Suggestion, "건의/신고하기");
    player.Look("suggestion");
    player.Click("SendReportPopup/Buttons/Send");
    // Thanked only once the hook has taken the suggestion.
    player.WaitFor(Concat("'", L10N::T::_("제보해 주셔서 감사합니다."), "'"));
    player.WaitUntilGone("SendReportPopup/Buttons");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("ConfigGroup/Tabs");
    if (player.Find("MenuListGroup/Outside")) Road::CloseMenu(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
