// The warp rush: the lobby with the season's period and a ticket, and waiting in the queue.
#include "SampleGateway.h"
#include "SampleWorld.h"
#include "Samples.h"

#include <stdexcept>

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "app/assets/AssetBundleManager.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/explore/Region.h"
#include "logic/options/OptionSystem.h"
#include "logic/season/SeasonSystem.h"
#include "net/Connections.h"
#include "net/messages/items/Wallet.h"
#include "net/messages/progression/WarpAccelerator.h"
#include "net/messages/progression/WarpRush.h"
#include "net/messages/progression/WarpRushGame.h"
#include "net/messages/session/Options.h"
#include "net/messages/world/Seasons.h"
#include "ui/framework/popups/guides/CardNewsPopup.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/warpaccelerator/WarpAcceleratorEffects.h"
#include "ui/screens/warprush/WarpRushGroup.h"
#include "ui/screens/warprush/WarpRushInfoHud.h"
#include "ui/screens/warprush/WarpRushRanking.h"
#include "ui/screens/warprush/WarpRushRankingRewardPopup.h"
#include "ui/screens/warprush/WarpRushRewardListPopup.h"

namespace Tarvish::Gallery {

namespace {

// Feeds made-up messages to the frontend connection's Handle, as if a server had sent them, and
// then steps frames so that the warp rush's screens catch up with the state. The lobby's tabs
// share one path: GiveSeasonAndTickets loads the tables and sets the season, the vouchers and the
// stones, then Open brings up the tab. Times are seconds on the predicted server clock, and this
// is the length of a day in them.
constexpr double Day = 86400;
using Stone = Shared::Season2::ResourceType;

void GiveSeasonAndTickets(int tickets) {
    Yaml::Util::Loader::Load();
    const double now = Connections::Frontend().GetPredictedServerTime();
    // The season began 20 days ago and ends in 12 days and an hour, so the present lies inside it
    // whenever the gallery runs. The extra hour keeps the time left above 12 whole days while the
    // frames pass.
    Logic::SeasonSystem::Instance()->OnSeasons(
        {{.Id = "s02_warp_rush", .Since = now - 20 * Day, .Until = now + 12 * Day + 3600}});
    Connections::Frontend().Handle(Messages::WalletUpdated{
        .EntityId = GameManager::PlayerId, .Wallet = {.Vouchers = {{.VoucherId = "warp_rush", .Count = tickets}}}});
    // Only the totals are given here; Hud sends the same message with only the region's stones.
    Connections::Frontend().Handle(Messages::S02Resources{
        .Region = {}, .Total = OrderedMap<Stone, int>{{Stone::AlphaStone, 340}, {Stone::BravoStone, 1275}}});
}

// The group is closed first and the tab chosen before it opens, so that Open starts on the wanted
// tab even if the group was already open on another.
void Open(Node& screen, WarpRushGroup::Tab tab) {
    auto& group = *screen.Get<WarpRushGroup>();
    group.Close();
    group.SelectTab(static_cast<int>(tab));
    group.Open();
    Frame::Step(0.1);
}

void Lobby(Node& screen) {
    GiveSeasonAndTickets(2);
    Open(screen, WarpRushGroup::Tab::Lobby);
    Frame::Step(0.3);
}

void Queued(Node& screen) {
    GiveSeasonAndTickets(1);
    Open(screen, WarpRushGroup::Tab::Lobby);
    // The server tells how many make up an expedition; the count is shown against it.
    Connections::Frontend().Handle(Messages::IntegerOption{.Key = "season2.entree_limit", .Value = 30});
    // Seven wait against the limit of 30 set above, and the departure is 185 seconds ahead, that
    // is 3 minutes and 5 seconds.
    Connections::Frontend().Handle(Messages::S02EntreeInfo{
        .QueueCount = 7, .DepartureAt = Connections::Frontend().GetPredictedServerTime() + 185});
    Frame::Step(0.3);
}

/// Level 2 of the Alpha stones, with 7 of the 10 steps to the next box.
void Rewards(Node& screen) {
    GiveSeasonAndTickets(1);
    // The stones differ on purpose of the picture: Alpha's level 2 is one above its rewarded level
    // 1, while Bravo's level equals its rewarded level.
    Connections::Frontend().Handle(
        Messages::S02SupplyRewardStatus{.Status = {{Stone::AlphaStone, {.Level = 2, .Count = 7, .RewardedLevel = 1}},
                                                   {Stone::BravoStone, {.Level = 1, .Count = 3, .RewardedLevel = 1}}}});
    Open(screen, WarpRushGroup::Tab::Reward);
    Frame::Step(0.3);
}

/// The finished league, with the player's place pinned below the top rows and its reward to claim.
void Ranking(Node& screen) {
    GiveSeasonAndTickets(1);
    // Must exist before the tab opens and stay until the last Await, as the ranking's answers come
    // from the sample gateway.
    SamplePlayers players;
    // The pinned row is the player's own, by name, as the game has it once the player has landed.
    BeLocalPlayer(GameManager::PlayerId).PlayerName = "Robin";
    // The option is switched on before the ranking tab is opened, here and in RankingCurrent.
    Connections::Frontend().Handle(
        Messages::BoolOption{.Key = std::string(OptionSystem::WarpRushRankingKey), .Value = true});
    Connections::Frontend().Handle(Messages::S02RewardedRanking{});
    Open(screen, WarpRushGroup::Tab::Ranking);
    SamplePlayers::Await();
    // The tabs are looked at only after the first Await. Choosing another league calls for a
    // second wait before the picture; with fewer than two tabs the first one stays.
    auto& ranking = Part<WarpRushRanking>(screen, "Ranking");
    // The second tab is the league that has finished.
    if (ranking.Tabs().size() > 1) ranking.SelectTab(1);
    SamplePlayers::Await();
}

void RankingCurrent(Node& screen) {
    GiveSeasonAndTickets(1);
    SamplePlayers players;
    Connections::Frontend().Handle(
        Messages::BoolOption{.Key = std::string(OptionSystem::WarpRushRankingKey), .Value = true});
    Open(screen, WarpRushGroup::Tab::Ranking);
    // Asks for the first tab by index, where Ranking moves on to the second.
    Part<WarpRushRanking>(screen, "Ranking").SelectTab(0);
    SamplePlayers::Await();
}

void RewardList(Node& node) {
    Yaml::Util::Loader::Load();
    auto& popup = *node.Get<WarpRushRewardListPopup>();
    popup.Set(Stone::AlphaStone);
    popup.Show();
    Frame::Step(0.3);
}

void RankingRewards(Node& node) {
    Yaml::Util::Loader::Load();
    auto& popup = *node.Get<WarpRushRankingRewardPopup>();
    // The leagues are worked out for the current server time, so the popup's content can depend on
    // when the gallery runs.
    popup.Set(WarpRushRanking::LeaguesAt(Connections::Frontend().GetPredictedServerTime()));
    popup.Show();
    Frame::Step(0.3);
}

/// Twelve stones of Alpha and five of Bravo on the island; 9 of 14 still standing.
void Hud(Node& hud) {
    Yaml::Util::Loader::Load();
    // The counters show themselves only on a warp-rush island.
    auto region = std::make_shared<Region>(Shared::Region::Role::Instance);
    region->TemplateId = "s02_rush";
    GameManager::Region = region;
    // Init comes after the region is set, because the counters look at the region to decide
    // whether to show, and before the messages that fill them.
    Part<WarpRushInfoHud>(hud, "Stones").Init();
    hud.Find("Survivors")->SetActive(true);
    // The survivors are the total less the retired: 14 - 5 = 9.
    Connections::Frontend().Handle(
        Messages::S02GameStatus{.StartedAt = 1, .PhaseNumber = 2, .TotalPlayerCount = 14, .RetiredPlayerCount = 5});
    Connections::Frontend().Handle(Messages::S02Resources{.Region = {{Stone::AlphaStone, 12}, {Stone::BravoStone, 5}}});
    Frame::Step(0.3);
}

// The screen is not touched directly: the final status and the finish message go through the
// connection, and the frame step lets the result come up.
void Result(Node& screen) {
    Yaml::Util::Loader::Load();
    // 14 players less 11 retired leaves 3, which agrees with the rank of 3 sent next.
    Connections::Frontend().Handle(
        Messages::S02GameStatus{.StartedAt = 1, .PhaseNumber = 4, .TotalPlayerCount = 14, .RetiredPlayerCount = 11});
    Connections::Frontend().Handle(Messages::S02GameFinished{.Rank = 3, .Scores = {420, 188, 0}});
    Frame::Step(0.5);
}

// Builds the one accelerator that the three samples below share: they differ in its status and
// times, while phase 3, wave 2 of 5 and the 7 animals stay the same. The player is listed as a
// participant.
Messages::WarpAcceleratorInfo Accelerator(Shared::Accelerator::AcceleratorStatus status, double since, double until) {
    return {.EntityId = "accelerator",
            .Warpaccelerator = {.Status = status,
                                .StatusSince = since,
                                .StatusUntil = until,
                                .CurrentPhase = 3,
                                .CurrentWave = 2,
                                .CurrentMaxWave = 5,
                                .RemainAnimals = 7,
                                .Participants = std::vector<std::string>{GameManager::PlayerId}}};
}

/// The third phase with 44 seconds left, in its second stretch; the second of five waves.
void AcceleratorPhase(Node& hud) {
    Yaml::Util::Loader::Load();
    const double now = Connections::Frontend().GetPredictedServerTime();
    // The phase lasts 136 + 44 = 180 seconds, of which about three quarters have passed.
    Connections::Frontend().Handle(Messages::WarpAcceleratorsInRegion{
        .Warpaccelerators =
            std::vector{Accelerator(Shared::Accelerator::AcceleratorStatus::Processing, now - 136, now + 44)}});
    Frame::Step(0.7);
}

void AcceleratorWait(Node& hud) {
    Yaml::Util::Loader::Load();
    const double now = Connections::Frontend().GetPredictedServerTime();
    // The break lasts 12 + 18 = 30 seconds, with 18 of them left when the message is handled.
    Connections::Frontend().Handle(Messages::WarpAcceleratorsInRegion{
        .Warpaccelerators =
            std::vector{Accelerator(Shared::Accelerator::AcceleratorStatus::Intermission, now - 12, now + 18)}});
    Frame::Step(0.7);
}

/// The banner of a phase that begins, as the alarm hub plays it.
void AcceleratorStart(Node& screen) {
    // The banner is played directly on the alarm group's effects, with no message through the
    // connection, and both times are left at zero.
    screen.Get<AlarmGroup>()->WarpAcceleratorEffects().Play(
        WarpAcceleratorEffects::Kind::Start,
        Accelerator(Shared::Accelerator::AcceleratorStatus::Processing, 0, 0).Warpaccelerator);
    Frame::Step(0.6);
}

/// The lobby's help: the first of its cards.
void Help(Node& node) {
    AssetBundleManager::Instance()->Initialize();
    auto& popup = *node.Get<CardNewsPopup>();
    // Throwing keeps a missing set of cards from passing as a picture of an empty popup.
    if (!popup.Load("warp_rush_help")) throw std::runtime_error("The warp rush's help cards are missing");
    popup.Show();
    for (int frame = 0; frame < 10; ++frame) Frame::Step(0.1);
}

// The chain stops at the first call that returns false, leaving the later samples out. Samples of
// the same template need different variant words, since the variant goes into the picture's file
// name.
const bool registered = AddSample("ui/screens/warprush/WarpRushHud", Hud) &&
                        AddSample("Popup/CardNewsPopup", Help, "warp_rush") &&
                        AddSample("ui/screens/warpaccelerator/WarpAcceleratorHud", AcceleratorPhase) &&
                        AddSample("ui/screens/warpaccelerator/WarpAcceleratorHud", AcceleratorWait, "wait") &&
                        AddSample("ui/screens/alarms/AlarmGroup", AcceleratorStart, "accelerator") &&
                        AddEntrySample("ui/screens/warprush/WarpRushResultGroup", Result) &&
                        AddSample("ui/screens/warprush/WarpRushGroup", Lobby) &&
                        AddSample("ui/screens/warprush/WarpRushGroup", Queued, "queued") &&
                        AddSample("ui/screens/warprush/WarpRushGroup", Rewards, "rewards") &&
                        AddSample("ui/screens/warprush/WarpRushGroup", Ranking, "ranking") &&
                        AddSample("ui/screens/warprush/WarpRushGroup", RankingCurrent, "league") &&
                        AddSample("Popup/WarpRushRewardListPopup", RewardList) &&
                        AddSample("Popup/WarpRushRankingRewardPopup", RankingRewards);

} // namespace

} // namespace Tarvish::Gallery
