// The PvP island: the result after a death by a crossbow, and the survivor counter in its alert look.
#include "Samples.h"

#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "net/Connections.h"
#include "net/messages/progression/WarpRush.h"
#include "net/messages/session/Options.h"
#include "ui/screens/pvp/PvpIslandGroup.h"
#include "ui/screens/pvp/PvpIslandGuidePopup.h"
#include "ui/screens/pvp/PvpIslandResultGroup.h"

namespace Tarvish::Gallery {

namespace {

void Result(Node& screen) {
    Yaml::Util::Loader::Load();
    Connections::Frontend().Handle(Messages::S02PVPDead{.VictimName = "Robin",
                                                        .VictimRank = 3,
                                                        .VictimKillCount = 2,
                                                        .VictimSurvivedTime = 312,
                                                        .KillerName = "Wren",
                                                        .WeaponTags = std::vector<std::string>{"crossbow"}});
    // The result follows 6 seconds after the death: it is shown at once.
    screen.Get<PvpIslandResultGroup>()->ShowResult();
    Frame::Step(0.5);
}

void Survivors(Node& hud) {
    // Outside a PvP island the counter hides itself.
    hud.Find("Survivors")->SetActive(true);
    Connections::Frontend().Handle(
        Messages::S02PVPStart{.GameStartAt = Connections::Frontend().GetPredictedServerTime() + 95});
    Connections::Frontend().Handle(Messages::S02PVPStatus{.RemainSurvivorCount = 16});
    Connections::Frontend().Handle(Messages::S02PVPStatus{.RemainSurvivorCount = 3});
    Frame::Step(0.3);
}

/// In the queue, with a record of wins.
void Lobby(Node& screen) {
    auto& lobby = *screen.Get<PvpIslandGroup>();
    lobby.Close();
    lobby.Open();
    // It listens from its start, which waits for the frame.
    Frame::Step(0.1);
    // The service names how many a game takes.
    Connections::Frontend().Handle(Messages::IntegerOption{.Key = "season2.entree_limit", .Value = 30});
    Connections::Frontend().Handle(Messages::S02LobbyInfo{.WinRank = std::pair{12, 2.f},
                                                          .PlayRank = std::pair{140, 9.f},
                                                          .KillRank = std::pair{88, 17.f},
                                                          .AverageKillRank = std::pair{40, 1.9f}});
    Connections::Frontend().Handle(Messages::S02EntreeInfo{
        .QueueCount = 6, .DepartureAt = Connections::Frontend().GetPredictedServerTime() + 185});
    Frame::Step(0.3);
}

const bool registered =
    AddSample("ui/screens/pvp/PvpIslandGroup", Lobby) &&
    AddSample("ui/screens/pvp/PvpIslandResultGroup", Result,
              // The death also brought the result due a few seconds on: it comes now, and is
              // closed with the others rather than over a later picture.
              [](Node&) {
                  for (double waited = 0; waited <= PvpIslandResultGroup::ResultDelaySeconds; waited += 0.1)
                      Frame::Step(0.1);
              }) &&
    AddSample("ui/screens/pvp/PvpIslandHud", Survivors);

} // namespace

} // namespace Tarvish::Gallery
