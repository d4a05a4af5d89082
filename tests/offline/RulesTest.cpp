// Who may change what on a local island. Every request and command that changes the island, its pasture or its weather
// is sent by the host and by a visitor, on a saved world and on the creative island, and what the island keeps, what it
// saved and what the sender was answered are held against the rule. A refusal is always answered, with a reason.
#include "core/json/Json.h"
#include "core/text/L10N.h"
#include "data/islands/Naturals.h"
#include "engine/base/Log.h"
#include "engine/base/Owner.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/io/Files.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/interaction/Touch.h"
#include "net/messages/items/Equipment.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/market/Market.h"
#include "net/messages/music/Music.h"
#include "net/messages/pets/PetCare.h"
#include "net/messages/players/Entities.h"
#include "net/messages/session/Developer.h"
#include "net/messages/session/Replies.h"
#include "net/messages/social/Chat.h"
#include "net/messages/social/Emotions.h"
#include "net/messages/structures/ArtifactActions.h"
#include "net/messages/structures/Building.h"
#include "net/messages/structures/Farming.h"
#include "net/messages/structures/Storage.h"
#include "net/messages/world/Terrain.h"
#include "offline/Limits.h"
#include "offline/player/Player.h"
#include "offline/world/Cheats.h"
#include "support/engine/Sandbox.h"
#include "support/offline/BoardPictures.h"
#include "support/offline/LocalIsland.h"

namespace Tarvish::Offline {
namespace {

using namespace Messages;
using namespace testing;
using Shared::System::Interaction;
using Testing::IslandClient;
using Testing::Received;

/// The chunk of the island's entry point.
const SetChunk AtHome{{3, 4}};

/// Who may do a thing.
enum class Rule {
    /// Changes the island: anybody on the creative island, nobody on a saved world.
    EditsTheIsland,
    /// Makes things for its sender from nothing: the host anywhere, a visitor on the creative island.
    MakesOnTheCreativeIsland,
    /// The host anywhere, a visitor on the creative island, within a visitor's share.
    Pasture,
    /// Changes what everybody shares or the host keeps: the host alone.
    HostOnly,
    /// Changes only its sender, or passes something on: anybody.
    Anyone,
};

bool Allows(Rule rule, ClusterMode mode, bool byHost) {
    const bool editable = mode == ClusterMode::Editable;
    switch (rule) {
    case Rule::EditsTheIsland: return editable;
    case Rule::MakesOnTheCreativeIsland:
    case Rule::Pasture: return editable || byHost;
    case Rule::HostOnly: return byHost;
    case Rule::Anyone: return true;
    }
    return false;
}

bool ChangesTheIsland(Rule rule) {
    return rule == Rule::EditsTheIsland || rule == Rule::Pasture || rule == Rule::HostOnly;
}

/// What both players carry, by the ids that the cases name.
std::vector<Item> Bag() {
    std::vector<Item> bag;
    for (const auto& [id, prototype] : {std::pair{"hat", "hat_straw"},
                                        {"seed", "seed_corn"},
                                        {"reins", "reins_mossback"},
                                        {"door", "door_02_plank"},
                                        {"berry", "berry"},
                                        {"guitar", "instrument_guitar"},
                                        {"incense", "incense"}}) {
        bag.push_back(Cheats::MakeItem(prototype, 1).value());
        bag.back().Id = id;
    }
    // A berry whose record says that it is a hat, a door and an instrument, with models of its own.
    Item forged = Cheats::MakeItem("berry", 1).value();
    forged.Id = "forged";
    forged.Tags.push_back({.Id = "incense_store", .Level = 1});
    forged.Performance = {{.Id = "armor", .Strs = {{"slot", "head"}, {"male_model", "../../../etc/passwd"}}},
                          {.Id = "add_on", .Strs = {{"add_on_model_key", "ui://shop"}}},
                          {.Id = "instrument", .Strs = {{"timbre", "piano"}}}};
    bag.push_back(std::move(forged));
    return bag;
}

std::vector<NaturalInfo> NaturalsOf(const Received& received) {
    std::vector<NaturalInfo> all;
    for (const auto& chunk : received.All<Chunk>())
        std::ranges::copy(NaturalInfo::FromBytes(chunk.Garden), back_inserter(all));
    return all;
}

/// An island with a structure of each kind, a tree, a pet on the pasture, and two players who carry the same things.
class Stage {
public:
    explicit Stage(ClusterMode mode) : island(Afresh(mode)) {
        host = std::make_unique<IslandClient>(island.EnterAsHost());
        island.Host().InventoryItems = Bag();
        auto friday = Testing::MakeVisitor();
        friday.InventoryItems = Bag();
        visitor = std::make_unique<IslandClient>(island);
        visitor->LogIn(island.OpenSession(&friday, "192.168.0.7"));

        for (const auto& [name, words] : {std::pair{"house", "prop 6001 size:3,3 tile:plank pillar:wood wall:wood"},
                                          {"gate", "prop 6011"},
                                          {"open gate", "prop 6011"},
                                          {"board", "prop 6050"},
                                          {"box", "prop 6043"},
                                          {"playing box", "prop 6043"},
                                          {"deco", "prop 6041"},
                                          {"field", "prop 6020"},
                                          {"burner", "prop 6055"},
                                          {"mannequin", "prop 6052"},
                                          {"hut", "prop 6320"}})
            Place(name, words);
        auto& structures = island.Game.Island().Artifacts();
        structures.OpenGate(Ids.at("open gate"), true);
        structures.TurnOnMusic(Ids.at("playing box"));
        Item worn = Bag()[0];
        worn.Id = "worn";
        structures.ChangeMannequin(Ids.at("mannequin"), "head", worn);
        island.Game.Island().AddGrazedPet({.EntityId = "grazing", .EntityType = 2001, .TamerEntityId = host->EntityId});
        Tree = NaturalsOf(host->Ask(AtHome)).at(0).Tile();
        visitor->Ask(AtHome);
    }

    /// What the island keeps, weather included.
    std::string Kept() const { return Json::Write(island.Island()) + "\n" + island.Game.Island().Weather(); }
    std::string Saved() {
        island.AwaitSaves();
        return Json::Write(WorldContext::Load(island.Island().Path).value());
    }

    mutable Testing::LocalIsland island;
    std::unique_ptr<IslandClient> host, visitor;
    std::map<std::string, std::string> Ids;
    Point2 Tree;

    /// Walks up to a structure that the island keeps.
    void StandBy(IslandClient& who, const std::string& entityId) const {
        if (const auto placed = island.Island().Artifacts.find(entityId); placed != island.Island().Artifacts.end())
            who.WalkTo(placed->second.Tile);
    }

    PlayerContext& CharacterOf(const IslandClient& client) const {
        for (const auto& player : island.Game.Island().Players()) {
            if (player->EntityId() == client.EntityId) return player->Context();
        }
        throw std::runtime_error("No such player on the island");
    }

    void Place(const std::string& name, std::string_view words) {
        const auto tile = Concat(" position:", 60 + 4 * Ids.size(), ",70");
        const auto line = Concat(words, tile);
        auto made = Cheats::MakeAppearArtifact(Words(line, " "), {256, 256}).value();
        Ids[name] = made.Artifact.EntityId;
        ASSERT_TRUE(island.Game.Island().ConstructArtifact(std::move(made.Artifact), made.AddOns));
    }

private:
    /// Each stage starts from a new island, not from the one that the last left in the save.
    static ClusterMode Afresh(ClusterMode mode) {
        std::filesystem::remove_all(Files::DataFolder() / "offline");
        return mode;
    }
};

struct Case {
    const char* Name;
    Rule Rule;
    std::function<Received(Stage&, IslandClient&)> Send;
};

/// The sender walks up to the structure first, as the ring's entries do.
template <class Request>
Case Order(const char* name, std::function<Request(const Stage&)> make) {
    return {name, Rule::EditsTheIsland, [make](Stage& stage, IslandClient& sender) {
                const Request request = make(stage);
                if constexpr (requires { request.Tile; })
                    if (request.EntityId.empty()) sender.WalkTo(request.Tile);
                if constexpr (requires { request.EntityId; }) stage.StandBy(sender, request.EntityId);
                return sender.Ask(request);
            }};
}

Case Command(Rule rule, const char* line) {
    return {line, rule, [line](Stage&, IslandClient& sender) { return sender.Command(line); }};
}

template <class Request>
Case Own(const char* name, Request request) {
    return {name, Rule::Anyone, [request](Stage&, IslandClient& sender) { return sender.Ask(request); }};
}

const Case Cases[] = {
    Order<DestructArtifact>("removing a structure", [](auto& at) { return DestructArtifact{at.Ids.at("house")}; }),
    Order<ExtendFloor>("adding a storey",
                       [](auto& at) { return ExtendFloor{.EntityId = at.Ids.at("house"), .WithRoof = true}; }),
    Order<DisappearEntityOnTile>("removing a tree", [](auto& at) { return DisappearEntityOnTile{.Tile = at.Tree}; }),
    Order<OpenGate>("opening a gate", [](auto& at) { return OpenGate{at.Ids.at("gate")}; }),
    Order<CloseGate>("closing a gate", [](auto& at) { return CloseGate{at.Ids.at("open gate")}; }),
    Order<Scribble>("writing on a board",
                    [](auto& at) { return Scribble{.EntityId = at.Ids.at("board"), .Data = {1}}; }),
    Order<TurnOnMusic>("playing music", [](auto& at) { return TurnOnMusic{at.Ids.at("box")}; }),
    Order<TurnOffMusic>("stopping music", [](auto& at) { return TurnOffMusic{at.Ids.at("playing box")}; }),
    Order<Display>("changing a decoration", [](auto& at) { return Display{at.Ids.at("deco")}; }),
    Order<ArtifactDisplay>("remodelling",
                           [](auto& at) {
                               return ArtifactDisplay{.EntityId = at.Ids.at("house"),
                                                      .Textures = {{"wall", "stone_granite_01"}}};
                           }),
    Order<PlaceAddOns>(
        "placing a door",
        [](auto& at) { return PlaceAddOns{.EntityId = at.Ids.at("house"), .AddOnPlacements = {{1, "door"}}}; }),
    Order<PlantSeed>("planting",
                     [](auto& at) { return PlantSeed{.EntityId = at.Ids.at("field"), .SeedItemId = "seed"}; }),
    Order<ChargeEffect>("charging an effect",
                        [](auto& at) { return ChargeEffect{.EntityId = at.Ids.at("burner"), .ItemId = "incense"}; }),
    Order<ChangeMannequinDisplay>(
        "dressing a mannequin",
        [](auto& at) { return ChangeMannequinDisplay{at.Ids.at("mannequin"), {}, "head", "hat"}; }),
    Order<TakeOutItem>("undressing a mannequin",
                       [](auto& at) { return TakeOutItem{at.Ids.at("mannequin"), {}, {"worn"}}; }),
    // On ground that nothing stands on.
    Command(Rule::EditsTheIsland, "prop 6011 position:104,70"),
    Command(Rule::EditsTheIsland, "immortal prop 6011 position:105,70"),
    Command(Rule::EditsTheIsland, "natural 104 71 10001"),
    Command(Rule::Anyone, "m 83 71"),
    Command(Rule::MakesOnTheCreativeIsland, "it seed_corn 1"),
    Command(Rule::Anyone, "it_color hat"),
    Command(Rule::Pasture, "pet_grazing reins"),
    Command(Rule::HostOnly, "weather"),
    Command(Rule::HostOnly, "remove_grazing grazing"),
    Own("wearing a hat", Equip{.SlotName = "head", .ItemId = "hat", .Action = "equip"}),
    Own("dropping a berry", DumpItems{.ItemIds = {"berry"}}),
    Own("keeping a score", SaveMusicToSlot{2, {"Shanty", Bytes{1, 2}}}),
    Own("keeping a value", SetStorageItem{"guide", {4, 5}}),
    Own("speaking", SayInExclusiveChannel{{.Body = RadioTalk{"hi"}}, Shared::Chat::ChannelType::Region}),
    Own("walking", Move{.Movements = {{.Path = {{.Position = {100, 200}}}}}}),
    Own("stopping a tune", StopMusic{}),
    {"playing a piece", Rule::Anyone,
     [](Stage&, IslandClient& sender) {
         sender.Ask(SaveMusicToSlot{2, {"Shanty", Bytes{1, 2}}});
         return sender.Ask(PlayMusic{2, "guitar"});
     }},
    {"forgetting a score", Rule::Anyone,
     [](Stage&, IslandClient& sender) {
         sender.Ask(SaveMusicToSlot{2, {"Shanty", Bytes{1, 2}}});
         return sender.Ask(RemoveMusicFromSlot{2});
     }},
    Own("showing a feeling", PlayEmoticon{.EmoticonId = "smile"}),
    Own("drawing on the ground", PlayerDrawLine{.DrawCommands = {{.Time = 5}, {.Position = {100, 0, 200}, .Time = 5}}}),
    {"buying at the market", Rule::Anyone,
     [](Stage&, IslandClient& sender) {
         return sender.Ask(BuyProduct{sender.Ask(SearchProducts{}).One<Products>()._Products.at(0).Id});
     }},
    Own("resting", RestOn{}),
    Own("washing", Wash{}),
};

/// The reason that a refusal gives, or none when the answer holds none.
std::optional<std::string> RefusalIn(const Received& answer) {
    for (const auto& abort : answer.All<Abort>()) return abort.Text;
    for (const auto& error : answer.All<Error>()) return error.Text;
    return std::nullopt;
}

class EveryChange : public TestWithParam<std::tuple<ClusterMode, bool>> {};

TEST_P(EveryChange, FollowsItsRule) {
    const auto [mode, byHost] = GetParam();
    for (const Case& each : Cases) {
        SCOPED_TRACE(each.Name);
        Stage stage(mode);
        const auto before = stage.Kept();
        const auto answer = each.Send(stage, byHost ? *stage.host : *stage.visitor);
        const bool allowed = Allows(each.Rule, mode, byHost);

        const auto refusal = RefusalIn(answer);
        EXPECT_EQ(refusal.has_value(), !allowed) << answer.Names();
        if (refusal) EXPECT_THAT(*refusal, Not(IsEmpty()));
        if (allowed && ChangesTheIsland(each.Rule))
            EXPECT_NE(stage.Kept(), before);
        else
            EXPECT_EQ(stage.Kept(), before);
        EXPECT_EQ(stage.Saved(), Json::Write(stage.island.Island()));
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, EveryChange, Combine(Values(ClusterMode::Offline, ClusterMode::Editable), Bool()),
                         [](const auto& info) {
                             return Concat(EnumName(std::get<0>(info.param)),
                                           std::get<1>(info.param) ? "Host" : "Visitor");
                         });

std::vector<Interaction> MenuOf(IslandClient& client, const std::string& id, uint16_t type) {
    std::vector<Interaction> menu;
    for (const int code : client.Ask(Touch{.EntityId = id, .EntityType = type}).One<Touched>().Interactions)
        menu.push_back(Interaction{code});
    return menu;
}

// What the menu offers is what the host takes: on a saved world, resting and washing, whoever asks.
TEST(SavedWorld, OffersNothingThatEditsIt) {
    Stage stage(ClusterMode::Offline);
    for (auto* who : {stage.host.get(), stage.visitor.get()}) {
        EXPECT_THAT(MenuOf(*who, stage.Ids.at("house"), 6001), ElementsAre(Interaction::Rest));
        EXPECT_THAT(MenuOf(*who, stage.Ids.at("hut"), 6320), ElementsAre(Interaction::Wash, Interaction::Rest));
        EXPECT_THAT(MenuOf(*who, "", 10001), IsEmpty());
    }
}

// One warning for each player who is refused, whatever it goes on sending; never an error of ours.
TEST(Refusals, AreLoggedOnceForEachPlayer) {
    std::vector<std::string> warnings;
    Owner listener;
    Log::Received().Add(&listener, [&](const Log::Entry& entry) {
        if (entry.Severity == Log::Level::Warning) warnings.push_back(entry.Text);
    });
    Stage stage(ClusterMode::Offline);
    for (int i = 0; i < 3; ++i) {
        stage.visitor->Command("weather");
        stage.visitor->Ask(DestructArtifact{stage.Ids.at("house")});
        stage.host->Command("prop 6011 position:100,70");
    }
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("Refused the command weather"), HasSubstr("Refused the command prop")));
    Log::Received().RemoveAll(&listener);
}

// The creative island is everybody's to build on, but whoever comes leaves the host room for its own.
TEST(CreativeIsland, EachVisitorTakesOnlyItsShare) {
    Stage stage(ClusterMode::Editable);
    auto& visitor = *stage.visitor;
    auto& bag = stage.CharacterOf(visitor).InventoryItems;
    for (size_t i = 0; i <= Limits::GrazedPetsOfAVisitor; ++i) {
        Time::Advance(1);
        bag.push_back(bag[2]);
        bag.back().Id = Concat("reins", i);
        const auto answer = visitor.Command(Concat("pet_grazing reins", i));
        EXPECT_EQ(RefusalIn(answer).has_value(), i == Limits::GrazedPetsOfAVisitor) << i;
    }
    EXPECT_THAT(stage.host->Command("pet_grazing reins").One<InventoryUpdated>().RemovedItemIds, ElementsAre("reins"));

    const auto structures = stage.island.Island().Artifacts.size();
    const auto open = stage.island.OpenGround(Limits::StructuresOfAVisitor + 1);
    for (size_t i = 0; i <= Limits::StructuresOfAVisitor; ++i) {
        // A visitor's changes keep a pace.
        Time::Advance(1);
        const auto answer = visitor.Command(Concat("prop 6011 position:", open[i].x, ",", open[i].y));
        ASSERT_EQ(RefusalIn(answer).has_value(), i == Limits::StructuresOfAVisitor) << i;
    }
    EXPECT_EQ(RefusalIn(stage.host->Command("prop 6011 position:100,90")), std::nullopt);
    EXPECT_EQ(stage.island.Island().Artifacts.size(), structures + Limits::StructuresOfAVisitor + 1);
}

// Ids that a visitor sends name what the host keeps only once.
TEST(CreativeIsland, APetOfAnIdThatGrazesIsRefused) {
    Stage stage(ClusterMode::Editable);
    auto& bag = stage.CharacterOf(*stage.visitor).InventoryItems;
    bag.push_back(bag[2]);
    bag.back().Id = "grazing";
    const auto pets = stage.island.Island().GrazedPetList;
    EXPECT_THAT(RefusalIn(stage.visitor->Command("pet_grazing grazing")), Optional(Not(IsEmpty())));
    EXPECT_EQ(Json::Write(stage.island.Island().GrazedPetList), Json::Write(pets));
    EXPECT_TRUE(stage.island.Game.Island().FindPlayer(stage.visitor->EntityId)->IsConnected());
}

// What a host cannot carry out is answered with its reason, whoever asks: the asker's screens, closed or waiting for
// it, are given something to tell the player.
TEST(Refusals, AnswerWhatCannotBeDone) {
    const std::pair<const char*, std::function<Received(Stage&, IslandClient&)>> cases[] = {
        {"a piece from an empty slot", [](Stage&, IslandClient& sender) { return sender.Ask(PlayMusic{7, "guitar"}); }},
        {"a piece on a hat",
         [](Stage&, IslandClient& sender) {
             sender.Ask(SaveMusicToSlot{2, {"Shanty", Bytes{1, 2}}});
             return sender.Ask(PlayMusic{2, "hat"});
         }},
        {"an unknown emoticon",
         [](Stage&, IslandClient& sender) { return sender.Ask(PlayEmoticon{.EmoticonId = "no such feeling"}); }},
        {"a seed that is not carried",
         [](Stage& at, IslandClient& sender) {
             return sender.Ask(PlantSeed{.EntityId = at.Ids.at("field"), .SeedItemId = "no such seed"});
         }},
        {"a berry for a seed",
         [](Stage& at, IslandClient& sender) {
             return sender.Ask(PlantSeed{.EntityId = at.Ids.at("field"), .SeedItemId = "berry"});
         }},
    };
    for (const bool byHost : {true, false}) {
        for (const auto& [name, send] : cases) {
            SCOPED_TRACE(Concat(name, byHost ? " by the host" : " by a visitor"));
            Stage stage(ClusterMode::Editable);
            const auto before = stage.Kept();
            const auto answer = send(stage, byHost ? *stage.host : *stage.visitor);
            EXPECT_THAT(RefusalIn(answer), Optional(Not(IsEmpty()))) << answer.Names();
            EXPECT_EQ(stage.Kept(), before);
        }
    }
}

// An order that finds its structure as it asks, as when another player has just opened the gate or silenced the box,
// changes nothing and tells nobody else; its sender, whose client waits for the structure's news, is told how the
// structure stands. An order of a structure or tile that the island does not have is refused with the reason.
TEST(CreativeIsland, AnOrderFoundDoneOrImpossibleIsAnswered) {
    using Order = std::function<Received(Stage&, IslandClient&)>;
    const auto ask = [](const std::string& name, auto make) -> std::pair<std::string, Order> {
        return {name, [make](Stage& at, IslandClient& sender) {
                    const auto request = make(at);
                    at.StandBy(sender, request.EntityId);
                    return sender.Ask(request);
                }};
    };
    const std::pair<std::string, Order> done[] = {
        ask("opening an open gate", [](auto& at) { return OpenGate{at.Ids.at("open gate")}; }),
        ask("closing a closed gate", [](auto& at) { return CloseGate{at.Ids.at("gate")}; }),
        ask("silencing a silent box", [](auto& at) { return TurnOffMusic{at.Ids.at("box")}; }),
        ask("remodelling as it stands",
            [](auto& at) {
                const std::string& house = at.Ids.at("house");
                return ArtifactDisplay{.EntityId = house,
                                       .Textures = at.island.Island().Artifacts.at(house).Display.Textures};
            }),
    };
    for (const bool byHost : {true, false}) {
        for (const auto& [name, send] : done) {
            SCOPED_TRACE(Concat(name, byHost ? " by the host" : " by a visitor"));
            Stage stage(ClusterMode::Editable);
            IslandClient& sender = byHost ? *stage.host : *stage.visitor;
            IslandClient& other = byHost ? *stage.visitor : *stage.host;
            const auto before = stage.Kept();
            other.Take();
            const auto answer = send(stage, sender);
            EXPECT_EQ(RefusalIn(answer), std::nullopt) << answer.Names();
            EXPECT_THAT(answer.All<ArtifactState>(), Not(IsEmpty())) << answer.Names();
            EXPECT_THAT(answer.All<ArtifactDisplay>(), Not(IsEmpty())) << answer.Names();
            for (const auto& state : answer.All<ArtifactState>()) EXPECT_THAT(state.EntityId, Not(IsEmpty()));
            EXPECT_THAT(other.Take().All<ArtifactState>(), IsEmpty());
            EXPECT_EQ(stage.Kept(), before);
        }
    }

    Stage stage(ClusterMode::Editable);
    const auto before = stage.Kept();
    for (auto* sender : {stage.host.get(), stage.visitor.get()}) {
        for (const auto& answer : {sender->Ask(ArtifactDisplay{.EntityId = "gone", .Textures = {{"wall", ""}}}),
                                   sender->Ask(DisappearEntityOnTile{.Tile = {4000, 4000}})}) {
            EXPECT_THAT(RefusalIn(answer), Optional(Not(IsEmpty()))) << answer.Names();
        }
    }
    EXPECT_EQ(stage.Kept(), before);

    // A structure that another player has just taken down is gone for a late sender too, and nobody else hears of it
    // again.
    const std::string gate = stage.Ids.at("gate");
    stage.StandBy(*stage.host, gate);
    stage.StandBy(*stage.visitor, gate);
    stage.host->Ask(DestructArtifact{gate});
    stage.visitor->Take();
    const auto late = stage.visitor->Ask(DestructArtifact{gate});
    EXPECT_EQ(RefusalIn(late), std::nullopt);
    EXPECT_THAT(late.All<DisappearEntity>(), ElementsAre(Field(&DisappearEntity::EntityId, gate)));
    EXPECT_THAT(stage.host->Take().All<DisappearEntity>(), IsEmpty());
}

// A picture on each board of a visitor's share, or the largest add-ons on its houses, would fill the island's whole
// room, and the host could then build nothing more: what visitors change fills only a part of it.
TEST(CreativeIsland, VisitorsFillOnlyTheirPartOfTheIslandsRoom) {
    Stage stage(ClusterMode::Editable);
    auto& structures = stage.island.Game.Island().Artifacts();
    const Bytes bulky(Limits::LargeRequest - Limits::KiB, 7);
    for (size_t filled = 0; filled <= Limits::AllStructuresSizeForVisitors; filled += bulky.size()) {
        const std::string name = Concat("board ", filled);
        stage.Place(name, "prop 6050");
        structures.Scribble(
            {.EntityId = stage.Ids.at(name), .Type = Shared::MessageBoard::Drawing::Canvas, .Data = bulky});
    }
    const Scribble drawing{.EntityId = stage.Ids.at("board"),
                           .Type = Shared::MessageBoard::Drawing::Canvas,
                           .Data = Testing::BoardPicture(32, 32)};
    stage.StandBy(*stage.visitor, drawing.EntityId);
    const auto before = stage.Kept();
    const std::string full = L10N::T::_("이 섬에는 더 이상 놓을 수 없습니다.");
    EXPECT_EQ(RefusalIn(stage.visitor->Ask(drawing)), full);
    EXPECT_EQ(RefusalIn(stage.visitor->Command("prop 6011 position:104,74")), full);
    // Compared whole: the island holds megabytes.
    EXPECT_TRUE(stage.Kept() == before);

    stage.host->Take();
    EXPECT_EQ(stage.host->Ask(drawing).One<ArtifactState>().Scribble->Data, drawing.Data);
    const size_t built = stage.island.Island().Artifacts.size();
    EXPECT_EQ(RefusalIn(stage.host->Command("prop 6011 position:104,74")), std::nullopt);
    EXPECT_EQ(stage.island.Island().Artifacts.size(), built + 1);
}

namespace Tiles {

/// Tiles of the creative island's own map, clear of what the stage puts up.
constexpr const char* Sea = "10 10";
constexpr const char* Tree = "106 70";
constexpr const char* Banned = "82 72";
constexpr const char* Meadow = "104 70";
/// A river's tile whose corner on the bank is dry, and the deeper one beside it, away from the stage.
constexpr const char* RiverEdge = "169 99";
constexpr const char* RiverMiddle = "170 99";

std::string At(const char* tile) {
    auto words = Words(tile, " ");
    return Concat(words[0], ",", words[1]);
}

} // namespace Tiles

// What a visitor sends is held to the build grid's own rules of the ground, with the grid's own words: a stranger's
// client may name any tile, and the host's island would keep a house in the sea or a tree inside a wall. The host is
// held to what grows there, as its own grid holds it, so that both grids and the island answer alike for a tile; the
// host's developer tools build into the water, and any size, as they please.
TEST(CreativeIsland, EverybodyBuildsOnlyWhereTheBuildGridWould) {
    using namespace Tiles;
    const auto word = [](const char* text) { return std::string(L10N::T::_(text)); };
    struct Case {
        std::string Line, Reason;
        bool VisitorOnly = false;
    };
    const Case cases[] = {
        {Concat("prop 6011 position:", At(Sea)), word("물 위에는 지을 수 없습니다."), true},
        {Concat("prop 6011 position:", At(Banned)), word("이곳의 땅에는 지을 수 없습니다."), true},
        // Named as the tree that stands there, to the host too, whose own grid refuses it alike.
        {Concat("prop 6001 size:3,3 position:", At(Tree)), ""},
        // A bridge spans rivers and lakes only.
        {Concat("prop 6014 position:", At(Meadow)), word("이런 땅에는 지을 수 없는 것입니다."), true},
        // And it stands in water deep enough for its piles, as the build grid reads the river's depth.
        {Concat("prop 6014 position:", At(RiverEdge)), word("물이 너무 얕습니다."), true},
        {Concat("natural ", Banned, " 10001"), word("이곳의 땅에는 지을 수 없습니다."), true},
        {Concat("natural ", Tree, " 10002"), "", true},
        {Concat("natural 300 10 10001"), word("섬 밖에는 지을 수 없습니다.")},
        // Not among what the build panel offers.
        {Concat("natural ", Meadow, " 10034"), L10N::T::_("{0} 명령을 읽을 수 없습니다.", "natural")},
        // A gate of one tile that claims a field's worth of them, a house larger than its kind's largest, and a gate
        // storeys high.
        {Concat("prop 6011 size:32,32 position:", At(Meadow)), word("이 크기로는 지을 수 없습니다."), true},
        {Concat("prop 6001 size:4,3 position:", At(Meadow)), word("이 크기로는 지을 수 없습니다."), true},
        {Concat("prop 6011 stories:3 position:", At(Meadow)), word("이 크기로는 지을 수 없습니다."), true},
        // Every client turns a structure by quarters, and could draw none turned otherwise.
        {Concat("prop 6011 rotation:5 position:", At(Meadow)), L10N::T::_("{0} 명령을 읽을 수 없습니다.", "prop")},
    };
    for (const bool byHost : {false, true}) {
        for (const auto& [line, reason, visitorOnly] : cases) {
            if (byHost && visitorOnly) continue;
            SCOPED_TRACE(Concat(byHost ? "the host: " : "a visitor: ", line));
            Stage stage(ClusterMode::Editable);
            const auto before = stage.Kept();
            const auto refusal = RefusalIn((byHost ? stage.host : stage.visitor)->Command(line));
            ASSERT_THAT(refusal, Optional(Not(IsEmpty())));
            if (!reason.empty()) EXPECT_EQ(*refusal, reason);
            EXPECT_EQ(stage.Kept(), before);
        }
    }
    // Nor does a natural object grow where a structure stands.
    Stage stage(ClusterMode::Editable);
    const auto& gate = stage.island.Island().Artifacts.at(stage.Ids.at("gate"));
    EXPECT_THAT(RefusalIn(stage.visitor->Command(Concat("natural ", gate.Tile.x, " ", gate.Tile.y, " 10001"))),
                Optional(Not(IsEmpty())));
    EXPECT_THAT(stage.island.Island().AddedNatural, IsEmpty());
    // Open ground takes both.
    EXPECT_EQ(RefusalIn(stage.visitor->Command(Concat("natural ", Meadow, " 10001"))), std::nullopt);
    EXPECT_EQ(RefusalIn(stage.visitor->Command("prop 6011 position:105,70")), std::nullopt);
    // The panel's own sizes: the kind's, turned as the gate stands, and any no larger for a house of variable size.
    const auto open = stage.island.OpenGround(2, {2, 2}, {100, 60});
    EXPECT_EQ(
        RefusalIn(stage.visitor->Command(Concat("prop 6011 rotation:1 size:1,1 position:", open[0].x, ",", open[0].y))),
        std::nullopt);
    EXPECT_EQ(RefusalIn(stage.visitor->Command(
                  Concat("prop 6002 rotation:3 size:1,2 stories:3 position:", open[1].x, ",", open[1].y))),
              std::nullopt);
    EXPECT_EQ(RefusalIn(stage.visitor->Command(Concat("prop 6014 position:", At(RiverMiddle)))), std::nullopt);
}

// What a visitor leaves in a structure is what the structure's own popups let a player choose: incense from the bag,
// on a mannequin clothes of the slot that are not worn, and on a board a text of the text popup's length or a drawing
// where the board has a canvas.
TEST(CreativeIsland, AVisitorPutsInOnlyWhatTheMenuWouldChoose) {
    const auto text = [](size_t length) { return Bytes(length, uint8_t('a')); };
    const std::pair<const char*, std::function<Received(Stage&)>> cases[] = {
        {"charging without incense",
         [](Stage& at) { return at.visitor->Ask(ChargeEffect{.EntityId = at.Ids.at("burner"), .ItemId = "berry"}); }},
        {"charging with a berry that says it is incense",
         [](Stage& at) { return at.visitor->Ask(ChargeEffect{.EntityId = at.Ids.at("burner"), .ItemId = "forged"}); }},
        {"a text longer than the popup takes",
         [&](Stage& at) { return at.visitor->Ask(Scribble{.EntityId = at.Ids.at("board"), .Data = text(141)}); }},
        {"a text that is not one",
         [](Stage& at) { return at.visitor->Ask(Scribble{.EntityId = at.Ids.at("board"), .Data = {0xFF, 0xFE}}); }},
        {"writing on what is no board",
         [&](Stage& at) { return at.visitor->Ask(Scribble{.EntityId = at.Ids.at("gate"), .Data = text(1)}); }},
        {"a hat for the mannequin's body",
         [](Stage& at) { return at.visitor->Ask(ChangeMannequinDisplay{at.Ids.at("mannequin"), {}, "body", "hat"}); }},
        {"a berry that says it is a hat",
         [](Stage& at) {
             return at.visitor->Ask(ChangeMannequinDisplay{at.Ids.at("mannequin"), {}, "head", "forged"});
         }},
        {"a berry that says it is a hat, on the head",
         [](Stage& at) { return at.visitor->Ask(Equip{.SlotName = "head", .ItemId = "forged", .Action = "equip"}); }},
        {"a hat that the visitor wears",
         [](Stage& at) {
             at.visitor->Ask(Equip{.SlotName = "head", .ItemId = "hat", .Action = "equip"});
             return at.visitor->Ask(ChangeMannequinDisplay{at.Ids.at("mannequin"), {}, "head", "hat"});
         }},
        {"a board's mark of neither kind",
         [&](Stage& at) {
             return at.visitor->Ask(Scribble{
                 .EntityId = at.Ids.at("board"), .Type = Shared::MessageBoard::Drawing::Invalid, .Data = text(1)});
         }},
    };
    for (const auto& [name, send] : cases) {
        SCOPED_TRACE(name);
        Stage stage(ClusterMode::Editable);
        const auto before = stage.Kept();
        EXPECT_THAT(RefusalIn(send(stage)), Optional(Not(IsEmpty())));
        EXPECT_EQ(stage.Kept(), before);
    }
    Stage stage(ClusterMode::Editable);
    EXPECT_EQ(RefusalIn(stage.visitor->Ask(Scribble{.EntityId = stage.Ids.at("board"), .Data = text(140)})),
              std::nullopt);
    EXPECT_TRUE(stage.island.Island().Artifacts.at(stage.Ids.at("board")).States.Scribble);
}

// A board keeps a drawing only as its drawing popup makes one, a PNG of the board's canvas with no more frames than the
// board shows, since every client on the island decodes what it keeps; whoever sends another is told why.
TEST(CreativeIsland, ABoardKeepsOnlyAPictureOfItsCanvas) {
    using Testing::BoardPicture;
    const auto cut = [](Bytes file) { return Bytes(file.begin(), file.end() - 20); };
    const std::tuple<const char*, const char*, Bytes> cases[] = {
        {"wider than the canvas", "board", BoardPicture(33, 32)},
        {"shorter", "board", BoardPicture(32, 31)},
        {"far larger", "board", BoardPicture(128, 128)},
        {"two frames on a board of one", "board", BoardPicture(32, 32, 2)},
        {"five frames on a board of four", "wide board", BoardPicture(64, 32, 5)},
        {"the other board's canvas", "wide board", BoardPicture(32, 32)},
        {"no picture", "board", Bytes(100, 7)},
        {"a picture cut short", "board", cut(BoardPicture(32, 32))},
        {"nothing", "board", {}},
    };
    Stage stage(ClusterMode::Editable);
    stage.Place("wide board", "prop 6051");
    const auto draw = [&](IslandClient& sender, const char* board, Bytes data) {
        // Every drawing here comes within the pace and the reach that a visitor keeps.
        Time::Advance(60);
        stage.StandBy(sender, stage.Ids.at(board));
        return RefusalIn(sender.Ask(Scribble{
            .EntityId = stage.Ids.at(board), .Type = Shared::MessageBoard::Drawing::Canvas, .Data = std::move(data)}));
    };
    const auto before = stage.Kept();
    for (auto* sender : {stage.host.get(), stage.visitor.get()}) {
        for (const auto& [name, board, data] : cases) {
            SCOPED_TRACE(Concat(sender == stage.host.get() ? "host: " : "visitor: ", name));
            EXPECT_EQ(draw(*sender, board, data), L10N::T::_("이 표지판에 맞지 않는 그림입니다."));
            EXPECT_EQ(stage.Kept(), before);
        }
    }
    // What the popup makes is kept, of one frame or of as many as the board shows.
    for (const auto& [board, data] :
         {std::pair{"board", BoardPicture(32, 32)}, std::pair{"wide board", BoardPicture(64, 32, 4)}}) {
        SCOPED_TRACE(board);
        EXPECT_EQ(draw(*stage.visitor, board, data), std::nullopt);
        EXPECT_EQ(stage.island.Island().Artifacts.at(stage.Ids.at(board)).States.Scribble.value().Data, data);
    }
}

// The ring keeps a target only within its reach and walks the player up to it before an entry is sent, so a visitor
// acts on a structure only from within that reach of where the visitor's own moves put it; the host's own client holds
// itself to the ring.
TEST(CreativeIsland, AVisitorActsOnlyWithinTheRingsReach) {
    Stage stage(ClusterMode::Editable);
    const std::string gate = stage.Ids.at("gate");
    const Point2 tile = stage.island.Island().Artifacts.at(gate).Tile;
    // A tile is 200 units, the ring's reach 2,000.
    const std::tuple<const char*, Point2, bool> cases[] = {
        {"beside it", tile, true},
        {"nine tiles east", tile + Point2(9, 0), true},
        {"nine tiles south", tile - Point2(0, 9), true},
        {"eleven tiles west", tile - Point2(11, 0), false},
        {"eight tiles on both axes", tile + Point2(8, 8), false},
        {"across the island", tile + Point2(20, 25), false},
    };
    bool open = false;
    for (const auto& [name, at, near] : cases) {
        SCOPED_TRACE(name);
        stage.visitor->WalkTo(at);
        const auto before = stage.Kept();
        const auto refusal = RefusalIn(open ? stage.visitor->Ask(CloseGate{gate}) : stage.visitor->Ask(OpenGate{gate}));
        if (near) {
            EXPECT_EQ(refusal, std::nullopt);
            open = !open;
        } else {
            EXPECT_EQ(refusal, L10N::T::_("너무 멀리 있습니다."));
            EXPECT_EQ(stage.Kept(), before);
        }
        EXPECT_EQ(stage.island.Island().Artifacts.at(gate).States.GateOpened, open);
    }
    // Nor does a visitor take away a tree that stands out of reach.
    const auto felling = DisappearEntityOnTile{.Tile = stage.Tree};
    EXPECT_EQ(RefusalIn(stage.visitor->Ask(felling)), L10N::T::_("너무 멀리 있습니다."));
    EXPECT_THAT(stage.island.Island().RemovedNatural, IsEmpty());
    stage.visitor->WalkTo(stage.Tree + Point2(3, 0));
    EXPECT_EQ(RefusalIn(stage.visitor->Ask(felling)), std::nullopt);
    // The host, who offered to fell the same tree, is told that it is gone, and nobody else hears of it again.
    stage.host->WalkTo(stage.Tree + Point2(-3, 0));
    stage.visitor->Take();
    const auto again = stage.host->Ask(felling);
    EXPECT_EQ(RefusalIn(again), std::nullopt);
    EXPECT_THAT(again.All<DisappearEntityOnTile>(), ElementsAre(Field(&DisappearEntityOnTile::Tile, stage.Tree)));
    EXPECT_THAT(stage.visitor->Take().All<DisappearEntityOnTile>(), IsEmpty());
    EXPECT_THAT(stage.island.Island().RemovedNatural, ElementsAre(stage.Tree));
    stage.host->WalkTo(Point2::zero);
    EXPECT_EQ(RefusalIn(open ? stage.host->Ask(CloseGate{gate}) : stage.host->Ask(OpenGate{gate})), std::nullopt);
    EXPECT_EQ(stage.island.Island().Artifacts.at(gate).States.GateOpened, !open);
}

// A command that names nothing it can act on is answered with the reason, so that whatever sent it is not left
// waiting for a change that never comes.
TEST(Refusals, EveryCommandThatChangesNothingIsAnswered) {
    Stage stage(ClusterMode::Editable);
    for (const char* line :
         {"m 10", "m 10 x", "it seed_corn", "it no_such_thing 1", "prop 1 position:104,70", "it_color no_such_item",
          "pet_grazing no_such_item", "pet_grazing seed", "natural 104 70", "remove_grazing no_such_pet"}) {
        for (auto* sender : {stage.host.get(), stage.visitor.get()}) {
            if (std::string_view(line).starts_with("remove") && sender == stage.visitor.get()) continue;
            const auto answer = sender->Command(line);
            EXPECT_THAT(RefusalIn(answer), Optional(Not(IsEmpty()))) << line << ": " << answer.Names();
        }
    }
}

// Whatever a visitor changes goes to everybody on the island, a board's drawing at up to a large request each time,
// so a visitor's changes keep a pace and one fast client floods nobody; the host builds its own island freely.
TEST(CreativeIsland, AVisitorsChangesKeepAPace) {
    Stage stage(ClusterMode::Editable);
    const std::string board = stage.Ids.at("board"), gate = stage.Ids.at("gate");
    const auto draw = [&](IslandClient& sender) {
        return sender.Ask(Scribble{
            .EntityId = board, .Type = Shared::MessageBoard::Drawing::Canvas, .Data = Testing::BoardPicture(32, 32)});
    };
    const auto swing = [&, open = false](IslandClient& sender) mutable {
        open = !open;
        return open ? sender.Ask(OpenGate{gate}) : sender.Ask(CloseGate{gate});
    };
    const auto open = stage.island.OpenGround(2 * Limits::ChangesAtOnce + 4, Point2::one, {104, 74});
    const auto build = [&, next = size_t(0)](IslandClient& sender) mutable {
        const Point2 tile = open.at(next++);
        return sender.Command(Concat("prop 6011 position:", tile.x, ",", tile.y));
    };
    const auto dress = [](IslandClient& sender) {
        return sender.Ask(Equip{.SlotName = "head", .ItemId = "hat", .Action = "equip"});
    };
    const auto dye = [](IslandClient& sender) { return sender.Command("it_color hat"); };
    const std::tuple<const char*, std::function<Received(IslandClient&)>, double, double> cases[] = {
        {"drawing", draw, Limits::DrawingsAtOnce, Limits::DrawingsPerSecond},
        {"opening and closing a gate", swing, Limits::ChangesAtOnce, Limits::ChangesPerSecond},
        {"changing clothes", dress, Limits::ChangesAtOnce, Limits::ChangesPerSecond},
        {"dyeing clothes", dye, Limits::ChangesAtOnce, Limits::ChangesPerSecond},
        {"building", build, Limits::ChangesAtOnce, Limits::ChangesPerSecond},
    };
    for (auto [name, send, atOnce, perSecond] : cases) {
        SCOPED_TRACE(name);
        Time::Advance(60);
        for (int i = 0; i < atOnce; ++i) EXPECT_EQ(RefusalIn(send(*stage.visitor)), std::nullopt) << i;
        EXPECT_THAT(RefusalIn(send(*stage.visitor)), Optional(Not(IsEmpty())));
        Time::Advance(1 / perSecond);
        EXPECT_EQ(RefusalIn(send(*stage.visitor)), std::nullopt);
        for (int i = 0; i <= atOnce; ++i) ASSERT_EQ(RefusalIn(send(*stage.host)), std::nullopt) << i;
    }
}

// Every client loads a pattern by the name that a remodelling names, and shows what a building's add-ons are: a visitor
// may give a structure only the patterns that the remodelling popup offers, and only add-ons made for a building.
TEST(CreativeIsland, ARemodellingOrAnAddOnIsOnlyWhatItsPopupOffers) {
    Stage stage(ClusterMode::Editable);
    const std::string house = stage.Ids.at("house");
    const auto before = stage.Kept();
    for (const char* pattern : {"../../../../etc/passwd", "brick", "ui://shop"}) {
        const auto answer = stage.visitor->Ask(ArtifactDisplay{.EntityId = house, .Textures = {{"wall", pattern}}});
        EXPECT_THAT(RefusalIn(answer), Optional(Not(IsEmpty()))) << pattern;
    }
    EXPECT_EQ(stage.Kept(), before);

    stage.visitor->Ask(
        PlaceAddOns{.EntityId = house, .AddOnPlacements = {{1, "door"}, {2, "guitar"}, {3, "seed"}, {4, "forged"}}});
    std::vector<std::string> placed;
    for (const auto& [slot, item] : stage.island.Island().ArtifactAddOns.at(house)._AddOns) placed.push_back(item.Id);
    EXPECT_THAT(placed, ElementsAre("door"));
}

} // namespace
} // namespace Tarvish::Offline
