// The sailing screen's chart, its far end in shadow, its archipelago pages and the route tooltip, as the online test
// world's sailing fixture answers them: a hook on the game server's connection answers each request from the fixture's
// replies.
#include "Samples.h"

#include "actors/player/PlayerInfo.h"

#include "app/GameManager.h"
#include "core/json/Json.h"
#include "data/islands/RegionTemplates.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "engine/scene/Frame.h"
#include "logic/explore/ExploreSystem.h"
#include "logic/explore/Region.h"
#include "net/Connections.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/map/Archipelago.h"
#include "net/messages/map/Regions.h"
#include "net/messages/progression/Statistics.h"
#include "net/wire/AnyOf.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/InfoTooltip.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/archipelago/ArchipelagoDiscoveryInfos.h"
#include "ui/screens/archipelago/DiscoveryInfo.h"
#include "ui/screens/map/SharedRoutesInfo.h"
#include "ui/screens/map/estate/EstateGroup.h"
#include "ui/screens/map/sailing/ExploreGroup.h"
#include "ui/screens/map/sailing/RecentlyVisit.h"
#include "ui/screens/map/sailing/RecommendRegionPage.h"
#include "ui/screens/map/sailing/RoutesViewer.h"
#include "ui/screens/map/sailing/UnstableRoutesViewer.h"
#include "ui/screens/map/sailing/WorldRoutesViewer.h"
#include "ui/toolkit/scrolling/UIScrollView.h"

#include <fstream>
#include <tuple>

namespace Tarvish::Gallery {

namespace {

/// Whether every member of `wanted` has the same value in `actual`.
bool Holds(const JsonValue& actual, const JsonValue& wanted) {
    // Anything but an object is compared whole, so an array has to match in full. Objects are
    // compared member by member, and further members of the actual one are ignored: {"a": {"b":
    // 1}} holds in {"a": {"b": 1, "c": 2}}, but not in {"a": {"c": 2}}.
    if (!wanted.IsObject()) return actual == wanted;
    if (!actual.IsObject()) return false;
    for (const auto& [name, value] : wanted.Members()) {
        const auto found =
            std::ranges::find_if(actual.Members(), [&](const auto& member) { return member.first == name; });
        // A missing member fails the match just as a different value does, and the recursion
        // applies the same rule to nested objects.
        if (found == actual.Members().end() || !Holds(found->second, value)) return false;
    }
    return true;
}

// The JSON is an object whose first member names the record type and holds its fields, so it must
// not be empty. Null fields leave the record as its type creates it. An unknown name throws, which
// shows a mistake in the fixture at once.
Messages::AnyRecord MakeRecord(const JsonValue& json) {
    const auto& [name, fields] = json.Members().front();
    const Messages::RecordType* type = Messages::FindRecord(name);
    if (!type) throw std::invalid_argument(Concat("the sailing fixture answers with an unknown record ", name));
    // The record's type is only known at run time, so the pointer is untyped and the type travels
    // beside it in the result.
    std::shared_ptr<void> record = type->Create();
    if (!fields.IsNull()) Json::ReadInto(*type, record.get(), fields);
    return {*type, std::move(record)};
}

/// Answers what the sailing screen asks as the fixture does; whatever it does not know goes unanswered.
class FixtureAnswers final : public Network::IConnectionHook {
public:
    FixtureAnswers() {
        const auto file =
            Content::Root().parent_path().parent_path() / "tests" / "journeys" / "online" / "sailing.json";
        std::ifstream stream(file);
        _fixture = JsonValue::Parse(std::string(std::istreambuf_iterator(stream), {}));
    }

    // Returning true takes the message over; returning false declines it. Replies are tried in the
    // fixture's order and the first match wins, so a reply with a narrow condition must stand
    // before a general one for the same record.
    bool HookSendingMessage(Network::Connection& connection, uint32_t sequence, Messages::RecordView msg, bool,
                            uint32_t) override {
        const JsonValue fields = Json::ToValue(msg.Type(), msg.Data());
        for (const JsonValue& reply : _fixture["replies"].Elements()) {
            if (reply["to"].GetString() != msg.Type().RecordName) continue;
            // A null "when" accepts any request of that type; otherwise the request's own fields
            // must hold the wanted ones.
            if (!reply["when"].IsNull() && !Holds(fields, reply["when"])) continue;
            // A matching travel request is taken over but gets no reply, so no answer to it
            // arrives.
            if (reply["to"].GetString() == "TravelByRegion") return true;
            // The reply carries the request's sequence number, which ties it to the question it
            // answers.
            connection.PushPacket(MakeRecord(reply["reply"]).View(), sequence);
            return true;
        }
        return false;
    }

private:
    JsonValue _fixture;
};

// Both statics are initialised on the first call only, so the fixture is read once and the hook
// added once, however many samples call this. The hook then stays in place for the samples that
// follow.
FixtureAnswers& Answers() {
    static FixtureAnswers answers;
    static const bool installed = (Connections::Frontend().AddHook(&answers), true);
    (void)installed;
    return answers;
}

// Each round processes the connection before stepping the frame, so a request sent during one step
// can have its reply handled in the next round. Thirty rounds make three seconds of screen time.
void Settle(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Connections::Frontend().Process();
        Frame::Step(0.1);
    }
}

// The hook must be in place before the screen opens, or the requests made on opening would miss
// their answers. The player's level and pioneer grade are handed over first as well.
void OpenAtHarbour(ExploreGroup& sailing) {
    Yaml::Util::Loader::Load();
    Answers();
    Connections::Frontend().Handle(Messages::Statistics{.Level = 12});
    Connections::Frontend().Handle(Messages::PioneerGradeInfo{.Grade = 1, .CurrentAccessLevel = 1});
    sailing.Open("harbour", {60, 60}, ExploreGroup::RouteType::Normal);
    Settle(30);
}

void ShowChart(Node& screen) {
    OpenAtHarbour(*screen.Get<ExploreGroup>());
}

// The chart's far end, the sea the player cannot sail yet, in shadow under its clouds.
void ShowFarSea(Node& screen) {
    auto& sailing = *screen.Get<ExploreGroup>();
    OpenAtHarbour(sailing);
    auto& chart = sailing.Viewer().World().ScrollView();
    // The contents' length is read after the chart has opened and settled, and moving by it leads
    // to the far end.
    chart.MoveTo(chart.ContentsLength(), true, true);
    Settle(10);
}

void ShowArchipelago(Node& screen) {
    auto& sailing = *screen.Get<ExploreGroup>();
    OpenAtHarbour(sailing);
    sailing.SelectUnstableArea(*Yaml::RegionTemplateDict::Get("ri20tr_1"));
    Settle(20);
}

/// The area's harder archipelago, still locked: the conditions to meet stand over its page.
void ShowLockedArchipelago(Node& screen) {
    ShowArchipelago(screen);
    // The pages are those of the area ShowArchipelago has just selected and settled, so this move
    // has to come after it.
    Part<UnstableRoutesViewer>(screen, "Unstable").Pages().MoveToNode(1, true, true);
    Settle(20);
}

/// The chart as the party leader shares it, with the leader's note over it.
void ShowSharedChart(Node& screen) {
    OpenAtHarbour(*screen.Get<ExploreGroup>());
    auto leader = std::make_shared<PlayerInfo>();
    leader->Valid = true;
    leader->EntityId = "mira";
    leader->Name = "Mira";
    Part<SharedRoutesInfo>(screen, "Shared").Set(leader);
    Settle(2);
}

/// The pioneering missions of the archipelago the player is in: the first island done, the second under way.
void ShowArchipelagoMissions(Node& screen) {
    ShowArchipelago(screen);
    std::vector<Messages::ArchipelagoRegionInfo> islands;
    for (const auto& [id, name, progress] :
         {std::tuple("home1", "Driftwood Cove", 100), std::tuple("home2", "Reed Isle", 40),
          std::tuple("home3", "Far Skerry", 0)}) {
        // Each island is made known to the explore system under the same id its progress entry
        // uses, before the missions are set. The progress values 100, 40 and 0 give one finished,
        // one under way and one untouched.
        ExploreSystem::Instance()->AddRegion(std::make_shared<const Region>(
            Messages::Region{.Id = id, .TemplateId = "ri10de_1", .Role = Shared::Region::Role::Risky, .Name = name}));
        islands.push_back({.Id = id, .Progess = progress});
    }
    Part<ArchipelagoDiscoveryInfos>(screen, "Discoveries").Missions().Set(&islands);
    Settle(4);
    // The card comes last in the panel's list.
    Part<UIScrollView>(*screen.FindDescendant("Discoveries"), "View").SetDragAmount(0, 1, true);
    Settle(10);
}

// The visits are recorded after the chart has opened, then the list is unfolded to show them.
void ShowRecentlyVisited(Node& screen) {
    auto& sailing = *screen.Get<ExploreGroup>();
    OpenAtHarbour(sailing);
    for (const char* visited : {"ri10de_1", "ri30vo_1", "ri20tr_1"})
        ExploreSystem::Instance()->AddRecentlyVisit(*Yaml::RegionTemplateDict::Get(visited));
    sailing.Viewer().World().Recent().SetFolded(false);
    Settle(6);
}

/// As on a town island, where the estate screen offers it.
void ShowRecommendedRegions(Node& page) {
    Yaml::Util::Loader::Load();
    Answers();
    const auto before = GameManager::Region;
    GameManager::Region = std::make_shared<const Region>(
        Messages::Region{.Id = "port1", .TemplateId = "ur40gr_1", .Role = Shared::Region::Role::Urban});
    page.Get<RecommendRegionPage>()->Show(true);
    Settle(20);
    // The region is global state, so the earlier one is put back for later samples, but only after
    // the frames in which the page asks and is answered.
    GameManager::Region = before;
}

/// The estate screen with the recommended regions in place of a tab's page.
void ShowEstateRecommendations(Node& screen) {
    Yaml::Util::Loader::Load();
    Answers();
    const auto before = GameManager::Region;
    GameManager::Region = std::make_shared<const Region>(
        Messages::Region{.Id = "port1", .TemplateId = "ur40gr_1", .Role = Shared::Region::Role::Urban});
    auto& estates = *screen.Get<EstateGroup>();
    // The screen may still be open from an earlier picture; it is opened only when it is not.
    if (!estates.IsOpened()) estates.Open(EstateGroup::Menu::Urban);
    Settle(2);
    estates.ShowRecommendedRegionPage();
    Settle(20);
    GameManager::Region = before;
}

// The tooltip's own node is not used: the sailing screen raises the tooltip, so it is looked up
// and opened first. Without that screen the sample does nothing.
void ShowRoute(Node&) {
    auto* sailing = UIManager::FindScript<ExploreGroup>();
    if (!sailing) return;
    OpenAtHarbour(*sailing);
    sailing->ShowRouteInfoTooltip({.RegionId = "trop1", .Price = Money{80, Shared::Economy::Currency::TStone}}, "");
    Settle(10);
}

void ShowUnknownRoute(Node&) {
    auto* sailing = UIManager::FindScript<ExploreGroup>();
    if (!sailing) return;
    OpenAtHarbour(*sailing);
    sailing->ShowUnknownUrbanInfoTooltip();
    Settle(6);
}

// Variants of one template are told apart by their last argument. The closing entries give the
// reason why a template may stay blank when shown by itself.
const bool registered =
    AddEntrySample("ui/screens/map/sailing/ExploreGroup", ShowChart) &&
    AddEntrySample("ui/screens/map/sailing/ExploreGroup", ShowFarSea, "far_sea") &&
    AddEntrySample("ui/screens/map/sailing/ExploreGroup", ShowArchipelago, "archipelago") &&
    AddEntrySample("ui/screens/map/sailing/ExploreGroup", ShowLockedArchipelago, "archipelago_locked") &&
    AddEntrySample("ui/screens/map/sailing/ExploreGroup", ShowArchipelagoMissions, "archipelago_missions") &&
    AddEntrySample("ui/screens/map/sailing/ExploreGroup", ShowRecentlyVisited, "recent") &&
    AddEntrySample("ui/screens/map/sailing/ExploreGroup", ShowSharedChart, "shared") &&
    AddSample("ui/map/sailing/recommend_region_page", ShowRecommendedRegions) &&
    AddEntrySample("ui/screens/map/estate/EstateGroup", ShowEstateRecommendations, "recommended") &&
    AddSample("Popup/InfoTooltip", ShowRoute, "route") &&
    AddSample("Popup/InfoTooltip", ShowUnknownRoute, "unknown_route") &&
    AllowBlank("ui/map/sailing/area_node", "a sea area shows its look once the chart sets it") &&
    AllowBlank("ui/map/sailing/region_node", "an island shows its look once the chart sets it") &&
    AllowBlank("ui/map/sailing/unstable_region_node", "an island shows its look once its archipelago sets it");

} // namespace

} // namespace Tarvish::Gallery
