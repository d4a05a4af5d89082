// What each of a player's requests does, seen by the asker and by a second player.
#include "core/json/Json.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "data/items/Prototypes.h"
#include "engine/base/Log.h"
#include "engine/base/Owner.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/io/Files.h"
#include "net/messages/crafting/Recipes.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/interaction/Touch.h"
#include "net/messages/items/Equipment.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/pets/PetCare.h"
#include "net/messages/pets/Pets.h"
#include "net/messages/progression/Quests.h"
#include "net/messages/session/Replies.h"
#include "net/messages/session/Session.h"
#include "net/messages/social/Chat.h"
#include "net/messages/social/Emotions.h"
#include "net/messages/structures/ArtifactActions.h"
#include "net/messages/structures/Building.h"
#include "net/messages/structures/Farming.h"
#include "net/messages/structures/Storage.h"
#include "net/messages/world/Terrain.h"
#include "offline/player/Player.h"
#include "offline/saves/PlayerContext.h"
#include "offline/world/Cheats.h"
#include "offline/world/PerformanceYaml.h"
#include "support/engine/Sandbox.h"
#include "support/offline/LocalIsland.h"

#include <set>
#include <unistd.h>

namespace Tarvish::Offline {
namespace {

using namespace Messages;
using namespace testing;
using Shared::System::Interaction;
using Testing::IslandClient;

constexpr const char* House = "6001 size:3,3 tile:plank pillar:wood wall:wood roof:leaf";
/// The chunk of the island's entry point.
const SetChunk AtHome{{3, 4}};

Item Obtain(IslandClient& client, const std::string& prototype) {
    return client.Command("it " + prototype + " 1").One<InventoryUpdated>().Items.at(0);
}

/// Each in a place of its own within the chunk at home, as the island lets nothing stand on another, on ground cleared
/// of what grows there first, as the build grid asks; the beach and the water of the chunk stay as they are.
AppearArtifact Build(IslandClient& client, const std::string& what) {
    constexpr Point2 Home{48, 64};
    constexpr int Side = 16, Room = 3;
    for (int at = 0; at < Side * Side; ++at) {
        const Point2 tile = Home + Point2(at % (Side - Room + 1), at / (Side - Room + 1));
        if (tile.y > Home.y + Side - Room) break;
        client.Island().ClearGround(tile, {Room, Room});
        if (client.Island().IsOpen(tile, {Room, Room}))
            return client.Command(Concat("prop ", what, " position:", tile.x, ",", tile.y)).One<AppearArtifact>();
    }
    throw std::runtime_error("No room left at home");
}

std::vector<NaturalInfo> NaturalsOf(const Testing::Received& received) {
    std::vector<NaturalInfo> all;
    for (const auto& chunk : received.All<Chunk>())
        std::ranges::copy(NaturalInfo::FromBytes(chunk.Garden), back_inserter(all));
    return all;
}

std::vector<Interaction> MenuOf(IslandClient& client, const AppearArtifact& artifact) {
    std::vector<Interaction> menu;
    const Touch touch{.EntityId = artifact.EntityId, .EntityType = artifact.EntityType};
    for (const int code : client.Ask(touch).One<Touched>().Interactions) menu.push_back(Interaction{code});
    return menu;
}

template <class Request>
void ExpectRefusal(IslandClient& client, const Request& request) {
    EXPECT_THAT(client.Ask(request).template One<Abort>().Text, Not(IsEmpty())) << Request::CompiledType().RecordName;
}

class Requests : public Test {
protected:
    Requests() {
        host.Ask(AtHome);
        visitor.Ask(AtHome);
    }

    /// Whatever a request changed must also have reached the files, while the server still runs.
    void TearDown() override {
        island.AwaitSaves();
        EXPECT_EQ(Json::Write(WorldContext::Load(island.Island().Path).value()), Json::Write(island.Island()));
        const auto saved = PlayerContext::Load(island.Host().Path).value();
        const auto belongings = [](const PlayerContext& of) {
            return Json::Write(of.InventoryItems) + Json::Write(of.EquippedItems) + Json::Write(of.Musics);
        };
        EXPECT_EQ(belongings(saved), belongings(island.Host()));
    }

    Testing::LocalIsland island;
    IslandClient host = island.EnterAsHost();
    IslandClient visitor = island.EnterAsVisitor();
};

// Unanswered, as the game asks a local island only what it answers: its own client asking more is a fault of ours,
// logged once for each record, and a visitor's, which may be another version, is not.
TEST_F(Requests, AnUnknownRequestIsDroppedAndTheNextAnswered) {
    for (IslandClient* client : {&host, &visitor}) {
        for (int time = 0; time < 2; ++time) {
            client->Send(GetCollectible{});
            EXPECT_EQ(client->Ask(GetRecipes{}).Names(), "Recipes<");
        }
    }
    EXPECT_EQ(Testing::TakeErrors(),
              "The local server has no answer to GetCollectible, which the host's own client sent\n");
}

TEST_F(Requests, CataloguesAreAnswered) {
    EXPECT_THAT(host.Ask(GetQuests{"any"}).One<Quests>().Todos,
                AllOf(Not(IsEmpty()), Each(Field(&QuestToDo::Finished, true))));
    EXPECT_THAT(host.Ask(GetArtifactBlueprints{}).One<ArtifactBlueprints>().Ids, SizeIs(Gt(15)));
    EXPECT_THAT(host.Ask(GetAvailableEmotions{}).One<AvailableEmotions>().Motions, Not(IsEmpty()));
    EXPECT_EQ(host.Ask(GetEstateLicenses{}).Names(), "EstateLicenses<");
    EXPECT_EQ(host.Ask(GetFavoriteProducts{}).Names(), "Products<");
    // A rest is told afterwards as every server tells it, so that the guide's rest hears of it.
    const auto rest = host.Ask(RestOn{.EntityId = "tent"});
    EXPECT_EQ(rest.Names(), "OK< ArtifactResponse");
    EXPECT_EQ(std::tuple(rest.One<ArtifactResponse>().ArtifactId, rest.One<ArtifactResponse>().Action),
              std::tuple("tent", "rest"));
    EXPECT_EQ(host.Ask(Wash{}).One<Timer>().Duration, 5);
}

TEST_F(Requests, TheViewFollowsTheChunk) {
    const auto house = Build(host, House);
    EXPECT_EQ(host.Ask(AtHome).Names(), "");
    EXPECT_EQ(host.Ask(SetChunk{{4, 4}}).Names(), "Chunk Chunk Chunk");

    const auto inTheCorner = host.Ask(SetChunk{{255, 255}});
    EXPECT_THAT(inTheCorner.All<Chunk>(), SizeIs(4));
    EXPECT_EQ(inTheCorner.One<DisappearEntity>().EntityId, house.EntityId);
    const Point2 gate = island.OpenGround(1, Point2::one, {48, 64}).at(0);
    ASSERT_EQ(gate.y, 64) << "open ground in the chunk at home";
    EXPECT_EQ(host.Command(Concat("prop 6011 size:1,1 position:", gate.x, ",", gate.y)).Names(), "");
    EXPECT_THAT(host.Ask(AtHome).All<AppearArtifact>(), SizeIs(2));

    visitor.Take();
    host.Ask(DestructArtifact{house.EntityId});
    EXPECT_EQ(visitor.Take().One<DisappearEntity>().EntityId, house.EntityId);
}

TEST_F(Requests, MovesChatAndEmoticonsAreRelayedUnderTheSendersOwnId) {
    visitor.Ask(Move{host.EntityId, {{.Path = {{.Position = {100, 200}}, {.Position = {300, 400}}}}}});
    visitor.Ask(
        SayInExclusiveChannel{{.EntityId = host.EntityId, .Body = RadioTalk{"hi"}, .Speaker = RadioId{"Robin"}}});
    visitor.Ask(PlayEmoticon{.EntityId = host.EntityId, .EmoticonId = "smile"});

    const auto seen = host.Take();
    EXPECT_EQ(seen.One<Move>().EntityId, visitor.EntityId);
    EXPECT_EQ(seen.One<SayInExclusiveChannel>().Message.EntityId, visitor.EntityId);
    EXPECT_EQ(seen.One<SayInExclusiveChannel>().Message.Speaker->Name, "Friday");
    EXPECT_EQ(seen.One<PlayEmoticon>().EntityId, visitor.EntityId);
    EXPECT_EQ(seen.One<PlayEmoticon>().EmoticonId, "smile");
}

// Chat windows order lines by their time, so a line is passed on at the time that its client gave only where that is
// not beyond the island's clock. A time that is no number is refused with the record, as every such field is.
TEST_F(Requests, AChatLineKeepsNoTimeBeyondTheIslandsClock) {
    const double now = Time::Unix();
    for (const auto& [claimed, passed] :
         {std::pair{now - 1, now - 1}, {now + 1, now + 1}, {now + 3600, now}, {1e300, now}}) {
        SCOPED_TRACE(claimed - now);
        visitor.Ask(SayInExclusiveChannel{{.Time = claimed, .Body = RadioTalk{"hi"}}});
        EXPECT_EQ(host.Take().One<SayInExclusiveChannel>().Message.Time, passed);
    }
}

// A stroke drawn on the ground goes to the others only: the drawer's own client has drawn it as the finger moved.
TEST_F(Requests, AStrokeIsShownToTheOthersUnderTheDrawersOwnIdAndAtAPace) {
    const std::vector<DrawLineBase> stroke{{.Time = 5}, {.Position = {100, 0, 200}, .Time = 5}};
    host.Take();
    visitor.Ask(PlayerDrawLine{.PlayerId = host.EntityId, .DrawCommands = stroke});
    const auto seen = host.Take();
    EXPECT_EQ(seen.One<PlayerDrawLine>().PlayerId, visitor.EntityId);
    EXPECT_EQ(seen.One<PlayerDrawLine>().DrawCommands.at(1).Position, Vector3(100, 0, 200));
    EXPECT_THAT(visitor.Take().All<PlayerDrawLine>(), IsEmpty());

    for (int i = 1; i < Limits::StrokesAtOnce; ++i)
        EXPECT_EQ(visitor.Ask(PlayerDrawLine{.DrawCommands = stroke}).Names(), "") << i;
    EXPECT_THAT(visitor.Ask(PlayerDrawLine{.DrawCommands = stroke}).One<Abort>().Text, Not(IsEmpty()));
    EXPECT_EQ(host.Take().All<PlayerDrawLine>().size(), Limits::StrokesAtOnce - 1);
    Time::Advance(1);
    visitor.Ask(PlayerDrawLine{.DrawCommands = stroke});
    EXPECT_EQ(host.Take().All<PlayerDrawLine>().size(), 1u);
    // The host's own strokes keep no pace.
    for (int i = 0; i < Limits::StrokesAtOnce + 2; ++i) host.Ask(PlayerDrawLine{.DrawCommands = stroke});
    EXPECT_EQ(visitor.Take().All<PlayerDrawLine>().size(), Limits::StrokesAtOnce + 2);
}

TEST_F(Requests, PlayersMayOnlyTypeOrDictateOnTheIslandsChannel) {
    std::vector<std::string> warnings;
    Owner listener;
    Log::Received().Add(&listener, [&](const Log::Entry& entry) {
        if (entry.Severity == Log::Level::Warning) warnings.push_back(entry.Text);
    });
    using Shared::Chat::ChannelType;
    const auto say = [&](IslandClient& who, Message_ message, ChannelType channel = ChannelType::Region) {
        return who.Ask(SayInExclusiveChannel{std::move(message), channel}).All<SayInExclusiveChannel>().size() +
               host.Take().All<SayInExclusiveChannel>().size() + visitor.Take().All<SayInExclusiveChannel>().size();
    };

    EXPECT_EQ(say(visitor, {.Body = RadioTalk{"typed"}}), 2u);
    EXPECT_EQ(say(visitor, {.Body = RadioDictation{"spoken"}}), 2u);
    EXPECT_EQ(say(host, {.Body = RadioTalk{"the host's own"}}), 2u);

    EXPECT_EQ(say(visitor, {.Body = RadioNotice{{"The island closes"}}}), 0u);
    EXPECT_EQ(say(visitor, {.Body = RadioAlert{{"Alert"}}}), 0u);
    EXPECT_EQ(say(visitor, {.Body = RadioLink{"click", "https://example.invalid"}}), 0u);
    EXPECT_EQ(say(visitor, {.Body = RadioEntered{{host.EntityId}}}), 0u);
    EXPECT_EQ(say(visitor, {.Body = TranslatedRadioTalk{"hello"}}), 0u);
    EXPECT_EQ(say(visitor, {}), 0u);
    // A local island has no tribe, party, room or union of islands: a line for one would stand among the host's
    // tribe's or party's lines, in the name of a stranger.
    for (const auto channel : {ChannelType::System, ChannelType::Clan, ChannelType::ClanWar, ChannelType::Party,
                               ChannelType::PersonalRegions, ChannelType::Conversation, ChannelType::Invalid})
        EXPECT_EQ(say(visitor, {.Body = RadioTalk{"as a tribe"}}, channel), 0u) << EnumName(channel);
    EXPECT_EQ(say(host, {.Body = RadioTalk{"to the host's tribe"}}, ChannelType::Clan), 0u);
    EXPECT_EQ(say(host, {.Body = RadioNotice{{"no more from the host"}}}), 0u);
    // A line, typed or spoken, is as long as the chat input takes, in letters of any script.
    std::string longest;
    for (size_t i = 0; i < Limits::ChatLineLength; ++i) longest += "말";
    EXPECT_EQ(say(visitor, {.Body = RadioTalk{longest}}), 2u);
    EXPECT_EQ(say(visitor, {.Body = RadioTalk{longest + "!"}}), 0u);
    EXPECT_EQ(say(visitor, {.Body = RadioDictation{longest}}), 2u);
    EXPECT_EQ(say(visitor, {.Body = RadioDictation{longest + "!"}}), 0u);

    // Once for each sender, not for every line.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("Refused a chat line"), HasSubstr("Refused a chat line")));
    Log::Received().RemoveAll(&listener);
}

// Walking and talking are passed on to everybody, so each player's client is held to a pace.
TEST_F(Requests, ChatAndMovesAreHeldToAPace) {
    const auto say = [&] {
        return visitor.Ask(SayInExclusiveChannel{{.Body = RadioTalk{"hi"}}, Shared::Chat::ChannelType::Region});
    };
    const auto talkFreely = [&](double lines) {
        for (int i = 0; i < lines; ++i) EXPECT_EQ(say().Names(), "SayInExclusiveChannel") << i;
        EXPECT_THAT(say().One<Abort>().Text, Not(IsEmpty()));
    };
    talkFreely(Limits::ChatLinesAtOnce);
    Time::Advance(1);
    talkFreely(Limits::ChatLinesPerSecond);

    // A step a move, from where the visitor landed.
    const Vector2 from = visitor.At();
    const auto walk = [&](double moves) {
        host.Take();
        for (int i = 0; i < moves + 5; ++i)
            visitor.Send(Move{.Movements = {{.Path = {{.Position = {from.x + i, from.y}}}}}});
        visitor.Take();
        EXPECT_EQ(host.Take().All<Move>().size(), moves);
    };
    walk(Limits::MovesAtOnce);
    Time::Advance(1);
    walk(Limits::MovesPerSecond);
    // Those that were not passed on still tell where the visitor stands.
    const auto& players = island.Game.Island().Players();
    const auto& stood = (*std::ranges::find(players, visitor.EntityId, &Player::EntityId))->Context();
    EXPECT_EQ(stood.AppearPlayer.Move.Movements.at(0).Path.at(0).Position.x, from.x + Limits::MovesPerSecond + 4);
}

TEST_F(Requests, TheMarketIsSearchedAndItsClothesWorn) {
    const auto all = host.Ask(SearchProducts{}).One<Products>()._Products;
    EXPECT_EQ(host.Ask(SearchProducts{.Skip = 2}).One<Products>()._Products.at(0).Id, all.at(2).Id);
    EXPECT_THAT(host.Ask(SearchProducts{.Category = "none such"}).One<Products>()._Products, IsEmpty());
    // A search for one prototype, or a level, finds that alone.
    const Item& wanted = all.at(1).Items.at(0);
    const auto same = host.Ask(SearchProducts{.PrototypeId = wanted.Prototype}).One<Products>()._Products;
    ASSERT_THAT(same, Not(IsEmpty()));
    for (const auto& product : same) EXPECT_EQ(product.Items.at(0).Prototype, wanted.Prototype);
    EXPECT_EQ(
        host.Ask(SearchProducts{.PrototypeId = wanted.Prototype, .Level = RangePredicate{.Min = wanted.Level + 1}})
            .One<Products>()
            ._Products.size(),
        0u);
    EXPECT_THAT(host.Ask(SearchProducts{.Level = RangePredicate{.Max = wanted.Level}}).One<Products>()._Products,
                Not(IsEmpty()));
    // The search panel's tags: of each group one at least, so that a player who asks for instruments finds them alone.
    const auto tagged = [&](std::vector<std::vector<std::string>> groups) {
        std::set<std::string> prototypes;
        for (const auto& product : host.Ask(SearchProducts{.NestedTags = std::move(groups)}).One<Products>()._Products)
            prototypes.insert(product.Items.at(0).Prototype);
        return prototypes;
    };
    const auto instruments = tagged({{"instrument"}});
    EXPECT_THAT(instruments, testing::Contains("instrument_guitar"));
    EXPECT_THAT(instruments, Each(testing::StartsWith("instrument_")));
    EXPECT_THAT(tagged({{"instrument", "none such"}}), testing::ContainerEq(instruments));
    EXPECT_THAT(tagged({{"instrument"}, {"none such"}}), IsEmpty());
    EXPECT_EQ(tagged({{""}}).size(), tagged({}).size());
    // Refused in words, since the player's screen shows what the refusal says.
    const auto unknown = host.Ask(BuyProduct{"none such"});
    EXPECT_EQ(unknown.Names(), "Error<");
    EXPECT_THAT(unknown.One<Error>().Text, Not(IsEmpty()));

    const auto bought = host.Ask(BuyProduct{all[0].Id});
    EXPECT_EQ(bought.Names(), "InventoryUpdated OK<");
    EXPECT_NE(host.Ask(BuyProduct{all[0].Id}).One<InventoryUpdated>().Items[0].Id,
              bought.One<InventoryUpdated>().Items[0].Id);

    const auto hat = Obtain(host, "hat_straw");
    // The equipment screen puts an item only in the slot that it is made for.
    const auto berry = Obtain(host, "berry");
    for (const auto& [slot, item] : {std::pair{"body", hat.Id}, {"head", berry.Id}, {"wings", hat.Id}}) {
        const auto refused = host.Ask(Equip{.SlotName = slot, .ItemId = item, .Action = "equip"});
        EXPECT_THAT(refused.One<Abort>().Text, Not(IsEmpty())) << slot;
    }
    EXPECT_THAT(island.Host().EquippedItems, Each(Pair(_, Not(testing::AnyOf(hat.Id, berry.Id)))));
    EXPECT_EQ(host.Ask(Equip{.SlotName = "head", .ItemId = hat.Id, .Action = "equip"}).Names(),
              "Equipments< PlayerDisplay");
    EXPECT_THAT(visitor.Take().One<PlayerDisplay>().Head, Optional(Not(IsEmpty())));
    EXPECT_EQ(host.Command("it_color " + hat.Id).Names(), "InventoryUpdated PlayerDisplay");
    // A worn item is not thrown away, whoever asks; the rest of the request is.
    EXPECT_THAT(host.Ask(DumpItems{.ItemIds = {hat.Id, berry.Id, "none such"}}).One<InventoryUpdated>().RemovedItemIds,
                ElementsAre(berry.Id));
    EXPECT_EQ(host.Ask(DumpItems{.ItemIds = {hat.Id}}).Names(), "Abort<");
    EXPECT_FALSE(host.Ask(Equip{.SlotName = "head", .Action = "unequip"}).One<PlayerDisplay>().Head);

    EXPECT_THAT(host.Ask(DumpItems{.ItemIds = {hat.Id}}).One<InventoryUpdated>().RemovedItemIds, ElementsAre(hat.Id));
    EXPECT_EQ(host.Ask(Equip{.SlotName = "head", .ItemId = hat.Id, .Action = "equip"}).Names(), "Abort<");
}

TEST_F(Requests, ScoresAreKeptAndPlayed) {
    const auto guitar = Obtain(host, "instrument_guitar");
    EXPECT_EQ(host.Ask(SaveMusicToSlot{2, {"Shanty", Bytes{1, 2}}}).Names(), "OK<");
    EXPECT_EQ(host.Ask(GetMusics{}).One<Musics>()._Musics.at(2).Name, "Shanty");
    EXPECT_THAT(host.Ask(GetMusics{}).One<Musics>().SharedMusics, IsEmpty());
    // A piece that cannot be played is refused, so that the player hears why.
    EXPECT_EQ(host.Ask(PlayMusic{1, guitar.Id}).Names(), "Abort<");
    // Only an instrument plays, and it plays with its own sound.
    const auto berry = Obtain(host, "berry");
    EXPECT_EQ(host.Ask(PlayMusic{2, berry.Id}).Names(), "Abort<");
    EXPECT_THAT(visitor.Take().All<Musician>(), IsEmpty());

    // The piece goes out as the island's news and has no reply: its player hears the news too, which its client waits
    // for.
    EXPECT_EQ(host.Ask(PlayMusic{2, guitar.Id}).Names(), "Musician");
    const auto playing = visitor.Take().One<Musician>();
    EXPECT_EQ(playing.Music.value().Name, "Shanty");
    EXPECT_EQ(playing.EntityId, host.EntityId);
    EXPECT_EQ(playing.Timbre, "guitar");
    EXPECT_EQ(host.Ask(StopMusic{}).Names(), "Musician");
    EXPECT_FALSE(visitor.Take().One<Musician>().Music);
    // The whole score goes to everybody, so pieces are started at a pace.
    for (int i = 1; i < Limits::PiecesAtOnce; ++i)
        EXPECT_THAT(host.Ask(PlayMusic{2, guitar.Id}).All<Abort>(), IsEmpty());
    EXPECT_THAT(host.Ask(PlayMusic{2, guitar.Id}).One<Abort>().Text, Not(IsEmpty()));
    Time::Advance(1);
    EXPECT_THAT(host.Ask(PlayMusic{2, guitar.Id}).All<Abort>(), IsEmpty());

    EXPECT_EQ(host.Ask(RemoveMusicFromSlot{2}).Names(), "OK<");
    EXPECT_EQ(host.Ask(RemoveMusicFromSlot{2}).Names(), "Abort<");
}

TEST_F(Requests, StructuresOfferWhatTheirStateAllows) {
    const auto gate = Build(host, "6011");
    EXPECT_THAT(MenuOf(host, gate), ElementsAre(Interaction::DestructArtifact, Interaction::OpenGate));
    EXPECT_THAT(MenuOf(host, Build(host, "6320")),
                ElementsAre(Interaction::DestructArtifact, Interaction::Wash, Interaction::Rest));
    EXPECT_TRUE(host.Ask(OpenGate{gate.EntityId}).One<ArtifactState>().GateOpened);
    EXPECT_THAT(MenuOf(host, gate), Contains(Interaction::CloseGate));
    // An order that changes nothing tells nobody else; its sender, whose ring offered it from a state gone stale,
    // hears how the gate stands.
    visitor.Take();
    EXPECT_TRUE(host.Ask(OpenGate{gate.EntityId}).One<ArtifactState>().GateOpened);
    EXPECT_THAT(visitor.Take().All<ArtifactState>(), IsEmpty());
    EXPECT_FALSE(host.Ask(CloseGate{gate.EntityId}).One<ArtifactState>().GateOpened);

    const auto musicBox = Build(host, "6043");
    EXPECT_TRUE(host.Ask(TurnOnMusic{musicBox.EntityId}).One<ArtifactDisplay>().Music);
    EXPECT_THAT(MenuOf(host, musicBox), Contains(Interaction::TurnOffMusic));
    EXPECT_FALSE(host.Ask(TurnOffMusic{musicBox.EntityId}).One<ArtifactDisplay>().Music);

    // A warehouse's sections are an online server's to keep, and this one answers none of their requests: here it is
    // only a shed that can be taken down, with no way into its sections or their settings.
    EXPECT_THAT(MenuOf(host, Build(host, "6035")), ElementsAre(Interaction::DestructArtifact));
}

TEST_F(Requests, StructuresAreDecorated) {
    const auto id = Build(host, "6041").EntityId;
    EXPECT_TRUE(host.Ask(Display{id}).One<ArtifactDisplay>().Decorations.contains("deco"));
    const auto burner = Build(host, "6055").EntityId;
    const auto incense = Obtain(host, "incense").Id;
    EXPECT_TRUE(host.Ask(ChargeEffect{.EntityId = burner, .ItemId = incense})
                    .One<ArtifactDisplay>()
                    .Decorations.contains("incense"));
    const auto board = Build(host, "6050").EntityId;
    EXPECT_EQ(host.Ask(Scribble{.EntityId = board, .Data = {7, 8}}).One<ArtifactState>().Scribble->Data, (Bytes{7, 8}));
}

// Remodelling changes a structure's part textures and nothing else of its look, whatever the request carries.
TEST_F(Requests, RemodellingChangesOnlyAStructuresTextures) {
    const auto house = Build(host, House);
    visitor.Take();
    ArtifactDisplay asked = house.Display;
    asked.Textures["wall"] = "stone_granite_01";
    asked.Color = "FF0000";
    asked.Music = {{"song", 0}};
    asked.Parts["roof"] = "anything";
    host.Ask(asked);
    const auto seen = visitor.Take().One<ArtifactDisplay>();
    EXPECT_EQ(seen.Textures.at("wall"), "stone_granite_01");
    EXPECT_EQ(seen.Color, house.Display.Color);
    EXPECT_FALSE(seen.Music);
    EXPECT_EQ(seen.Parts, house.Display.Parts);
    // The same textures again change nothing and tell nobody else: only their sender hears how the structure stands.
    EXPECT_EQ(host.Ask(asked).One<ArtifactDisplay>().Textures.at("wall"), "stone_granite_01");
    EXPECT_THAT(host.Ask(ArtifactDisplay{.EntityId = "none such"}).One<Abort>().Text, Not(IsEmpty()));
    EXPECT_THAT(visitor.Take().All<ArtifactDisplay>(), IsEmpty());
}

// The creative island is everybody's to build on, but each structure does only what its kind does.
TEST_F(Requests, AStructureDoesOnlyWhatItsKindOffers) {
    const auto house = Build(host, House).EntityId, gate = Build(host, "6011").EntityId;
    const auto before = Json::Write(island.Island());
    const auto asks = std::tuple{
        OpenGate{house},   Scribble{.EntityId = gate, .Data = {1}},
        ExtendFloor{gate}, TurnOnMusic{house},
        Display{gate},     PlantSeed{.EntityId = house, .SeedItemId = Obtain(visitor, "seed_corn").Id},
    };
    std::apply([&](const auto&... ask) { (ExpectRefusal(visitor, ask), ...); }, asks);
    ExpectRefusal(visitor, ChargeEffect{.EntityId = gate, .ItemId = Obtain(visitor, "incense").Id});
    EXPECT_EQ(Json::Write(island.Island()), before);

    // What a visitor builds or removes stays on the host's island.
    visitor.WalkTo(island.Island().Artifacts.at(gate).Tile);
    EXPECT_TRUE(visitor.Ask(OpenGate{gate}).One<ArtifactState>().GateOpened);
    visitor.WalkTo(island.Island().Artifacts.at(house).Tile);
    visitor.Ask(DestructArtifact{house});
    EXPECT_FALSE(island.Island().Artifacts.contains(house));
    const Point2 open = island.OpenGround(1, Point2::one, {64, 64}).at(0);
    EXPECT_EQ(visitor.Command(Concat("prop 6010 position:", open.x, ",", open.y)).One<AppearArtifact>().EntityType,
              6010);
    EXPECT_THAT(island.Island().Artifacts, SizeIs(2));
}

TEST_F(Requests, AMannequinIsDressedAndUndressed) {
    const auto mannequin = Build(host, "6052");
    const auto id = mannequin.EntityId, hat = Obtain(host, "hat_straw").Id, seed = Obtain(host, "seed_corn").Id;
    EXPECT_EQ(host.Ask(ChangeMannequinDisplay{id, {}, "head", seed}).Names(), "Abort<");
    EXPECT_TRUE(host.Ask(ChangeMannequinDisplay{id, {}, "head", hat}).One<ArtifactDisplay>().MannequinInfo->Head);
    const auto worn = host.Ask(Touch{id, {}, mannequin.EntityType}).One<Touched>().Mannequin->Head.value();
    EXPECT_EQ(worn.Id, hat);
    // Whoever touches it is shown the name of the clothes' kind, not the one that a record of them gives.
    EXPECT_EQ(worn.Name, LocalizedText::Of(Yaml::PrototypeYaml::GetItemPrototype("hat_straw")->Name));
    island.Host().FindItem(hat)->Name = "[c][ff0000]Mallory's[-][/c]";
    host.Ask(ChangeMannequinDisplay{id, {}, "head", hat});
    EXPECT_EQ(host.Ask(Touch{id, {}, mannequin.EntityType}).One<Touched>().Mannequin->Head->Name, worn.Name);

    EXPECT_EQ(host.Ask(TakeOutItem{id, {}, {hat}}).Names(), "ArtifactDisplay OK<");
    EXPECT_EQ(host.Ask(TakeOutItem{id, {}, {hat}}).Names(), "Abort<");
}

// Another player on the island offers the profile alone, under the player's name and level; touching oneself offers
// nothing.
TEST_F(Requests, APlayerTouchedOffersTheProfile) {
    const auto& hostFigure = island.Host().AppearPlayer;
    const struct {
        IslandClient& Toucher;
        std::string Touched;
        std::string Name;
    } cases[] = {{visitor, host.EntityId, hostFigure.Name}, {host, visitor.EntityId, "Friday"}};
    for (const auto& [toucher, id, name] : cases) {
        SCOPED_TRACE(name);
        const auto touched = toucher.Ask(Touch{id, {}, PlayerContext::MaleEntityType}).One<Touched>();
        EXPECT_EQ(touched.EntityName, name);
        EXPECT_EQ(touched.Interactions, std::vector{static_cast<int>(Interaction::GetProfile)});
    }
    EXPECT_THAT(host.Ask(Touch{host.EntityId, {}, PlayerContext::MaleEntityType}).One<Touched>().Interactions,
                IsEmpty());
    // The ring names the player's level beside the name.
    ASSERT_GT(hostFigure.Level, 0);
    EXPECT_EQ(visitor.Ask(Touch{host.EntityId, {}, PlayerContext::MaleEntityType}).One<Touched>().Level,
              hostFigure.Level);
}

TEST_F(Requests, AVisitorReadsTheIslandsNamesAndRefusalsInItsOwnLanguage) {
    const auto board = Build(host, "6051");
    const auto mannequin = Build(host, "6052");
    host.Command("natural 62 70 10001");
    const auto obtained = visitor.Command("it seed_corn 1");
    const auto seed = obtained.One<InventoryUpdated>().Items.at(0).Id;
    const auto reins = visitor.Command("it reins_mossback 1");
    const auto boardTouched = visitor.Ask(Touch{board.EntityId, {}, board.EntityType});
    const auto naturalTouched = visitor.Ask(Touch{"", {62, 70}, 10001});
    visitor.WalkTo(mannequin.Tile);
    const auto refused = visitor.Ask(ChangeMannequinDisplay{mannequin.EntityId, {}, "head", seed});
    const auto malformed = visitor.Command("prop 6001 position:x");
    const auto onTheBoard = visitor.Command(Concat("prop 6001 position:", board.Tile.x, ",", board.Tile.y));
    const auto onTheNatural = visitor.Command("prop 6001 position:62,70");

    // The host's tables were read in one language; each reader reads the same frames in its own.
    // A process that never chose a language reads the source texts, which are Korean: it goes back to them.
    const std::string hostLocale = LocalizeSystem::Locale().empty() ? "ko_KR" : LocalizeSystem::Locale();
    std::vector<std::string> naturalNames;
    for (const auto* locale : {"ko_KR", "en_US"}) {
        LocalizeSystem::SetLocale(locale);
        SCOPED_TRACE(locale);
        EXPECT_EQ(boardTouched.One<Touched>().EntityName, L10N::T::_("게시판"));
        naturalNames.push_back(naturalTouched.One<Touched>().EntityName);
        EXPECT_EQ(refused.One<Abort>().Text, L10N::T::_("마네킹에 입히거나 벗길 수 없습니다."));
        const Item item = obtained.One<InventoryUpdated>().Items.at(0);
        EXPECT_EQ(item.Name, L10N::T::_("옥수수 씨앗"));
        EXPECT_EQ(obtained.One<Info>().Text, L10N::T::_("{0} {1}개 획득", L10N::T::_("옥수수 씨앗"), 1));
        // The pet in the reins goes by its kind's name, in the reader's language too.
        const Item held = reins.One<InventoryUpdated>().Items.at(0);
        const auto* pet = held.Ext.As<Reins>();
        EXPECT_EQ(pet && pet->Pet ? std::string(pet->Pet->Name) : "no pet", L10N::T::_("이끼등"));
        // A refusal with a word in it: the word stays as the visitor typed it.
        EXPECT_EQ(malformed.One<Error>().Text, L10N::T::_("{0} 명령을 읽을 수 없습니다.", "prop"));
        // A refusal that names what stands in the way names it in the reader's language as well.
        const auto inTheWay = [](std::string name) {
            return L10N::T::_("{0:이} 자리를 차지하고 있습니다. 먼저 치워 주세요.", name);
        };
        EXPECT_EQ(onTheBoard.One<Error>().Text, inTheWay(L10N::T::_("게시판")));
        EXPECT_EQ(onTheNatural.One<Error>().Text, inTheWay(naturalNames.back()));
    }
    EXPECT_EQ(L10N::T::_("{0} 명령을 읽을 수 없습니다.", "prop"), "The command prop could not be read.");
    EXPECT_EQ(L10N::T::_("게시판"), "Message Board");
    EXPECT_EQ(L10N::T::_("이끼등"), "Mossback");
    EXPECT_NE(naturalNames[0], naturalNames[1]);
    EXPECT_THAT(naturalNames, Each(Not(IsEmpty())));
    // No locale set reads the source texts; setting an empty one would choose English for the tests after this one.
    if (hostLocale.empty())
        LocalizeSystem::Unload();
    else
        LocalizeSystem::SetLocale(hostLocale);
}

TEST_F(Requests, CommandsChangeTheIsland) {
    EXPECT_EQ(host.Command("m 83 71").One<Teleported>().Tile, Point2(83, 71));
    EXPECT_THAT(host.Command("IT seed_corn 5 3").One<InventoryUpdated>().Items,
                AllOf(SizeIs(3), Each(Field(&Item::Level, 5))));
    EXPECT_THAT(NaturalInfo::FromBytes(host.Command("natural 60 70 10001").One<GardenDiff>()._GardenDiff),
                Contains(NaturalInfo{{60, 70}, 10001}));

    const auto weather = host.Command("weather").One<Weather>()._Weather;
    const auto late = Testing::MakeVisitor();
    EXPECT_EQ(IslandClient(island).LogIn(island.OpenSession(&late)).One<Weather>()._Weather, weather);

    const auto reins = Obtain(host, "reins_mossback").Id;
    EXPECT_THAT(host.Command("pet_grazing " + reins).One<InventoryUpdated>().RemovedItemIds, ElementsAre(reins));
    EXPECT_EQ(host.Ask(GetGrazedPets{}).One<GrazedPets>().Data.at(0).EntityId, reins);
    const auto taken = host.Command("remove_grazing " + reins);
    EXPECT_THAT(taken.One<GrazedPets>().Data, IsEmpty());
    // The reins come back as they went out.
    EXPECT_THAT(taken.One<InventoryUpdated>().Items, ElementsAre(Field(&Item::Id, reins)));
}

// Taking a pet off the pasture gives its reins back, into a bag with room; a pet put out before the reins were kept
// gives a new pair of its kind.
TEST_F(Requests, APetTakenOffThePastureGivesItsReinsBack) {
    const auto first = Obtain(host, "reins_mossback").Id, second = Obtain(host, "reins_tuftling").Id;
    host.Command("pet_grazing " + first);
    host.Command("pet_grazing " + second);
    const size_t room = Offline::Limits::BagItems - island.Host().InventoryItems.size();
    host.Command(Concat("it seed_corn 1 ", room));
    EXPECT_EQ(host.Command("remove_grazing " + first).Names(), "Abort<");
    EXPECT_THAT(island.Island().GrazedPetList, SizeIs(2));

    island.Island().GrazedReins.clear();
    island.Host().InventoryItems.clear();
    EXPECT_THAT(host.Command("remove_grazing " + second).One<InventoryUpdated>().Items,
                ElementsAre(Field(&Item::Prototype, "reins_tuftling")));
}

// The local server tames no animal: every pair of reins it makes holds a tamed pet of its kind, with the reins' id,
// and that pet is the one that goes out to graze. Reins that a world kept before they held a pet are given theirs.
TEST_F(Requests, ReinsHoldTheTamedPetThatGoesOutToGraze) {
    const Item reins = Obtain(host, "reins_mossback");
    const auto* held = reins.Ext.As<Reins>();
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->Domesticated);
    EXPECT_EQ(held->PetEntityType, 3001);
    EXPECT_EQ(held->VehicleEntityType, 2001);
    ASSERT_TRUE(held->Pet);
    const Pet& pet = *held->Pet;
    EXPECT_EQ(pet.EntityId, reins.Id);
    EXPECT_EQ(pet.EntityType, 3001);
    EXPECT_EQ(pet.Name, PerformanceYaml::GetRein("reins_mossback")->PetName.ToString());
    EXPECT_EQ(pet.Rank, Shared::Animal::PetRank::Invalid);
    EXPECT_EQ(pet.Statistics.Level, 1);

    host.Command("pet_grazing " + reins.Id);
    const Pet grazing = host.Ask(GetGrazedPets{}).One<GrazedPets>().Data.at(0);
    EXPECT_EQ(grazing.EntityId, reins.Id);
    EXPECT_EQ(grazing.Name, pet.Name);
    EXPECT_EQ(grazing.Rank, pet.Rank);
    EXPECT_EQ(grazing.TamerEntityId, island.Host().AppearPlayer.EntityId);
    EXPECT_TRUE(grazing.Stat.GrazedAt);

    Item old = *Cheats::MakeItem("reins_tuftling", 1);
    old.Ext = {};
    island.Host().InventoryItems.push_back(old);
    IslandClient again(island);
    const auto bag = again.LogIn(island.OpenSession()).One<Inventory>().InventoryItems.Items;
    const auto found = std::ranges::find(bag, old.Id, &Item::Id);
    ASSERT_NE(found, bag.end());
    const auto* given = found->Ext.As<Reins>();
    ASSERT_TRUE(given && given->Pet);
    EXPECT_EQ(given->Pet->EntityId, old.Id);
    EXPECT_EQ(given->Pet->EntityType, 3003);
}

// An item keeps the texts of the language that the game had when it was made; the bag shows those of today's.
TEST_F(Requests, TheBagNamesItsItemsInTheLanguageOfTheDay) {
    const auto inAnotherLanguage = [](Item& item) {
        item.Name = std::string("Reins");
        item.Description = std::string("Made in another language.");
    };
    const auto namedToday = [](const std::vector<Item>& items) {
        std::string wrong;
        for (const Item& item : items) {
            const auto& prototype = *Yaml::PrototypeYaml::GetItemPrototype(item.Prototype);
            if (item.Name != prototype.Name.ToString() || item.Description != prototype.Description.ToString())
                wrong += Concat(" ", item.Prototype, ":", item.Name);
        }
        return wrong;
    };
    const auto reins = Obtain(host, "reins_mossback").Id;
    host.Command("pet_grazing " + reins);
    for (Item& item : island.Island().GrazedReins) inAnotherLanguage(item);
    EXPECT_EQ(namedToday(host.Command("remove_grazing " + reins).One<InventoryUpdated>().Items), "");

    for (Item& item : island.Host().InventoryItems) inAnotherLanguage(item);
    IslandClient again(island);
    const auto bag = again.LogIn(island.OpenSession()).One<Inventory>().InventoryItems.Items;
    EXPECT_THAT(bag, SizeIs(2));
    EXPECT_EQ(namedToday(bag), "");
}

// The same for what hangs on a building's walls: the editor names the add-on in hand by its item.
TEST_F(Requests, ABuildingNamesItsAddOnsInTheLanguageOfTheDay) {
    const std::string house = Build(host, House).EntityId;
    const std::string door = Obtain(host, "door_02_plank").Id;
    // The bag's door as a save written in another language names it; set here, behind the server's back, and put
    // back afterwards, since no request of the player's saves it.
    const auto renamed = [&](LocalizedText name) {
        for (Item& item : island.Host().InventoryItems) {
            if (item.Id == door) std::swap(item.Name, name);
        }
        return name;
    };
    const LocalizedText named = renamed(LocalizedText(std::string("Plain Door in another language")));
    host.Ask(PlaceAddOns{.EntityId = house, .AddOnPlacements = {{1, door}}});
    const Item hung = host.Ask(GetAddOns{house}).One<AddOns>()._AddOns.at(1);
    renamed(named);
    // The placing saved the bag with the other name, as the writer found it then; the file gets its own back.
    island.AwaitSaves();
    ASSERT_FALSE(island.Host().Save());
    EXPECT_EQ(hung.Id, door);
    EXPECT_EQ(hung.Name, Yaml::PrototypeYaml::GetItemPrototype("door_02_plank")->Name.ToString());
}

// A visitor's pet that the host takes off gives its reins back to the visitor: into the bag while it is on the island,
// and into the character kept for it once it has left, so that it finds them when it comes back.
TEST_F(Requests, AVisitorsPetTakenOffByTheHostGivesItsReinsBackToTheVisitor) {
    const auto reins = Obtain(visitor, "reins_mossback").Id;
    visitor.Command("pet_grazing " + reins);
    host.Take();
    const auto taken = host.Command("remove_grazing " + reins);
    EXPECT_THAT(taken.One<GrazedPets>().Data, IsEmpty());
    EXPECT_THAT(taken.All<InventoryUpdated>(), IsEmpty()) << "The host's bag takes nothing";
    EXPECT_THAT(visitor.Take().One<InventoryUpdated>().Items, ElementsAre(Field(&Item::Id, reins)));

    const auto friday = Testing::MakeVisitor("Saturday");
    const auto credentials = island.OpenSession(&friday, "192.168.0.7");
    std::string second;
    {
        IslandClient away(island);
        away.LogIn(credentials);
        second = Obtain(away, "reins_tuftling").Id;
        away.Command("pet_grazing " + second);
    }
    for (int frame = 0; frame < 20; ++frame) island.Process();
    EXPECT_THAT(host.Command("remove_grazing " + second).All<GrazedPets>().back().Data, IsEmpty());
    IslandClient back(island);
    EXPECT_THAT(back.LogIn(credentials).One<Inventory>().InventoryItems.Items, Contains(Field(&Item::Id, second)));
}

// The pasture is the host's: a visitor sees it and cannot empty it, and an id never carries more words.
TEST_F(Requests, OnlyTheHostTakesPetsOffThePasture) {
    const auto first = Obtain(host, "reins_mossback").Id, second = Obtain(host, "reins_tuftling").Id;
    EXPECT_EQ(host.Command("pet_grazing " + first + " extra").Names(), "Error<");
    host.Command("pet_grazing " + first);
    host.Command("pet_grazing " + second);
    EXPECT_THAT(visitor.Ask(GetGrazedPets{}).All<GrazedPets>().back().Data, SizeIs(2));

    EXPECT_EQ(visitor.Command("remove_grazing " + first).Names(), "Error<");
    EXPECT_EQ(host.Command("remove_grazing " + first + " " + second).Names(), "Error<");
    EXPECT_THAT(island.Island().GrazedPetList, SizeIs(2));
    EXPECT_THAT(host.Command("remove_grazing " + first).One<GrazedPets>().Data,
                ElementsAre(Field(&Pet::EntityId, second)));
}

// The console of either player waits for an answer to every line it sends.
TEST_F(Requests, ACommandThatTheIslandDoesNotKnowIsRefused) {
    for (IslandClient* client : {&host, &visitor}) {
        for (const char* line : {"list products", "", "   ", "collectible stone"})
            EXPECT_EQ(client->Command(line).Names(), "Error<") << line;
    }
}

struct Homestead {
    std::string House, Field, Clothes;
    NaturalInfo Tree;
    FIELDS(House, Field, Clothes, Tree)
};

Homestead Settle() {
    Testing::LocalIsland island;
    auto host = island.EnterAsHost();
    Homestead made{.Tree = NaturalsOf(host.Ask(AtHome)).at(0)};
    EXPECT_EQ(host.Ask(DisappearEntityOnTile{.Tile = made.Tree.Tile()}).Names(), "DisappearEntityOnTile");

    made.House = Build(host, House).EntityId;
    host.Ask(PlaceAddOns{.EntityId = made.House, .AddOnPlacements = {{1, Obtain(host, "door_02_plank").Id}}});
    host.Ask(ExtendFloor{.EntityId = made.House, .WithRoof = true});
    made.Field = Build(host, "6020").EntityId;
    host.Ask(PlantSeed{.EntityId = made.Field, .SeedItemId = Obtain(host, "seed_corn").Id});

    for (const auto& product : host.Ask(SearchProducts{}).One<Products>()._Products) {
        if (product.Items.at(0).Prototype == "clothes_soldier")
            made.Clothes = host.Ask(BuyProduct{product.Id}).One<InventoryUpdated>().Items.at(0).Id;
    }
    host.Ask(Equip{.SlotName = "body", .ItemId = made.Clothes, .Action = "equip"});
    host.Ask(SaveMusicToSlot{0, {"Shanty", Bytes{1, 2, 3}}});
    host.Ask(SetStorageItem{"guide", {4, 5}});
    host.Ask(Move{.Movements = {{.Path = {{.Position = {100, 200}}, {.Position = {13000, 15000}}}}}});
    return made;
}

void Revisit(const Homestead& made) {
    Testing::LocalIsland island;
    IslandClient host(island);
    const auto entering = host.LogIn(island.OpenSession());
    EXPECT_EQ(entering.One<Welcome>().Storage.Data.at("guide"), (Bytes{4, 5}));
    EXPECT_EQ(entering.One<Equipments>().Presets.front().second.ItemSlots.at("body").Id, made.Clothes);
    EXPECT_THAT(entering.One<AppearPlayer>().Display.Body, HasSubstr("soldier"));
    EXPECT_EQ(entering.One<AppearPlayer>().Move.Movements.at(0).Path.at(0).Position, (WorldPosition{13000, 15000}));
    EXPECT_EQ(host.Ask(GetMusics{}).One<Musics>()._Musics.at(0).Data, (Bytes{1, 2, 3}));

    const auto around = host.Ask(AtHome);
    EXPECT_THAT(NaturalsOf(around), AllOf(Not(IsEmpty()), Not(Contains(made.Tree))));
    const auto structures = around.All<AppearArtifact>();
    ASSERT_THAT(structures, SizeIs(2));
    EXPECT_EQ(structures[0].Stories, 2);
    EXPECT_EQ(structures[0].Display.AddOns.at(1).second, "door");
    EXPECT_EQ(host.Ask(GetAddOns{made.House}).One<AddOns>()._AddOns.at(1).Prototype, "door_02_plank");
    EXPECT_THAT(structures[1].Display.Crop, Optional(HasSubstr("corn")));
}

// Runs twice: the first time it settles the island, and starts this program anew to look at it.
TEST(SavedWorld, ANewProcessFindsEverythingThatThePlayerDid) {
    if (const char* folder = std::getenv("SETTLED_FOLDER")) {
        Files::SetDataFolder(folder);
        const auto notes = Files::DataFolder() / "homestead.json";
        Revisit(Json::Read<Homestead>(Files::Read(notes).value()).value());
        std::filesystem::remove(notes);
        return;
    }
    const auto notes = Files::DataFolder() / "homestead.json";
    ASSERT_FALSE(Files::Write(notes, Json::Write(Settle())));
    const auto command = Concat("SETTLED_FOLDER='", Files::DataFolder().string(), "' /proc/", getpid(),
                                "/exe --gtest_brief=1 --gtest_filter=SavedWorld.ANewProcess*");
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(notes)) << "The second process did not look";
}

} // namespace
} // namespace Tarvish::Offline
