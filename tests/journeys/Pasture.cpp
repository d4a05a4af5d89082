// The pasture of a saved world: reins from the bag go out to graze, their animals turn up near the player and wander
// on their own, a touch takes one off the pasture, and the others are there again after a restart. A visiting game
// sees the host's pets, is offered no removal, and a removal it sends anyway changes nothing.
#include "actors/ai/GrazingPetAI.h"
#include "actors/ai/GrazingPetManager.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/pets/PetManager.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "app/GameManager.h"
#include "core/json/Json.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "engine/app/Application.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "offline/saves/WorldContext.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/LocalNetwork.h"
#include "support/client/journey/OtherGame.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/client/journey/Visiting.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/inventory/InventoryContainerBase.h"
#include "ui/screens/inventory/InventoryGroup.h"
#include "ui/screens/map/WorldMapGroup.h"
#include "ui/toolkit/events/EventCamera.h"
#include "world/terrain/Util.h"

#include <array>
#include <fstream>
#include <glm/geometric.hpp>

namespace Tarvish::Testing {
namespace {

namespace fs = std::filesystem;
using Interaction = InteractionData::Interaction;

const Road::Castaway Host{.Name = "Robin", .Island = 1};
const Road::Castaway Visitor{.Name = "Friday", .Island = 0};
constexpr double LongPatience = 240;
/// A ghost comes at most every few seconds, and less often the more there are.
constexpr double GrazingPatience = 180;
/// The land around a new place comes in on other threads, which a busy machine starves.
constexpr double CurtainPatience = 60;
constexpr const char* PastureKeptStep = "keeping the pasture as it was";
constexpr const char* GrazingStep = "waiting for a visitor to the pasture";

GrazingPetManager* Pasture() {
    return PetManager::HasInstance() ? PetManager::Instance()->Grazing() : nullptr;
}

std::vector<std::string> GrazedIds() {
    std::vector<std::string> ids;
    if (Pasture() && Pasture()->Pets()) {
        for (const auto& pet : *Pasture()->Pets()) ids.push_back(pet.EntityId);
    }
    return ids;
}

/// A ghost that has its body, or null.
GrazingPetAI* AnyGhost() {
    for (const std::string& id : GrazedIds()) {
        if (GrazingPetAI* ghost = Pasture()->GetGhost(id)) return ghost;
    }
    return nullptr;
}

float DistanceToPlayer(const Node& node) {
    const Vector3 offset = node.Position() - PlayerBehavior::LocalPlayer()->GetNode()->Position();
    return glm::length(Vector2(offset.x, offset.z));
}

/// How far from the player each grazing pet stood when it was first seen, looked at every frame: a pet wanders off at
/// once, and whatever else the journey waits for meanwhile takes longer on a busy machine.
class FirstSightings : public Owner {
public:
    FirstSightings() {
        Frame::On(Frame::Phase::Effects).Add(this, [this] {
            if (!Pasture() || !PlayerBehavior::LocalPlayer()) return;
            for (const std::string& id : GrazedIds()) {
                if (GrazingPetAI* ghost = Pasture()->GetGhost(id); ghost && !DistanceOf(*ghost))
                    _seen.emplace_back(Ref<GrazingPetAI>(ghost), DistanceToPlayer(*ghost->GetNode()));
            }
        });
    }

    std::optional<float> DistanceOf(const GrazingPetAI& ghost) const {
        for (const auto& [body, distance] : _seen) {
            if (body.Get() == &ghost) return distance;
        }
        return std::nullopt;
    }

private:
    std::vector<std::pair<Ref<GrazingPetAI>, float>> _seen;
};

/// Where a tap reaches it: clear of the joystick on the left and of the menus along the edges.
bool OnScreen(const Node& node) {
    const Vector3 at = MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(&node));
    return at.z > 0 && at.x > Screen::Width() * 0.4f && at.x < Screen::Width() * 0.85f &&
           at.y > Screen::Height() * 0.25f && at.y < Screen::Height() * 0.8f;
}

/// A saved world of the home waters with nothing on it yet.
void SaveEmptyWorld(const fs::path& data) {
    Offline::WorldContext world;
    world.PlayerSlot = 0;
    world.TerrainId = "pe10gr_1";
    const fs::path file = data / "offline" / "home" / Concat("0", Offline::WorldContext::Extension);
    fs::create_directories(file.parent_path());
    std::ofstream(file) << Json::Write(world);
}

ItemList& BagList() {
    return *Ref(Ref(UIManager::Inventory())->Container())->GetItemList();
}

const ItemData* InBag(std::string_view prototype) {
    for (const auto& item : InventorySystem::Instance()->PlayerItemList()) {
        if (item->PrototypeId == prototype) return item.get();
    }
    return nullptr;
}

/// Opens the bag by key or by the menu, chooses the reins and sends them out to graze with the use button.
void GrazeFromBag(Player& player, std::string_view reins) {
    Connections::Frontend().Send(Messages::Cheat{Concat("it ", reins, " 1")});
    player.WaitUntil(Concat(reins, " in the bag"), [&] { return InBag(reins) != nullptr; });
    const std::string id = InBag(reins)->Id;
    if (player.IsMobile())
        Road::ChooseFromMenu(player, "Inventory");
    else
        player.Press(KeyCode::I);
    player.WaitFor("InventoryGroup/Content/Bag/Grid");
    player.WaitUntil("the reins' icon", [&] { return BagList().FindIcon(id) != nullptr; });
    player.ClickAt(Player::CenterOf(*BagList().FindIcon(id)->GetNode()));
    player.WaitFor("InventoryGroup/Content/Info/Buttons/Use");
    player.Look(Concat("graze_", reins));
    player.Click("InventoryGroup/Content/Info/Buttons/Use");
    player.WaitUntil(Concat(reins, " on the pasture"),
                     [&] { return InBag(reins) == nullptr && std::ranges::count(GrazedIds(), id) == 1; });
    const auto grazed = std::ranges::find(*Pasture()->Pets(), id, &Messages::Pet::EntityId);
    const std::string said = L10N::T::_("{0:을} 목초지에 방목했습니다.", std::string(grazed->Name));
    player.WaitUntil(Concat("the word that ", reins, " grazes"),
                     [&] { return Strings::Contains(player.Read(), said); });
    // The last pair of reins out leaves the bag empty, and the grid says so.
    if (InventorySystem::Instance()->PlayerItemList().empty()) {
        const std::string empty = L10N::T::_("가방이 비어 있습니다.");
        player.WaitUntil("the word that the bag is empty",
                         [&] { return Strings::Contains(player.Read("InventoryGroup/Content/Bag/Grid"), empty); });
    }
    player.Look(Concat("grazed_", reins));
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("InventoryGroup/Content/Bag/Grid");
    Road::CloseMenu(player);
}

InteractionMenuListWidgetBase& RingShown() {
    return *UIManager::FindScript<InteractionGroup>()->InteractionMenu();
}

std::vector<Interaction> RingEntries() {
    std::vector<Interaction> codes;
    for (const auto& menu : RingShown().Menus) {
        if (menu && menu->Valid && menu->GetNode()->IsActive()) codes.push_back(menu->Data.Action);
    }
    return codes;
}

/// Whether the condition holds within the seconds.
bool Within(Player& player, double seconds, const std::function<bool()>& condition) {
    for (double waited = 0; waited < seconds; waited += 0.1) {
        if (condition()) return true;
        player.Wait(0.1);
    }
    return condition();
}

/// Goes up to a grazing pet, which stands further off than the screen reaches, onto dry ground beside it, and
/// touches it; the ring then shows its menu. A pet that wanders off meanwhile is followed again.
GrazingPetAI& TouchGhost(Player& player) {
    // A pet roams while it is aimed at, and on a busy machine a tap may come a frame too late: try a good few.
    for (int attempt = 0; attempt < 12; ++attempt) {
        player.WaitUntil("a grazing pet", [] { return AnyGhost() != nullptr; }, GrazingPatience);
        Ref<GrazingPetAI> ghost(AnyGhost());
        const Point2 at = Point2(Terrain::Util::ClientPositionToTilePosition(ghost->GetNode()->Position()));
        Point2 near = at + Point2(0, -2);
        // Each try stands on another side, so that a pet under a HUD button comes out from under it.
        const std::array sides{Point2(0, -2), Point2(2, 0), Point2(0, 2), Point2(-2, 0)};
        for (size_t turn = 0; turn < sides.size(); ++turn) {
            const Point2 side = sides[(attempt + turn) % sides.size()];
            if (!GrazingPetManager::IsTooDeep(Terrain::Util::TilePositionToClientPosition(at + side, true))) {
                near = at + side;
                break;
            }
        }
        Connections::Frontend().Send(Messages::Cheat{Concat("m ", near.x, " ", near.y)});
        // The move lands behind the teleport's curtain, which lifts once the land around is in.
        const std::function<bool()> arrived = [&] {
            return PlayerBehavior::LocalPlayer()->CurrentTile().Distance(near) <= 1.5;
        };
        if (!Within(player, 10, arrived)) continue;
        player.WaitUntilGone("LoadingCurtainGroup", CurtainPatience);
        if (!Within(player, 10,
                    [&] { return ghost && OnScreen(*ghost->GetNode()) && DistanceToPlayer(*ghost->GetNode()) < 800; }))
            continue;
        const Vector2 middle(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(ghost->GetNode())));
        // Where the HUD or a tree stands before the pet, the next try looks from another side.
        const std::optional<Vector2> over = Ring::FindPointOn(*ghost->GetNode(), middle);
        if (!over) continue;
        const Vector2 screen = *over;
        if (!player.IsMobile()) {
            player.Point(screen, false);
            player.Wait(0.2);
        }
        player.ClickAt(screen);
        const bool shown = Within(player, 5, [&] {
            const InteractionObject* target = InteractionSystem::Instance()->Target();
            return ghost && InteractionMenuListWidgetBase::IsShow && target && target->Target() == ghost->GetNode();
        });
        if (!shown) {
            // A pet that stood under the minimap took the tap to the world map: close it for the next try.
            const auto mapOpen = [] {
                const auto* map = UIManager::FindScript<WorldMapGroup>();
                return map && map->IsOpened();
            };
            if (mapOpen()) {
                player.Press(KeyCode::Escape);
                if (!Within(player, 5, [&] { return !mapOpen(); })) break;
            }
            continue;
        }
        player.Wait(0.6);
        return *ghost;
    }
    player.Expect(false, "a grazing pet's menu after touching it");
    return *AnyGhost();
}

/// Puts the three kinds out to graze and waits for the first to turn up, where the pasture sends it.
void FillPasture(Player& player) {
    const FirstSightings sightings;
    player.Step("putting reins out to graze from the bag");
    for (const char* reins : {"reins_mossback", "reins_reedrunner"}) GrazeFromBag(player, reins);
    player.Step("putting reins out to graze by command");
    Connections::Frontend().Send(Messages::Cheat{"it reins_tuftling 1"});
    player.WaitUntil("the tuftling's reins", [] { return InBag("reins_tuftling") != nullptr; });
    Connections::Frontend().Send(Messages::Cheat{Concat("pet_grazing ", InBag("reins_tuftling")->Id)});
    player.WaitUntil("three pets on the pasture", [] { return GrazedIds().size() == 3; });

    player.Step("a grazing pet turning up near the player");
    player.WaitUntil("a grazing pet", [&] { return AnyGhost() && sightings.DistanceOf(*AnyGhost()); }, GrazingPatience);
    const float distance = *sightings.DistanceOf(*AnyGhost());
    // It starts to wander at once, and a loaded machine's long frames (a host keeps real time) let it take a few
    // steps in the frame that it comes in.
    constexpr float Wandered = 300;
    player.Expect(distance > GrazingPetManager::MinSpawnDistance - Wandered &&
                      distance < GrazingPetManager::MaxSpawnDistance + Wandered,
                  Concat("the pet to turn up 1000 to 1500 units away, not ", distance));
}

} // namespace

JOURNEY(pasture) {
    SaveEmptyWorld(Files::DataFolder());
    Road::ReachIsland(player, Host);
    player.Expect(GameManager::ClusterMode == ClusterMode::Offline, "to be on a saved world");
    FillPasture(player);

    player.Step("watching a grazing pet wander");
    GrazingPetAI& first = *AnyGhost();
    const Vector3 start = first.GetNode()->Position();
    player.WaitUntil(
        "the pet to wander off its spot",
        [&] { return !AnyGhost() || glm::length(AnyGhost()->GetNode()->Position() - start) > 50; }, 60);
    player.Look("pasture_wandering");

    player.Step("taking a pet off the pasture");
    GrazingPetAI& ghost = TouchGhost(player);
    const std::string removed = ghost.Pet.EntityId;
    player.Expect(RingEntries() == std::vector{Interaction::RemoveGrazingPet}, "one entry, to take it off");
    player.Expect(InteractionSystem::Instance()->MenuList().Name == ghost.Pet.Name, "the menu titled with its name");
    player.Look("pasture_menu");
    const auto* entry = RingShown().FindMenu(Interaction::RemoveGrazingPet, {});
    player.ClickAt(Player::CenterOf(*entry->GetNode()));
    player.WaitUntil("the pet gone from the pasture",
                     [&] { return std::ranges::count(GrazedIds(), removed) == 0 && !Pasture()->GetGhost(removed); });
    const auto kept = GrazedIds();
    player.Expect(kept.size() == 2, "the two others still grazing");
    player.WaitUntil("its reins back in the bag", [&] {
        return std::ranges::any_of(InventorySystem::Instance()->PlayerItemList(),
                                   [&](const auto& item) { return item->Id == removed; });
    });

    player.Step("coming back to the island");
    player.Restart();
    Road::ReachIsland(player, Host);
    player.WaitUntil("the pasture's list", [] { return !GrazedIds().empty(); });
    player.Expect(GrazedIds() == kept, "the others grazing after the restart, and the removed one gone");
    player.Expect(std::ranges::any_of(InventorySystem::Instance()->PlayerItemList(),
                                      [&](const auto& item) { return item->Id == removed; }),
                  "its reins still in the bag after the restart");
    player.WaitUntil("a grazing pet", [] { return AnyGhost() != nullptr; }, GrazingPatience);
    player.Look("pasture_after_restart");
}

/// The host's part: it puts pets out to graze, waits for a visitor and checks that the pasture stayed.
JOURNEY(pasture_host) {
    SaveEmptyWorld(Files::DataFolder());
    Road::ReachIsland(player, Host);
    player.KeepsRealTime = true;
    FillPasture(player);
    const auto grazed = GrazedIds();
    player.Step(GrazingStep);
    player.WaitUntil(
        "the visitor to come", [] { return PlayerManager::Instance()->GetPlayers().size() == 1; }, LongPatience);
    player.WaitUntil(
        "the visitor to leave", [] { return PlayerManager::Instance()->GetPlayers().empty(); }, LongPatience);
    player.Wait(1);
    player.Expect(GrazedIds() == grazed, "every pet still on the pasture");
    player.Step(PastureKeptStep);
    player.WaitUntil("to be asked to quit", Application::IsQuitRequested, LongPatience);
}

JOURNEY(visit_pasture) {
    HostDevice device(player, {"pasture_host"});
    OtherGame& host = device.Game;

    Road::ReachIsland(player, Visitor);
    player.KeepsRealTime = true;
    // On its own island the visitor may make what it likes; it takes the reins along.
    Connections::Frontend().Send(Messages::Cheat{"it reins_tuftling 1"});
    player.WaitUntil("the visitor's own reins", [] { return InBag("reins_tuftling") != nullptr; });
    player.WaitUntil("the host's pasture", [&] { return host.HasSaid(GrazingStep); }, LongPatience);
    Road::SailToHost(player, LongPatience);

    player.Step("seeing the host's pets graze");
    player.WaitUntil("the host's three pets", [] { return GrazedIds().size() == 3; });
    const auto grazed = GrazedIds();
    GrazingPetAI& ghost = TouchGhost(player);
    player.Expect(RingEntries().empty(), "no removal offered to a visitor");
    player.Expect(InteractionSystem::Instance()->MenuList().Name == ghost.Pet.Name, "the menu titled with its name");
    player.Look("visitor_pasture_menu");

    player.Step("asking the host's world to take a pet off anyway");
    Connections::Frontend().Send(Messages::Cheat{Concat("remove_grazing ", ghost.Pet.EntityId)});
    const std::string onlyTheHost = Player::Label("섬의 주인만 할 수 있는 일입니다.");
    player.WaitFor(onlyTheHost);
    player.Wait(3);
    player.Expect(GrazedIds() == grazed, "the host's pasture unchanged");

    player.Step("finding no grazing for the visitor's own reins");
    player.WaitUntilGone(onlyTheHost, 10);
    const ItemData* reins = InBag("reins_tuftling");
    player.Expect(reins != nullptr, "the reins brought from home");
    const std::string reinsId = reins->Id;
    if (player.IsMobile())
        Road::ChooseFromMenu(player, "Inventory");
    else
        player.Press(KeyCode::I);
    player.WaitFor("InventoryGroup/Content/Bag/Grid");
    player.WaitUntil("the reins' icon", [&] { return BagList().FindIcon(reinsId) != nullptr; });
    player.ClickAt(Player::CenterOf(*BagList().FindIcon(reinsId)->GetNode()));
    player.WaitFor("InventoryGroup/Content/Info");
    player.Wait(1);
    const std::string graze = Player::Label("방목하기");
    player.Expect(player.Read("InventoryGroup/Content/Info").find(graze.substr(1, graze.size() - 2)) ==
                      std::string::npos,
                  "no grazing offered on the host's saved world");
    player.Look("visitor_reins_no_grazing");
    player.Click("InventoryGroup/Title/Close");
    player.WaitUntilGone("InventoryGroup/Content/Bag/Grid");
    Road::CloseMenu(player);

    player.Step("grazing them on the host's saved world anyway");
    Connections::Frontend().Send(Messages::Cheat{Concat("pet_grazing ", reinsId)});
    player.WaitFor(onlyTheHost);
    player.Look("visitor_grazing_refused");
    player.Wait(3);
    player.Expect(GrazedIds() == grazed, "the host's pasture as it was");
    player.Expect(InBag("reins_tuftling") != nullptr, "the reins still in the visitor's bag");
    // The screen is the visitor's again: the bag opens as before.
    if (player.IsMobile())
        Road::ChooseFromMenu(player, "Inventory");
    else
        player.Press(KeyCode::I);
    player.WaitFor("InventoryGroup/Content/Bag/Grid");
    player.Click("InventoryGroup/Title/Close");
    player.WaitUntilGone("InventoryGroup/Content/Bag/Grid");
    Road::CloseMenu(player);

    player.Step("going home");
    Road::ReturnToTitle(player);
    Road::ReachIsland(player);
    player.WaitUntil("the host to keep its pasture", [&] { return host.HasSaid(PastureKeptStep); }, LongPatience);
    host.AskToQuit();
    player.WaitUntil("the host to quit", [&] { return host.HasEnded(); }, LongPatience);
    player.KeepsRealTime = false;
}

} // namespace Tarvish::Testing
