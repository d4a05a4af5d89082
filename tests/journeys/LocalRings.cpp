// Everything that the interaction rings of a local island offer is answered there. On the creative island and on a
// saved world, every kind of structure that can be built, a sown field, a tree and the pets on the pasture are
// touched one by one, and every entry and sub-entry of each ring is chosen and carried through (a question answered
// yes, a text written, the first item chosen); a request that the local server has no answer to fails the journey,
// named by the thing, the entry and the record.
#include "actors/ai/GrazingPetAI.h"
#include "actors/ai/GrazingPetManager.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/naturals/NaturalObject.h"
#include "actors/pets/PetManager.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/parts/Farm.h"
#include "app/GameManager.h"
#include "core/json/Json.h"
#include "core/text/L10N.h"
#include "data/structures/ArtifactPrototypes.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/input/KeyCode.h"
#include "engine/io/Files.h"
#include "engine/scene/Node.h"
#include "engine/window/Screen.h"
#include "journeys/DialogueSteps.h"
#include "journeys/Journey.h"
#include "journeys/SavedWorlds.h"
#include "journeys/StructureRing.h"
#include "journeys/StructureSteps.h"
#include "journeys/UnansweredSteps.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/interaction/InteractionUtil.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "net/messages/structures/Building.h"
#include "offline/saves/WorldContext.h"
#include "offline/world/Cheats.h"
#include "offline/world/TerrainData.h"
#include "offline/world/TerrainLoader.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/OtherGame.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/client/journey/Visiting.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuQueueWidget.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/interaction/InteractionSubMenuWidget.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/events/EventCamera.h"
#include "world/environment/NightLight.h"
#include "world/environment/NightLightGrid.h"
#include "world/sprites/Sprite.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace Tarvish::Testing {
namespace {

namespace fs = std::filesystem;
using Interaction = InteractionData::Interaction;
using namespace StructureSteps;

constexpr const char* SavedTerrain = "pe10gr_1";

/// The names of the records that the client sends, in order.
class SentRecords final : public Network::IConnectionHook {
public:
    SentRecords() { Connections::Frontend().AddHook(this); }
    ~SentRecords() { Connections::Frontend().RemoveHook(this); }
    SentRecords(const SentRecords&) = delete;

    bool HookSendingMessage(Network::Connection&, uint32_t, Messages::RecordView record, bool, uint32_t) override {
        Names.emplace_back(record.Type().RecordName);
        return false;
    }

    std::vector<std::string> Names;
};

InteractionMenuListWidgetBase& RingList() {
    return *UIManager::FindScript<InteractionGroup>()->InteractionMenu();
}

std::vector<Interaction> SubCodes() {
    std::vector<Interaction> codes;
    for (const InteractionSubMenuWidget* entry : RingList().GetNode()->GetAllInChildren<InteractionSubMenuWidget>()) {
        if (entry->GetNode()->IsActive()) codes.push_back(entry->Code);
    }
    return codes;
}

/// Goes through every ring on the island and keeps what was left unanswered, to fail on all of it at the end.
class RingProbe {
public:
    explicit RingProbe(Player& player) : _player(player) { _player.ExpectsErrors = true; }
    /// Each entry with the records that choosing it sent, one a line.
    std::string Sent;
    ~RingProbe() { _player.ExpectsErrors = false; }
    RingProbe(const RingProbe&) = delete;

    /// Touches the thing, as a click on it does, and waits for its ring; what the ring offers, or nothing if no ring
    /// came.
    std::vector<Interaction> Touch(const std::string& what, const std::function<Node*()>& thing) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            Node* node = thing();
            if (!node) break;
            InteractionSystem& interaction = *InteractionSystem::Instance();
            interaction.LastTouched = {};
            interaction.SetInteractionTarget(InteractionObject(node));
            for (double waited = 0; waited < 5; waited += 0.1) {
                const InteractionObject* target = interaction.Target();
                if (InteractionMenuListWidgetBase::IsShow && target && target->Target() == thing() &&
                    !Ring::Shown().empty()) {
                    _player.Wait(0.6);
                    return Ring::Shown();
                }
                // The island answered that it offers nothing there: no ring opens.
                if (target && !interaction.LastTouched.EntityId.empty() &&
                    interaction.LastTouched.EntityId == target->EntityId() &&
                    interaction.LastTouched.Interactions.empty() &&
                    interaction.LastTouched.DisabledInteractions.empty() && waited > 1)
                    return {};
                _player.Wait(0.1);
            }
        }
        // No ring opened. Had the island left the touch unanswered, it would have said so: a thing it offers nothing
        // for opens none.
        return {};
    }

    /// Touches the thing and goes through every entry of its ring, and every sub-entry of each; those in `last` come
    /// after the others (a removal). `look` names a picture of the ring.
    void Probe(const std::string& what, const std::function<Node*()>& thing, std::string_view look = {},
               const std::vector<Interaction>& last = {Interaction::DestructArtifact}) {
        _player.Step(Concat("going through the ring of ", what));
        std::vector<Interaction> codes = Touch(what, thing);
        if (!look.empty() && !codes.empty()) _player.Look(look);
        Offered.emplace_back(what, codes);
        Settle(what, "touch");
        std::ranges::stable_partition(codes, [&](Interaction code) { return !std::ranges::count(last, code); });
        for (const Interaction code : codes) {
            if (!Choose(what, thing, code)) continue;
            std::vector<Interaction> subs = SubCodes();
            if (subs.empty()) {
                Settle(what, std::string(EnumName(code)));
                continue;
            }
            for (size_t index = 0; index < subs.size(); ++index) {
                if (index > 0 && !Choose(what, thing, code)) break;
                const InteractionSubMenuWidget* sub = SubEntry(subs[index]);
                if (!sub) {
                    Note(what, Concat(EnumName(code), " / ", EnumName(subs[index])), "the sub-entry did not show");
                    continue;
                }
                _player.ClickAt(Player::CenterOf(*sub->GetNode()));
                Settle(what, Concat(EnumName(code), " / ", EnumName(subs[index])));
            }
        }
    }

    /// What was left unanswered, one a line.
    std::string Unanswered() const {
        std::string lines;
        for (const std::string& line : _unanswered) lines += line + "\n";
        return lines;
    }

    /// Each thing with the entries that its ring offered.
    std::vector<std::pair<std::string, std::vector<Interaction>>> Offered;

private:
    bool Choose(const std::string& what, const std::function<Node*()>& thing, Interaction code) {
        if (!std::ranges::count(Touch(what, thing), code)) return false;
        const InteractionMenuWidgetBase* entry = RingEntry(code);
        if (!entry) return false;
        _player.ClickAt(Player::CenterOf(*entry->GetNode()));
        _player.Wait(0.6);
        return true;
    }

    /// Carries through what the entry opened, as a player who says yes to everything, and then closes what is left;
    /// then sees what the local server left unanswered.
    void Settle(const std::string& what, const std::string& entry) {
        for (int round = 0; round < 4; ++round) {
            _player.Wait(0.8);
            if (MessageBox* box = UIManager::GetMessageBox(); box && box->IsShow()) {
                box->ClickOkButton();
                continue;
            }
            if (_player.Find("TextInputPopup/Input") && _player.Find("TextInputPopup/Confirm")) {
                _player.Click("TextInputPopup/Input");
                _player.Type("Hello");
                _player.Click("TextInputPopup/Confirm");
                continue;
            }
            if (_player.Find("PopupItemSelector/Footer/Confirm")) {
                if (_player.Find("PopupItemSelector/Grid/View/Item")) {
                    _player.Click("PopupItemSelector/Grid/View/Item");
                    _player.Click("PopupItemSelector/Footer/Confirm");
                } else {
                    _player.Press(KeyCode::Escape);
                }
                continue;
            }
            break;
        }
        _player.Wait(1);
        if (Says(_player, NoAnswer)) Note(what, entry, "the player told that the island did not answer");
        UIBase::CloseAllUI();
        if (InteractionMenuListWidgetBase::IsShow) InteractionSystem::Instance()->SetInteractionTarget(std::nullopt);
        _player.Wait(0.5);
        std::string names;
        for (const std::string& name : std::exchange(_sent.Names, {})) {
            if (name != "Move" && name != "SetChunk" && name != "Keepalive" && names.find(name) == std::string::npos)
                names += Concat(names.empty() ? "" : " ", name);
        }
        Sent += Concat(what, " · ", entry, ": ", names, "\n");
        for (const std::string& error : std::exchange(_player.Errors, {})) {
            const auto at = error.find("has no answer to ");
            if (at == std::string::npos) {
                _unanswered.push_back(Concat(what, " · ", entry, ": an error: ", error));
                continue;
            }
            const std::string record = error.substr(at + 17, error.find(',', at) - at - 17);
            Note(what, entry, Concat(record, " unanswered"));
        }
    }

    void Note(const std::string& what, const std::string& entry, const std::string& record) {
        _unanswered.push_back(Concat(what, " · ", entry, ": ", record));
    }

    Player& _player;
    SentRecords _sent;
    std::vector<std::string> _unanswered;
};

/// Every kind of structure that the creative island's build panel offers, by entity type.
std::vector<int> BuildableKinds() {
    std::vector<int> kinds;
    for (const auto& [type, kind] : Yaml::ArtifactPrototypeDict::All()) {
        if (kind.is_craft) kinds.push_back(type);
    }
    std::ranges::sort(kinds);
    return kinds;
}

std::string KindName(int type) {
    return Concat(Yaml::ArtifactPrototypeDict::GetOrEmpty(type).name, " (", type, ")");
}

/// What the build cheat needs beyond the kind, for a house that can be entered and added to.
std::string BuildOptions(int type) {
    const auto& kind = Yaml::ArtifactPrototypeDict::GetOrEmpty(type);
    return kind.HasComponent("Modular") ? "size:2,2 tile:plank pillar:wood wall:wood roof:leaf" : "";
}

constexpr int CampfireKind = 6030;

std::string SavedId(int type) {
    return Concat("saved-", Yaml::ArtifactPrototypeDict::GetOrEmpty(type).name);
}

std::function<Node*()> StructureNode(const std::string& id) {
    return [id]() -> Node* {
        Artifact* artifact = Find(id);
        return artifact ? artifact->GetNode() : nullptr;
    };
}

const ItemData* InBag(std::string_view prototype) {
    for (const auto& item : InventorySystem::Instance()->PlayerItemList()) {
        if (item->PrototypeId == prototype) return item.get();
    }
    return nullptr;
}

void ExpectAllAnswered(Player& player, const RingProbe& probe) {
    std::string offered;
    for (const auto& [what, codes] : probe.Offered) {
        offered += Concat(what, ":");
        for (const Interaction code : codes) offered += Concat(" ", EnumName(code));
        offered += "\n";
    }
    Log::Info(Concat("The rings offered:\n", offered, "What each entry sent:\n", probe.Sent));
    player.Expect(probe.Unanswered().empty(),
                  Concat("every entry answered by the local server, but:\n", probe.Unanswered()));
    // What the island carries out without a reply its news tells, and the entry that sent it waits for no more.
    ExpectNothingGivenUp(player, "after the rings, by the island's news or its answers");
}

/// Where the saved world's structures stand: dry ground by the landing place, four tiles apart, one for each kind.
std::vector<Point2> SavedTiles(size_t count) {
    const Offline::TerrainData terrain = Offline::TerrainLoader::Load(SavedTerrain);
    const Point2 entry = terrain.EntryPoint();
    const auto dry = [&](Point2 corner) {
        for (int dy = -1; dy < 4; ++dy)
            for (int dx = -1; dx < 4; ++dx) {
                const Point2 tile = corner + Point2(dx, dy);
                if (tile.x < 0 || tile.y < 0 || tile.x >= terrain.Width || tile.y >= terrain.Height) return false;
                const auto biome = static_cast<Shared::Region::Biome>(terrain.Biomes[tile.y * terrain.Width + tile.x]);
                if (Terrain::Util::IsWater(biome)) return false;
            }
        return true;
    };
    std::vector<Point2> tiles;
    for (int ring = 1; ring < 20 && tiles.size() < count; ++ring)
        for (int dy = -ring; dy <= ring && tiles.size() < count; ++dy)
            for (int dx = -ring; dx <= ring && tiles.size() < count; ++dx) {
                const Point2 corner = entry + Point2(dx, dy) * 4;
                if (std::max(std::abs(dx), std::abs(dy)) == ring && dry(corner)) tiles.push_back(corner);
            }
    return tiles;
}

/// A saved copy of the home waters with one of every kind of structure on it, finished.
Offline::WorldContext WorldWithEveryKind(const std::vector<int>& kinds, const std::vector<Point2>& tiles) {
    Offline::WorldContext world;
    world.PlayerSlot = 0;
    world.TerrainId = SavedTerrain;
    const Offline::TerrainData terrain = Offline::TerrainLoader::Load(SavedTerrain);
    for (size_t index = 0; index < kinds.size(); ++index) {
        // Made as the creative island's build command makes it, and kept as that island keeps it.
        const std::string type = std::to_string(kinds[index]);
        const std::string at = Concat("position:", tiles[index].x, ",", tiles[index].y);
        const std::string options = BuildOptions(kinds[index]);
        std::vector<std::string_view> words{"prop", type, at};
        for (const std::string_view option : Words(options, " ")) words.push_back(option);
        auto made = Offline::Cheats::MakeAppearArtifact(words, {terrain.Width, terrain.Height});
        if (!made) continue;
        const std::string id = SavedId(kinds[index]);
        made->Artifact.EntityId = made->Artifact.Display.EntityId = id;
        if (made->AddOns) world.ArtifactAddOns[id] = *made->AddOns;
        // The campfire as a game kept it before fires were given their flames: the island lights it as it loads.
        if (kinds[index] == CampfireKind) made->Artifact.Display.Effect.reset();
        world.Artifacts[id] = made->Artifact;
    }
    return world;
}

/// Moves the player beside the tile, and waits until the move is done and the land around is in.
void StandBeside(Player& player, Point2 tile) {
    const Point2 near = tile + Point2(-1, -2);
    Connections::Frontend().Send(Messages::Cheat{Concat("m ", near.x, " ", near.y)});
    player.WaitUntil(Concat("the player beside ", tile.ToString()),
                     [&] { return PlayerBehavior::LocalPlayer()->CurrentTile().Distance(near) <= 1.5; });
    player.WaitUntilGone("LoadingCurtainGroup", 60);
    player.Wait(0.5);
}

GrazingPetManager* Pasture() {
    return PetManager::HasInstance() ? PetManager::Instance()->Grazing() : nullptr;
}

GrazingPetAI* AnyGhost() {
    if (!Pasture() || !Pasture()->Pets()) return nullptr;
    for (const auto& pet : *Pasture()->Pets()) {
        if (GrazingPetAI* ghost = Pasture()->GetGhost(pet.EntityId)) return ghost;
    }
    return nullptr;
}

} // namespace

JOURNEY(local_rings_creative) {
    Road::ReachIsland(player);
    player.Expect(GameManager::ClusterMode == ClusterMode::Editable, "to be on the creative island");
    RingProbe probe(player);

    player.Step("a tree");
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    std::optional<Point2> treeTile;
    for (int reach = 2; reach < 8 && !treeTile; ++reach)
        for (int dy = -reach; dy <= reach && !treeTile; ++dy)
            for (int dx = -reach; dx <= reach && !treeTile; ++dx) {
                const TileObject* object = TerrainBase::Instance()->GetTileObject(here + Point2(dx, dy));
                if (object && object->NaturalObject && object->NaturalObject->GetNode()->IsActive())
                    treeTile = here + Point2(dx, dy);
            }
    player.Expect(treeTile.has_value(), "a tree near the landing place");
    probe.Probe("a tree",
                [tile = *treeTile]() -> Node* {
                    const TileObject* object = TerrainBase::Instance()->GetTileObject(tile);
                    return object && object->NaturalObject ? object->NaturalObject->GetNode() : nullptr;
                },
                {}, {Interaction::RemoveNatural});

    // Seeds, clothes and a board's pen for what the rings ask to be chosen from the bag.
    for (const char* item : {"seed_corn", "seed_corn", "seed_corn"})
        Connections::Frontend().Send(Messages::Cheat{Concat("it ", item, " 1")});
    player.WaitUntil("seeds in the bag", [] { return InBag("seed_corn") != nullptr; });

    for (const int type : BuildableKinds()) {
        const auto& kind = Yaml::ArtifactPrototypeDict::GetOrEmpty(type);
        // A bridge stands only on water, which the landing place has none of.
        if (kind.depth_min) continue;
        player.Step(Concat("building ", KindName(type)));
        const std::string id = Build(player, type, BuildOptions(type));
        probe.Probe(KindName(type), StructureNode(id), type == 6001 ? "local_rings_house" : "");
        if (Find(id)) {
            Connections::Frontend().Send(Messages::DestructArtifact{.EntityId = id});
            player.WaitUntil(Concat(KindName(type), " gone"), [&] { return !Find(id); });
        }
    }

    player.Step("a sown field");
    Connections::Frontend().Send(Messages::Cheat{"it seed_corn 1"});
    player.WaitUntil("a seed in the bag", [] { return InBag("seed_corn") != nullptr; });
    const std::string field = Build(player, 6020);
    Use(player, field, Interaction::Plant);
    player.WaitFor("PopupItemSelector/Grid/View/Item");
    player.Click("PopupItemSelector/Grid/View/Item");
    player.Click("PopupItemSelector/Footer/Confirm");
    player.WaitUntil("the corn on the field", [&] {
        const Farm* farm = Find(field) ? Find(field)->GetArtifactComponent<Farm>() : nullptr;
        return farm && farm->CropSprite() && farm->CropSprite()->GetNode()->IsActive();
    });
    // The island sows without a word: the player is not told that it kept silent, and the field's ring opened again
    // shows no sowing under way beside its entry.
    const std::string silent = L10N::T::_("서버가 제때 응답하지 않았습니다.");
    for (int second = 0; second < static_cast<int>(Network::Connection::ReplySeconds) + 3; ++second) {
        player.PlayInRealTime(1);
        player.Expect(player.Read().find(silent) == std::string::npos, "no word that the island kept silent");
    }
    probe.Touch("a sown field", StructureNode(field));
    const auto* sow = StructureRing::Entry(Interaction::Plant);
    // The PC's entry counts the gatherings running and reserved in a badge beside it.
    Node* badge = sow ? sow->GetNode()->Find("Queue") : nullptr;
    const auto* running = badge ? badge->Get<InteractionMenuQueueWidget>() : nullptr;
    player.Expect(sow && !(running && running->GetNode()->IsActive() && running->Count > 0),
                  "no sowing under way beside the ring's entry");
    probe.Probe("a sown field", StructureNode(field), "local_rings_sown_field");

    ExpectAllAnswered(player, probe);
}

namespace {

/// The saved world's structures, each touched from beside it, every entry of their rings chosen.
void ProbeSavedStructures(Player& player, RingProbe& probe, const std::vector<int>& kinds,
                          const std::vector<Point2>& tiles, std::string_view look) {
    for (size_t index = 0; index < kinds.size(); ++index) {
        const std::string id = SavedId(kinds[index]);
        player.Step(Concat("going to ", KindName(kinds[index])));
        StandBeside(player, tiles.at(index));
        player.WaitUntil(Concat(KindName(kinds[index]), " standing"), [&] { return Find(id) != nullptr; });
        probe.Probe(KindName(kinds[index]), StructureNode(id), kinds[index] == 6320 ? look : "");
    }
}

void WriteSavedWorld(const fs::path& data, const std::string& saved) {
    const fs::path file = data / "offline" / "home" / Concat("0", Offline::WorldContext::Extension);
    fs::create_directories(file.parent_path());
    std::ofstream(file) << saved;
}

constexpr const char* HostWaitsStep = "waiting for a visitor to the rings";
constexpr const char* HostAnsweredStep = "having answered every request of the visitor";
constexpr double LongPatience = 300;

size_t Others() {
    return PlayerManager::HasInstance() ? PlayerManager::Instance()->GetPlayers().size() : 0;
}

/// A natural object in front on the screen, and where it is tapped.
struct TreeOnScreen {
    Ref<const Node> Tree;
    Vector2 At;
};

/// Whatever natural object shows in front nearest the player, on the screen where nothing of the interface covers it.
std::optional<TreeOnScreen> NearestTreeOnScreen() {
    const Vector2 middle(MainCamera::WorldToScreenPos(PlayerBehavior::LocalPlayer()->GetNode()->Position()));
    const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    // Out to the screen's farthest edge from the player.
    const Vector2 reach = glm::max(middle, screen - middle);
    const int rings = static_cast<int>(std::max(reach.x, reach.y) / 12.f) + 1;
    for (int ring = 4; ring < rings; ++ring)
        for (int dy = -ring; dy <= ring; ++dy)
            for (int dx = -ring; dx <= ring; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                const Vector2 point = middle + 12.f * Vector2(dx, dy);
                // A point beyond the screen's edge is no place for a tap, though the tree reaches there.
                if (point != glm::clamp(point, Vector2(12), screen - 12.f)) continue;
                if (EventCamera::Raycast(point)) continue;
                bool passed = false;
                const Ray ray = MainCamera::Instance()->ScreenPointToRay(point);
                const Node* picked = InteractionUtil::PickingObject(nullptr, ray, point, passed);
                if (picked && picked->Get<NaturalObject>()) return TreeOnScreen{Ref<const Node>(picked), point};
            }
    return std::nullopt;
}

/// What became of a tap on the tree that brought no answer: what the ring is on, what the island answered last,
/// and what the player and the place tapped show now.
std::string WhatTheTapReached(const TreeOnScreen& tapped) {
    const auto describe = [](const Node* node) -> std::string {
        if (!node) return "nothing";
        const InteractionObject object(const_cast<Node*>(node));
        return Concat(node->Name, " ", object.EntityId(), " of type ", object.EntityType(),
                      node->IsActive() ? "" : ", inactive");
    };
    const InteractionSystem& interaction = *InteractionSystem::Instance();
    const InteractionObject* target = interaction.Target();
    bool passed = false;
    const Ray ray = MainCamera::Instance()->ScreenPointToRay(tapped.At);
    const Node* there = InteractionUtil::PickingObject(nullptr, ray, tapped.At, passed);
    const PlayerBehavior& player = *PlayerBehavior::LocalPlayer();
    return Concat("tapped ", describe(tapped.Tree.Get()), " at ", tapped.At.x, ",", tapped.At.y, "; the ring on ",
                  target ? describe(target->Target()) : std::string("nothing"), "; the last touch answered for '",
                  interaction.LastTouched.EntityId, "'; there now ", describe(there), "; the player ",
                  player.IsMoving.Value() ? "moving" : "still",
                  PlayerController::MotionUpdater().IsSleep() ? ", dozing" : "", ", on floor ",
                  int(player.Floor.Value()));
}
} // namespace

JOURNEY(local_rings_saved) {
    // The kinds are known once the game has its tables: the world is written between two visits.
    SavedWorlds::MakeNew(SavedTerrain);
    Road::ReachIsland(player, {.Name = "Robin", .Island = 1});
    const std::vector<int> kinds = BuildableKinds();
    const std::vector<Point2> tiles = SavedTiles(kinds.size());
    player.Expect(tiles.size() == kinds.size(), "dry ground for every kind by the landing place");
    const std::string saved = Json::Write(WorldWithEveryKind(kinds, tiles));
    player.Quit();
    WriteSavedWorld(Files::DataFolder(), saved);
    player.Restart();
    Road::ReachIsland(player, {.Name = "Robin", .Island = 1});
    player.Expect(GameManager::ClusterMode == ClusterMode::Offline, "to be on a saved world");
    RingProbe probe(player);
    ProbeSavedStructures(player, probe, kinds, tiles, "local_rings_saved_bath");

    player.Step("the campfire saved before it burned, lit");
    const auto campfire = std::ranges::find(kinds, CampfireKind);
    player.Expect(campfire != kinds.end(), "a campfire among the saved world's structures");
    StandBeside(player, tiles.at(campfire - kinds.begin()));
    player.WaitUntil("the saved campfire's flames and their light", [&] {
        const Artifact* fire = Find(SavedId(CampfireKind));
        const NightLight* light = fire && NightLightGrid::HasInstance()
                                      ? NightLightGrid::Instance()->GetNearestLight(fire->Center())
                                      : nullptr;
        return fire && fire->Display.Effect && *fire->Display.Effect == "fire" && light &&
               light->Reaches(fire->Center());
    });
    player.Look("local_rings_saved_campfire");

    // Nothing is crafted here either: a workbench's ring offers nothing, and the player is told why.
    player.Step("a workbench, whose ring says why it offers nothing");
    const auto bench = std::ranges::find(kinds, 6031);
    player.Expect(bench != kinds.end(), "a workbench among the saved world's structures");
    StandBeside(player, tiles.at(bench - kinds.begin()));
    probe.Touch("a workbench", StructureNode(SavedId(6031)));
    const std::string craftsOnline = L10N::T::_("제작과 요리는 온라인 서버에서만 할 수 있습니다.");
    player.WaitUntil("the player told why the workbench offers nothing",
                     [&] { return player.Read().find(craftsOnline) != std::string::npos; });
    player.Look("local_rings_saved_workbench");
    UIBase::CloseAllUI();

    player.Step("putting a pet out to graze");
    Connections::Frontend().Send(Messages::Cheat{"it reins_tuftling 1"});
    player.WaitUntil("the reins", [] { return InBag("reins_tuftling") != nullptr; });
    Connections::Frontend().Send(Messages::Cheat{Concat("pet_grazing ", InBag("reins_tuftling")->Id)});
    player.WaitUntil("a grazing pet", [] { return AnyGhost() != nullptr; }, 120);
    const std::string petId = AnyGhost()->Pet.EntityId;
    const auto pet = [&]() -> Node* {
        GrazingPetAI* ghost = Pasture() ? Pasture()->GetGhost(petId) : nullptr;
        return ghost ? ghost->GetNode() : nullptr;
    };
    StandBeside(player, Point2(Terrain::Util::ClientPositionToTilePosition(pet()->Position())) + Point2(0, 3));
    probe.Probe("a grazing pet", pet, "local_rings_pet", {Interaction::RemoveGrazingPet});

    // Nothing is gathered here: a tree's ring holds its name alone, and the player is told why.
    player.Step("a tree, whose ring says why it offers nothing");
    // The way past the saved structures leads by the shore's wreck, where K speaks up. On the phone a tap behind his
    // band moves his talk on and reaches nothing behind it, so the player hears him out first, as a player would.
    if (player.Find("Talk/Box/Text")) HearOut(player);
    const std::optional<TreeOnScreen> tree = NearestTreeOnScreen();
    player.Expect(tree.has_value(), "a tree or bush in front on the screen");
    player.ClickAt(tree->At);
    const std::string onlineOnly = L10N::T::_("채집은 온라인 서버에서만 할 수 있습니다.");
    try {
        player.WaitUntil("the player told why the tree offers nothing",
                         [&] { return player.Read().find(onlineOnly) != std::string::npos; });
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(Concat(failure.what(), "; ", WhatTheTapReached(*tree)));
    }
    player.Look("local_rings_saved_tree");

    ExpectAllAnswered(player, probe);
}

/// The host's part: a saved world with every kind of structure, which a visitor goes through. The host's server
/// answers every request that the visitor's rings send, or it tells of one that it leaves unanswered.
JOURNEY(local_rings_host) {
    Road::ReachIsland(player, {.Name = "Robin", .Island = 1});
    player.Expect(GameManager::ClusterMode == ClusterMode::Offline, "to be on a saved world");
    player.KeepsRealTime = true;
    std::vector<std::string> unanswered;
    const Owner listening;
    Log::Received().Add(&listening, [&](const Log::Entry& entry) {
        if (entry.Text.find("which a visitor sent") != std::string::npos) unanswered.push_back(entry.Text);
    });
    player.Step(HostWaitsStep);
    player.WaitUntil("the visitor to come", [] { return Others() == 1; }, LongPatience);
    player.WaitUntil("the visitor to leave", [] { return Others() == 0; }, 4 * LongPatience);
    std::string lines;
    for (const std::string& line : unanswered) lines += line + "\n";
    player.Expect(unanswered.empty(), Concat("every request of the visitor answered, but:\n", lines));
    player.Step(HostAnsweredStep);
    player.WaitUntil("to be asked to quit", Application::IsQuitRequested, LongPatience);
}

/// A visitor to a saved world goes through the ring of every kind of structure there.
JOURNEY(local_rings_visit) {
    Road::ReachIsland(player, {.Name = "Friday", .Island = 0});
    const std::vector<int> kinds = BuildableKinds();
    const std::vector<Point2> tiles = SavedTiles(kinds.size());
    player.Expect(tiles.size() == kinds.size(), "dry ground for every kind by the landing place");
    const std::string saved = Json::Write(WorldWithEveryKind(kinds, tiles));
    HostDevice device(player, {"local_rings_host"}, [&](const fs::path& data) { WriteSavedWorld(data, saved); });
    OtherGame& host = device.Game;
    player.KeepsRealTime = true;
    player.WaitUntil("the host to wait", [&] { return host.HasSaid(HostWaitsStep); }, LongPatience);
    Road::SailToHost(player, LongPatience);
    player.WaitUntil("the ground around the visitor", [] { return PlayerBehavior::LocalPlayer() != nullptr; });
    player.Wait(2);
    {
        RingProbe probe(player);
        ProbeSavedStructures(player, probe, kinds, tiles, "local_rings_visitor_bath");
        ExpectAllAnswered(player, probe);
    }

    player.Step("going home");
    Road::ReturnToTitle(player);
    Road::ReachIsland(player);
    player.WaitUntil(
        "the host to have answered everything", [&] { return host.HasSaid(HostAnsweredStep); }, LongPatience);
    host.AskToQuit();
    player.WaitUntil("the host to quit", [&] { return host.HasEnded(); }, LongPatience);
    player.KeepsRealTime = false;
}

} // namespace Tarvish::Testing
