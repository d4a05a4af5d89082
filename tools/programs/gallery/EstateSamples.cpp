// The estate screen on each of its pages, the estate grid's bar, and the owner's banner, with a stand-in server that
// answers the estate requests.
#include "Samples.h"

#include "logic/social/SocialSystem.h"

#include "SampleGateway.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/estates/EstateSystem.h"
#include "logic/explore/Region.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/social/SocialSystem.h"
#include "net/Connections.h"
#include "net/messages/map/Regions.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/estate/EstateGridGroup.h"
#include "ui/screens/map/estate/EstateGroup.h"
#include "ui/screens/map/estate/EstateOwnerWidget.h"
#include "ui/screens/map/sailing/PioneerGradeManageGroup.h"
#include "ui/screens/map/sailing/PioneerGradePopups.h"

namespace Tarvish::Gallery {
namespace {

using OwnerType = Shared::Estate::OwnerType;
using Menu = EstateGroup::Menu;
// In seconds, the unit of the server times it is added to and taken from.
constexpr double Day = 86'400;

// Makes a licence whose times are all counted from the predicted server time, so the remaining
// days look the same whenever the gallery runs. The deposit runs out in 12 days and 5 hours,
// 1,054,800 seconds, before the licence expires on day 15. Callers that need another owner or type
// change those fields on the result.
Messages::EstateLicense Town(int size) {
    const double now = Connections::Frontend().GetPredictedServerTime();
    return {.EstateId = "gallery-town",
            .Type = OwnerType::Player,
            .OwnerId = "sample_friday",
            .ActivatedAt = now - 40 * Day,
            .DepositRunsOutAt = now + 12 * Day + 5 * 3600,
            .ExpiresAt = now + 15 * Day,
            .Deposit = std::pair(26000, now - 2 * Day),
            .Size = size,
            .RegionId = "gallery-town-island",
            .Tile = {412, 230}};
}

/// Answers what the estate screens ask, as the online service would.
class EstateServer final : private Network::IConnectionHook {
public:
    // Sent as it stands when a request comes in, so fill it before opening a screen. Left alone,
    // it answers with default licences, which is how the pages without an estate are made.
    Messages::EstateLicenses Licenses;

    // The hook is in place exactly as long as the object lives. Keep the server as a local that
    // outlasts the frames in which the screen asks and gets its answers.
    EstateServer() { Connections::Frontend().AddHook(this); }
    ~EstateServer() { Connections::Frontend().RemoveHook(this); }
    // The connection is given this object's address, so a copy would never be hooked in, yet its
    // destructor would still try to remove itself.
    EstateServer(const EstateServer&) = delete;

private:
    // Replies carry the sequence of the request, which ties each answer to its question. Messages
    // of other types get no reply from here, and the result is true whatever was sent.
    bool HookSendingMessage(Network::Connection& connection, uint32_t sequence, Messages::RecordView msg, bool,
                            uint32_t) override {
        if (msg.As<Messages::GetEstateLicenses>()) connection.PushPacket(Licenses, sequence);
        if (msg.As<Messages::GetPersonalRegionInfo>()) connection.PushPacket(Messages::PersonalRegionInfo{}, sequence);
        // The same island comes back whichever region was asked for; its id is the RegionId that
        // Town writes into the licences.
        if (msg.As<Messages::GetRegion>())
            connection.PushPacket(Messages::Region{.Id = "gallery-town-island",
                                                   .TemplateId = "pe10gr_1",
                                                   .Role = Shared::Region::Role::Urban,
                                                   .Name = "Saltmarsh Harbour"},
                                  sequence);
        return true;
    }
};

// Steps 12 frames of 0.05, 0.6 seconds in all, so that answers and layout can take effect before
// the picture.
void Settle() {
    for (int frame = 0; frame < 12; ++frame) Frame::Step(0.05);
}

// Opens the estate screen on one page, with an urban estate if held is true and with empty
// licences if not. The region is set to an urban one for every page shown through here.
void ShowEstates(Node& screen, Menu menu, bool held) {
    Yaml::Util::Loader::Load();
    GameManager::Region = std::make_shared<Region>(Shared::Region::Role::Urban);
    // An id set by an earlier sample is kept. The fallback is the owner that Town names, so in
    // that case the estate is the player's own.
    if (GameManager::PlayerId.empty()) GameManager::PlayerId = "sample_friday";
    EstateServer server;
    if (held) {
        // A town of size 6 against a largest size of 8, so the estate is shown below its limit.
        server.Licenses.UrbanEstate = Town(6);
        server.Licenses.LargestUrbanEstateSize = 8;
    }
    auto& estates = *screen.Get<EstateGroup>();
    // A screen that is already open is closed first, so that Open starts anew with the chosen page
    // and asks this server.
    if (estates.IsOpened()) estates.Close();
    estates.Open(menu);
    Settle();
}

// One grade shared by the personal page, the pioneer popups and the station, so that they agree.
// It stands at 420 of 1500 points, and its maximum estate size of 16 is the one ShowPersonal gives
// as the largest.
Messages::PioneerGradeInfo Grade() {
    Messages::PioneerGradeInfo info{.EntityId = "sample_friday",
                                    .Grade = 3,
                                    .Point = 420,
                                    .PointNeeded = 1500,
                                    .CurrentMaximumEstateSize = 16,
                                    .CurrentAccessLevel = 30};
    info.DailyExchangedPoints[1.0f] = 250;
    info.DailyExchangedPoints[0.1f] = 12;
    return info;
}

// Like ShowEstates, but on a personal island and with an estate of size 9 out of 16. The grade is
// handed to the estate system before the screen opens.
void ShowPersonal(Node& screen) {
    EstateSystem::Instance()->OnPioneerGradeInfo(Grade());
    Yaml::Util::Loader::Load();
    GameManager::Region = std::make_shared<Region>(Shared::Region::Role::Personal);
    if (GameManager::PlayerId.empty()) GameManager::PlayerId = "sample_friday";
    EstateServer server;
    server.Licenses.PersonalEstate = Town(9);
    // Town fills in the type of an ordinary player's estate, so it is changed here for the
    // personal one.
    server.Licenses.PersonalEstate->Type = OwnerType::PersonalPlayer;
    server.Licenses.LargestPersonalEstateSize = 16;
    auto& estates = *screen.Get<EstateGroup>();
    if (estates.IsOpened()) estates.Close();
    estates.Open(Menu::Personal);
    Settle();
}

/// The personal estate's bookmarks: three islands of the sample players.
void ShowFavoriteIslands(Node& screen) {
    // The tables first: the sample gateway serves players, not tables.
    ShowPersonal(screen);
    // The estate server ended with ShowPersonal, so from here on this gateway is the one that
    // answers. It has to stay alive until Await has returned.
    const SamplePlayers players;
    // The bookmarks go in before the page is shown, since the page is built from them.
    SocialSystem::Instance()->SetSocial(
        Messages::Social{.FavoriteRegionOwners = {"sample_hana", "sample_turtle", "sample_mira"}});
    screen.Get<EstateGroup>()->ShowFavoriteIslandsPage();
    SamplePlayers::Await();
}

// Works for any popup type that sits on the node and has a Show without arguments. The grade is
// set first, so the popup finds it when it opens.
template <class Popup>
void ShowPioneerPopup(Node& node) {
    Yaml::Util::Loader::Load();
    EstateSystem::Instance()->OnPioneerGradeInfo(Grade());
    node.Get<Popup>()->Show();
    Settle();
}

/// The server names an item in the player's language, and the panel heads its details with that name.
std::shared_ptr<ItemData> Material(std::string id, std::string_view name, std::string prototype, float cost) {
    auto item = std::make_shared<ItemData>();
    Messages::Item record{.Id = std::move(id),
                          .Name = L10N::T::_(name),
                          .Prototype = std::move(prototype),
                          .Level = 10,
                          .Size = 1,
                          .Durability = Gauge::Constant(100, 0, 100)};
    record.PioneerCost = cost;
    record.Tradable = true;
    // Only an item with a cost counts as pioneering material. The plank at 40 and the rope at 25
    // get the tag, and the reed at 0 goes without it.
    if (cost > 0) record.Tags = {{"pioneering_material", 10}};
    item->Set(record);
    return item;
}

// Puts two usable materials and one without a cost in the bag, opens the station and selects the
// plank, so that its details are showing.
void ShowStation(Node& screen) {
    Yaml::Util::Loader::Load();
    EstateSystem::Instance()->OnPioneerGradeInfo(Grade());
    InventorySystem::Instance()->PlayerInventory().Items = {Material("gallery-plank", "판자", "plank", 40),
                                                            Material("gallery-rope", "밧줄", "rope", 25),
                                                            Material("gallery-reed", "갈대", "reed", 0)};
    auto& station = *screen.Get<PioneerGradeManageGroup>();
    station.Open(nullptr);
    Settle();
    // The id must be one of those put in the bag above, and the screen has had its 0.6 seconds to
    // settle before the selection.
    screen.FindDescendant("Grid")->Get<ItemList>()->SelectItem("gallery-plank", true, false);
    // Forty steps of 0.05 give the selection two seconds, longer than Settle allows.
    for (int frame = 0; frame < 40; ++frame) Frame::Step(0.05);
}

// Opens the grid's bar for a player's estate in an urban region; no server is set up, as the size
// is passed in directly.
void ShowGrid(Node& screen) {
    Yaml::Util::Loader::Load();
    GameManager::Region = std::make_shared<Region>(Shared::Region::Role::Urban);
    screen.Get<EstateGridGroup>()->Open(OwnerType::Player, 5);
    Settle();
}

// Shows the banner for a town owned by one of the sample players. The gateway is created before
// the banner asks about the owner, and Await runs while it is still alive.
void ShowOwnerBanner(Node& node) {
    Yaml::Util::Loader::Load();
    const SamplePlayers players;
    // Built with the same id that Town writes into the licence, so the estate and its licence
    // agree.
    auto estate = std::make_shared<Logic::Estate::EstateInfo>("gallery-town");
    estate->Set(Town(4));
    estate->AddUnit({100, 57});
    auto* banner = node.Get<PopupGroup>()->EstateOwnerWidget();
    banner->Show(estate);
    SamplePlayers::Await();
    Settle();
}

/// Walking into another tribe's territory: the tribe's name and emblem, in the colour of other tribes.
void ShowTribeBanner(Node& node) {
    Yaml::Util::Loader::Load();
    // The old mode is kept and put back at the end, so the samples after this one don't inherit
    // the online mode.
    const ClusterMode mode = std::exchange(GameManager::ClusterMode, ClusterMode::Online);
    const SamplePlayers players;
    auto license = Town(6);
    // Turns the town into a tribe's estate: type, owner and id are all replaced, and the new id is
    // the one the estate below is built with.
    license.Type = OwnerType::ClanEstate;
    license.OwnerId = "c3";
    license.EstateId = "gallery-tribe";
    auto estate = std::make_shared<Logic::Estate::EstateInfo>("gallery-tribe");
    estate->Set(license);
    estate->AddUnit({100, 57});
    node.Get<PopupGroup>()->EstateOwnerWidget()->Show(estate);
    SamplePlayers::Await();
    Settle();
    // Put back only after the answers have come and the frames have run, because the banner is
    // still being filled until then.
    GameManager::ClusterMode = mode;
}

// Registers by separate statements and not by a chain, so each sample is added whatever the call
// before it returned. The samples of one screen are told apart by their last argument: "personal"
// is the page without an estate, and "personal_estate" the one that ShowPersonal fills.
const bool registered = [] {
    AddEntrySample("ui/screens/map/estate/EstateGroup", [](Node& s) { ShowEstates(s, Menu::Urban, true); }, "town");
    AddEntrySample(
        "ui/screens/map/estate/EstateGroup", [](Node& s) { ShowEstates(s, Menu::Urban, false); }, "town_empty");
    AddEntrySample(
        "ui/screens/map/estate/EstateGroup", [](Node& s) { ShowEstates(s, Menu::Personal, false); }, "personal");
    AddEntrySample("ui/screens/map/estate/EstateGroup", [](Node& s) { ShowEstates(s, Menu::Clan, false); }, "clan");
    AddEntrySample("ui/screens/map/estate/EstateGroup", ShowPersonal, "personal_estate");
    AddEntrySample("ui/screens/map/estate/EstateGroup", ShowFavoriteIslands, "favorite_islands");
    AddEntrySample("ui/screens/map/estate/EstateGridGroup", ShowGrid, "declare");
    AddEntrySample("ui/screens/map/sailing/PioneerGradeManageGroup", ShowStation);
    AddSample("Popup/PioneerGradeRewardsPopup", ShowPioneerPopup<PioneerGradeRewardsPopup>);
    AddSample("Popup/PioneerPointPopup", ShowPioneerPopup<PioneerPointPopup>);
    AddSample("ui/screens/popups/PopupGroup", ShowOwnerBanner, "estate_owner");
    AddSample("ui/screens/popups/PopupGroup", ShowTribeBanner, "tribe_territory");
    return true;
}();

} // namespace
} // namespace Tarvish::Gallery
