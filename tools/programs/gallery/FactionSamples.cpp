// The faction screen: the faction cards, a faction's talks and one read, and its support offers, open and locked.
#include "SampleWorld.h"
#include "Samples.h"

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/social/Factions.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/factions/FactionSystem.h"
#include "net/Connections.h"
#include "net/messages/clan/Factions.h"
#include "net/messages/clan/SupportRequests.h"
#include "ui/screens/factions/FactionGroup.h"
#include "ui/screens/factions/FactionSupportRequestIndexList.h"

namespace Tarvish::Gallery {

namespace {

using Shared::Economy::Currency;
using Shared::Faction::FactionType;

// Takes the name untranslated and looks it up here, so callers pass the Korean source text and
// must not translate it first.
Messages::Item Goods(const std::string& prototype, const std::string& name) {
    return {.Id = "sample-" + prototype, .Name = L10N::T::_(name), .Prototype = prototype, .Level = 1, .Size = 1};
}

// An offer of the forum with the same rewards each time; callers change the faction, fee or
// required item afterwards. The remaining count comes before the maximum, the reverse of the
// fields below, and both are plain ints, so a swap would compile: the exchange passes 2, 3 for two
// left of three.
Messages::SupportRequest Offer(std::string id, std::string name, int level, int duration, int remain, int max) {
    return {.RequestId = std::move(id),
            .Name = L10N::T::_(name),
            .FactionType = FactionType::ChlorophylForum,
            .Level = level,
            .Rewards = {.Items = {{.Item = Goods("berry", "산딸기"), .Count = 6}}, .Moneys = {{120, Currency::TStone}}},
            .RandomRewards = {.Items = {{.Item = Goods("rope", "밧줄"), .Count = 2}}},
            .FriendshipPointReward = 15,
            .Duration = duration,
            .MaxCount = max,
            .RemainCount = remain};
}

/// Online, with the forum a friend of the second level, the union and the company met, the watch not yet.
void KnowFactions() {
    // Read again in the locale of the picture.
    Yaml::Util::Loader::Load();
    GameManager::ClusterMode = ClusterMode::Online;
    // This has to come before the name is set, since the next line goes through the local player's
    // pointer.
    BeLocalPlayer("sample_me");
    PlayerBehavior::LocalPlayer()->PlayerName = "Robin";
    auto& factions = *FactionSystem::Instance();
    // Level 2 is what the offers below are measured against: the forum has some of levels 1 and 2,
    // and one of level 3 for the locked picture.
    factions.OnFactions({._Factions = {{.Type = FactionType::ChlorophylForum, .Point = 160, .Level = 2},
                                       {.Type = FactionType::ChamberOfPioneer, .Point = 40, .Level = 1},
                                       {.Type = FactionType::TheFirm, .Point = 10, .Level = 1}}});
    const double now = Connections::Frontend().GetPredictedServerTime();
    // The exchange differs from the other offers by its zero duration and by the four logs it asks
    // for.
    Messages::SupportRequest exchange = Offer("seedlings", "묘목 교환", 1, 0, 2, 3);
    exchange.RequiredItem = std::pair{Goods("log", "통나무"), 4};
    Messages::SupportRequest firm = Offer("lamp_oil", "등불 기름", 1, 3600, 1, 1);
    firm.FactionType = FactionType::TheFirm;
    firm.Fee = {300, Currency::TStone};
    // One message carries the offers of both factions, told apart by their FactionType. The
    // exchange and the firm's offer are copied in here, so changes to them must be made above this
    // line.
    Messages::SupportRequests offers{.Requests = {exchange, Offer("seed_sack", "씨앗 자루", 1, 1800, 0, 0),
                                                  Offer("clay_pots", "점토 항아리", 2, 600, 1, 2),
                                                  Offer("saplings", "어린 나무", 3, 7200, 1, 1), firm},
                                     .EndAt = now + 5 * 3600,
                                     .FactionTypes = {FactionType::ChlorophylForum, FactionType::TheFirm},
                                     .Level = 1};
    // Only the firm gets a time of its own, 1500 seconds or 25 minutes ahead; the
    // "support_waiting" sample opens that faction's page. It must be set before the message is
    // handed over below.
    offers.Untils[FactionType::TheFirm] = now + 1500;
    factions.OnSupportRequests(offers);
}

// Passes 0.6 seconds in twelve short frames, so that what a screen does over several frames can
// take place before the picture or the next action.
void Settle() {
    for (int frame = 0; frame < 12; ++frame) Frame::Step(0.05);
}

void ShowSummary(Node& screen) {
    KnowFactions();
    screen.Get<UI::FactionGroup>()->Open();
    Settle();
}

// With read set, the page opens on the second talk, so the forum's data must hold at least two;
// otherwise a null pointer leaves no talk chosen. KnowFactions runs first because it reloads the
// data from which the talks are then taken.
void ShowTalks(Node& screen, bool read) {
    KnowFactions();
    const auto& talks = *Yaml::TalksYaml::Get(FactionType::ChlorophylForum);
    screen.Get<UI::FactionGroup>()->OpenTalksPage(FactionType::ChlorophylForum, read ? &talks[1] : nullptr);
    Settle();
}

// Level 0 keeps the level the page opens with. A level of 1 or more is raised on the index list,
// which is looked up only after the page has been opened and given its frames, and a second Settle
// lets the choice show.
void ShowSupport(Node& screen, FactionType type, int level = 0) {
    KnowFactions();
    screen.Get<UI::FactionGroup>()->OpenSupportRequestPage(type);
    Settle();
    if (level < 1) return;
    // As a tap on the level's number does.
    screen.GetInChildren<UI::FactionSupportRequestIndexList>()->LevelSelected.Raise(level);
    Settle();
}

// The calls are chained with &&, so they register in this order and one that returned false would
// keep those after it from being registered.
const bool registered =
    AddSample("ui/screens/factions/FactionGroup", ShowSummary, "summary") &&
    AddSample(
        "ui/screens/factions/FactionGroup", [](Node& screen) { ShowTalks(screen, false); }, "talks") &&
    AddSample(
        "ui/screens/factions/FactionGroup", [](Node& screen) { ShowTalks(screen, true); }, "talk") &&
    AddSample(
        "ui/screens/factions/FactionGroup", [](Node& screen) { ShowSupport(screen, FactionType::ChlorophylForum); },
        "support") &&
    AddSample(
        "ui/screens/factions/FactionGroup", [](Node& screen) { ShowSupport(screen, FactionType::TheFirm); },
        "support_waiting") &&
    AddSample(
        "ui/screens/factions/FactionGroup", [](Node& screen) { ShowSupport(screen, FactionType::ChlorophylForum, 3); },
        "support_locked");

} // namespace

} // namespace Tarvish::Gallery
