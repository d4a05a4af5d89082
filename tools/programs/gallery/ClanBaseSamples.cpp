// The tribe's base page on the estate screen: a base at war with the warp cooling down, one in peace, one lost, none.
#include "SampleWorld.h"
#include "Samples.h"

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/explore/Region.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/progression/Research.h"
#include "ui/screens/map/estate/EstateGroup.h"

namespace Tarvish::Gallery {

namespace {

// Times here are in seconds, so every offset from the server's now is a product of this or of
// plain seconds, as in 25 * 60 for twenty-five minutes.
constexpr double Hour = 3600;

/// The base's licences, and the tribe's researches, as the online service answers them.
class BaseServer final : private Network::IConnectionHook {
public:
    // Empty until the caller fills it. Left untouched, it answers that the tribe has no base.
    Messages::EstateLicenses Licenses;
    Messages::ClanResearchList Researches;

    // The hook lasts as long as the object, so a server on the stack answers only within its
    // scope.
    BaseServer() { Connections::Frontend().AddHook(this); }
    ~BaseServer() { Connections::Frontend().RemoveHook(this); }
    // A copy would not be registered itself, yet its destructor would still ask for a removal.
    BaseServer(const BaseServer&) = delete;

private:
    // Each answer goes out under the sequence number of its request, which ties the two together.
    // The result is true for every message, including those that get no answer.
    bool HookSendingMessage(Network::Connection& connection, uint32_t sequence, Messages::RecordView msg, bool,
                            uint32_t) override {
        if (msg.As<Messages::GetEstateLicenses>()) connection.PushPacket(Licenses, sequence);
        if (msg.As<Messages::GetClanResearch>()) connection.PushPacket(Researches, sequence);
        return true;
    }
};

// Builds a base held for six days; war only shifts the start of the battle cycle.
Messages::ClanCargoWarphole Base(double now, bool war) {
    Messages::RegionTile place{.Region = {.Id = "gallery-base-island",
                                          .TemplateId = "pe10tr_2",
                                          .Role = Shared::Region::Role::Risky,
                                          .Name = "Cinder Reach"},
                               .Tile = {318, 144}};
    // The cycle lasts 24 hours, the first 16 protected. Begun 20 hours ago, its protection ended 4
    // hours ago and 4 hours remain: war. Begun 4 hours ago, it has 12 protected hours left: peace.
    const double since = war ? now - 20 * Hour : now - 4 * Hour;
    return {.Location = place,
            .OccupiedAt = now - 6 * 24 * Hour,
            .MaxDefensedDays = 5,
            .BattleInfo = Messages::ClanBattle{.Cycle = 6,
                                               .CycleSince = since,
                                               .CycleUntil = since + 24 * Hour,
                                               .CycleProtectionUntil = since + 16 * Hour,
                                               .TunerCount = 2,
                                               .TunerStrength = 0.72f},
            .RewardInfo = {.TaxRate = 0.1f, .TotalTax = 18400}};
}

// Kind 0 is war, 1 peace, 2 a lost base; any other value leaves the licences empty and so shows
// none.
void ShowBase(Node& screen, int kind) {
    // The tables come before the local player, whose context actions read them.
    Yaml::Util::Loader::Load();
    GameManager::ClusterMode = ClusterMode::Online;
    GameManager::Region = std::make_shared<Region>(Shared::Region::Role::Urban);
    if (GameManager::PlayerId.empty()) GameManager::PlayerId = "sample_me";
    BeLocalPlayer("sample_me");
    PlayerBehavior::LocalPlayer()->Clan = {
        .EntityId = "sample_me", .ClanId = "c1", .ClanName = "Tidewatchers", .RoleId = 0};
    const double now = Connections::Frontend().GetPredictedServerTime();
    // Must be filled before the page opens and stay alive through the frames below, as it answers
    // what is asked meanwhile.
    BaseServer server;
    server.Researches.ResearchList = {
        {.ResearchId = "clan_tailwind", .Until = now + 1800, .CooltimeUntil = now + 7200}};
    if (kind == 0 || kind == 1) {
        server.Licenses.ClanCargoWarphole = Base(now, kind == 0);
        server.Licenses.ClanCargoWarpholeVisitAvailableAt = now + 25 * 60;
    } else if (kind == 2) {
        // An end in the past marks the base as lost: taken 216 hours ago and lost 26 hours ago, it
        // was held for 190. Only the place is borrowed from Base, so no battle or reward comes
        // along.
        server.Licenses.ClanCargoWarphole = Messages::ClanCargoWarphole{.Location = Base(now, false).Location,
                                                                        .OccupiedAt = now - 9 * 24 * Hour,
                                                                        .OccupiedUntil = now - 26 * Hour,
                                                                        .MaxDefensedDays = 8};
    }
    auto& estates = *screen.Get<EstateGroup>();
    // An earlier variant may have left the screen open; closing it makes the page open afresh on
    // the new answers.
    if (estates.IsOpened()) estates.Close();
    estates.Open(EstateGroup::Menu::Base);
    for (int frame = 0; frame < 12; ++frame) Frame::Step(0.05);
}

const bool registered =
    AddEntrySample(
        "ui/screens/map/estate/EstateGroup", [](Node& s) { ShowBase(s, 0); }, "base_war") &&
    AddEntrySample(
        "ui/screens/map/estate/EstateGroup", [](Node& s) { ShowBase(s, 1); }, "base_peace") &&
    AddEntrySample(
        "ui/screens/map/estate/EstateGroup", [](Node& s) { ShowBase(s, 2); }, "base_lost") &&
    AddEntrySample("ui/screens/map/estate/EstateGroup", [](Node& s) { ShowBase(s, 3); }, "base_none");

} // namespace

} // namespace Tarvish::Gallery
