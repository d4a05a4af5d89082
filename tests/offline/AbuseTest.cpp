// The local server is open to the whole network. Whatever a peer does, the host plays on and its saves stay sound.
#include "core/json/Json.h"
#include "core/text/L10N.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/io/Files.h"
#include "net/messages/crafting/Recipes.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/session/Clock.h"
#include "net/messages/session/Replies.h"
#include "net/messages/session/Session.h"
#include "net/messages/structures/ArtifactActions.h"
#include "net/messages/structures/Building.h"
#include "net/messages/structures/Storage.h"
#include "offline/player/Player.h"
#include "offline/saves/PlayerContext.h"
#include "offline/world/Cheats.h"
#include "offline/world/World.h"
#include "support/engine/Sandbox.h"
#include "support/offline/BoardPictures.h"
#include "support/offline/LocalIsland.h"

namespace Tarvish::Offline {
namespace {

using namespace Messages;
using namespace testing;
using Testing::AddOwnAddress;
using Testing::IslandClient;

/// A peer of the gateway that sends whatever it likes.
class RawPeer {
public:
    // Connects to the given address on the island's web port. Server and peer share one thread, so
    // the island has to be stepped until the socket has left Connecting, or nobody would accept
    // it. A refused connection ends the loop too, and shows later as a peer that is not open.
    explicit RawPeer(Testing::LocalIsland& island, const std::string& address = "127.0.0.1")
        : _island(island), _socket({address, island.Web.Port()}) {
        while (_socket.Poll() == TcpSocket::State::Connecting) island.Process();
    }

    // The socket may take just a part of the text, so the rest is offered again until nothing is
    // left. Asking IsOpen in between runs the island, which drains the other end; without that, a
    // body larger than the system's buffers would keep this loop going for good. It stops early
    // when the server hangs up.
    void Send(std::string_view text) {
        while (!text.empty() && IsOpen()) text.remove_prefix(_socket.Send(AsBytes(text)));
    }

    // More than a question: each call runs the island one step and moves up to 1024 bytes of the
    // answer into _answer. Tests call it for that effect alone, and a longer answer takes several
    // calls.
    bool IsOpen() {
        _island.Process();
        std::array<uint8_t, 1024> buffer;
        _answer += AsText(buffer).substr(0, _socket.Receive(buffer));
        return _socket.GetState() == TcpSocket::State::Open;
    }

    /// What the server said before it hung up.
    std::string Answer() {
        // Fits requests after which the server closes the connection. On one that stays open the
        // wait fails the test, and what has arrived so far is returned.
        EXPECT_TRUE(Testing::RunUntil([this] { return !IsOpen(); }));
        return _answer;
    }

private:
    // Stepped by every IsOpen, so the island has to outlive the peer.
    Testing::LocalIsland& _island;
    TcpSocket _socket;
    std::string _answer;
};

// Runs an open island with its host logged in. Whatever the body of a test does, TearDown then
// asks whether the host is still served and whether both saves still load.
class Abuse : public Test {
protected:
    // World and character in one string, so that a single comparison before and after shows a
    // change in either file.
    std::string Saves() const { return Files::Read(_worldPath).value() + Files::Read(_playerPath).value(); }

    // The order matters. The host has to get its answer while the island still runs; then the
    // island is destroyed, and only after that are the files loaded, so that what is checked is
    // what a closed island leaves behind.
    void TearDown() override {
        EXPECT_EQ(host.Ask(GetRecipes{}).All<Recipes>().size(), 1u);
        running.reset();
        EXPECT_TRUE(WorldContext::Load(_worldPath));
        EXPECT_EQ(PlayerContext::Load(_playerPath).value().AppearPlayer.Name, "Robin");
    }

    std::optional<Testing::LocalIsland> running{std::in_place, ClusterMode::Editable,
                                                AddOwnAddress("10.9.0.2") ? "0.0.0.0" : "127.0.0.1"};
    // Dangles once TearDown has reset the optional, so nothing after that may use it.
    Testing::LocalIsland& island = *running;
    // Members are built in the order they are declared: the island has to stand before the host
    // enters, and the host enters before the paths below are read.
    IslandClient host = island.EnterAsHost();

private:
    // Copies, since TearDown needs the paths after the island that held them is gone.
    const std::filesystem::path _worldPath = island.Island().Path, _playerPath = island.Host().Path;
};

TEST_F(Abuse, NobodyOverwritesTheHostsCharacter) {
    const auto before = Saves();
    // The last argument is the address the request seems to come from. Another device is turned
    // away with 403 whatever it asks; this device gets as far as 409, because the character exists
    // already.
    EXPECT_EQ(island.Post("/players", "name=Mallory&region=pe10sn_3", "192.168.0.7").StatusCode, 403);
    EXPECT_EQ(island.Post("/players", "name=Mallory&region=pe10sn_3").StatusCode, 409);
    EXPECT_EQ(Saves(), before);
}

TEST_F(Abuse, TheTeleportCommandMovesOnlyItsSenderAndOnlyOntoGround) {
    auto visitor = island.EnterAsVisitor();
    // The one tile here that can be stood on. In the list below, "m 20" lacks a number, and "m 10
    // 20" has two ordinary ones, so it is the ground there that has to refuse it.
    EXPECT_EQ(visitor.Command("m 83 71").One<Teleported>().Tile, Point2(83, 71));
    EXPECT_THAT(host.Take().All<Teleported>(), IsEmpty());
    // Refused with the reason, so that the map that sent it can say why nobody moved.
    for (const char* outside : {"m -1 20", "m 20 -3", "m 100000 20", "m 20 100000", "m 20", "m 10 20"})
        EXPECT_THAT(visitor.Command(outside).One<Error>().Text, Not(IsEmpty())) << outside;
}

TEST_F(Abuse, NobodyTakesAnothersIdentity) {
    // Three ways for another device to ask for the host's session: with no character, with an
    // empty record (%7B%7D is {} in a form), and with the host's own record.
    EXPECT_EQ(island.OpenSession(nullptr, "192.168.0.7").Token, "");
    EXPECT_EQ(island.Post("/sessions", "player=%7B%7D", "192.168.0.7").StatusCode, 403);
    EXPECT_EQ(island.OpenSession(&island.Host(), "192.168.0.7").Token, "");

    const auto friday = Testing::MakeVisitor();
    const auto session = island.OpenSession(&friday, "192.168.0.7");
    // Optional so that the visitor can hang up halfway through the test.
    std::optional<IslandClient> visitor(std::in_place, island);
    visitor->LogIn(session);
    EXPECT_EQ(island.OpenSession(&friday, "192.168.0.8").Token, "");

    // The host's id is paired with itself, with no token, and with a token that is valid but was
    // given to the visitor; the last pair is empty throughout. A token has to match its own
    // character, not merely exist.
    for (const Testing::Credentials& forged : {Testing::Credentials{host.EntityId, host.EntityId},
                                               {host.EntityId, ""},
                                               {host.EntityId, session.Token},
                                               {"", ""}}) {
        IslandClient intruder(island);
        EXPECT_EQ(intruder.LogIn(forged).Names(), "");
        EXPECT_FALSE(intruder.IsConnected());
    }
    // Skips the login altogether: a request before it gets no answer, not even a refusal.
    IslandClient unannounced(island);
    EXPECT_EQ(unannounced.Ask(Ready{}).Names(), "");
    EXPECT_EQ(visitor->Ask(GetRecipes{}).Names(), "Recipes<");

    // Once its owner has left, the character that the island keeps for it, and whatever is given back to it there,
    // is still nobody else's; its own device brings it again.
    visitor.reset();
    // The server learns of the hang-up only while it is stepped, so it gets twenty steps to see
    // the visitor off.
    for (int frame = 0; frame < 20; ++frame) island.Process();
    EXPECT_EQ(island.OpenSession(&friday, "192.168.0.8").Token, "");
    const auto again = island.OpenSession(&friday, "192.168.0.7");
    EXPECT_NE(again.Token, "");
    IslandClient returned(island);
    EXPECT_THAT(returned.LogIn(again).Names(), HasSubstr("Welcome< OK<"));
}

// Everybody on the island is shown a visitor's name, so it is one that the name page would have let be made: no signs
// of markup, single blanks, and no longer than the name field takes; a name of which nothing is left is refused.
TEST_F(Abuse, AVisitorsNameIsOneThatTheNamePageMakes) {
    // check-texts: off
    const std::pair<std::string, std::string> cases[] = {
        {"Friday", "Friday"},
        {"[c][ff0000]Robin[-][/c]", "cff0000Robin-/c"},
        {"  Long   blank  ", "Long blank"},
        {"Twenty-one letters ab", "Twenty-one letters a"},
        {"가나다라마바사아자차카타", "가나다라마바사아자차"},
        {"[|]", ""},
    };
    // Only the brackets and the bar go, so [ff0000] leaves ff0000 behind. The length depends on
    // the script: 21 Latin letters are cut to 20, but twelve Korean syllables to ten.
    for (const auto& [brought, shown] : cases) {
        SCOPED_TRACE(brought);
        const auto visitor = Testing::MakeVisitor(brought);
        const auto session = island.OpenSession(&visitor, "192.168.0.7");
        // An empty second value stands for a refused name: no token, and no character to look up.
        if (shown.empty()) {
            EXPECT_EQ(session.Token, "");
            continue;
        }
        IslandClient client(island);
        client.LogIn(session);
        auto* kept = island.Game.Island().FindPlayer(session.EntityId);
        ASSERT_NE(kept, nullptr);
        // The name is held in two places, and both have to carry the cleaned one.
        EXPECT_EQ(kept->Context().AppearPlayer.Name, shown);
        EXPECT_EQ(kept->Context().PlayerInfo->PlayerName, shown);
    }
}

// A visitor's record may say anything of its figure, and everybody is shown it. A local island gives no title, tribe or
// frequency, lends no mount, hides nobody, and dresses a figure as what it wears on the body of its kind.
TEST_F(Abuse, AVisitorIsShownAsTheIslandShowsACharacter) {
    // A real animal of the host's, so that the visitor's claim below to ride it names something
    // that does exist on the island.
    island.Game.Island().AddGrazedPet({.EntityId = "grazing", .EntityType = 2001, .TamerEntityId = host.EntityId});
    auto friday = Testing::MakeVisitor();
    // A reference into the record, as is look below, so the changes go along when the session is
    // opened.
    auto& brought = friday.AppearPlayer;
    brought.Title = {.TitleId = "title_owner", ._Title = "Owner of this island"};
    brought.Member = {.ClanId = "hosts-tribe", .ClanName = "Robin's tribe", .RoleId = 0};
    brought.RescueRequested = true;
    brought.Freq = 1234;
    auto& look = brought.Display;
    look.Invisible = true;
    look.BoardingOn = Shared::Display::BoardingOn::Pet;
    look.VehicleEntityId = "grazing";
    look.BoardingTime = {.Since = 1};
    look.DefaultBody = look.Body = "../../../etc/passwd";
    look.Equip = "Models/Weapons/cannon.FBX";
    look.Head = "ui://shop";

    IslandClient visitor(island);
    // Empties what the host has received so far, so that the one AppearPlayer taken below is the
    // newcomer's.
    host.Take();
    visitor.LogIn(island.OpenSession(&friday, "192.168.0.7"));
    host.Send(GetMusics{});
    const auto shown = host.Take().One<AppearPlayer>();
    EXPECT_EQ(shown.EntityId, friday.EntityId());
    EXPECT_EQ(shown.Title.TitleId, std::nullopt);
    EXPECT_THAT(shown.Title._Title, IsEmpty());
    EXPECT_EQ(shown.Member.ClanId, "");
    EXPECT_EQ(shown.Member.ClanName, "");
    // The record brought role 0, so no role has to be told as -1 and not as 0.
    EXPECT_EQ(shown.Member.RoleId, -1);
    EXPECT_FALSE(shown.RescueRequested);
    EXPECT_EQ(shown.Freq, 0);
    EXPECT_FALSE(shown.Display.Invisible);
    EXPECT_EQ(shown.Display.BoardingOn, Shared::Display::BoardingOn::None);
    EXPECT_EQ(shown.Display.VehicleEntityId, "");
    EXPECT_EQ(shown.Display.BoardingTime.Since, std::nullopt);
    // The expected body is worked out from the kind the visitor is shown as, by the same function
    // that dresses a new character, rather than written here as a path.
    PlayerContext bare;
    bare.SetDefaultBody(shown.EntityType == PlayerContext::MaleEntityType);
    EXPECT_EQ(shown.Display.DefaultBody, bare.AppearPlayer.Display.DefaultBody);
    EXPECT_EQ(shown.Display.Body, shown.Display.DefaultBody);
    EXPECT_EQ(shown.Display.Equip, std::nullopt);
    EXPECT_EQ(shown.Display.Head, std::nullopt);
}

TEST_F(Abuse, AnotherDeviceGetsNeitherTheHostsRoutesNorAllConnections) {
    // Needs a second address of this machine. Without it the island listens on the loopback alone,
    // and no connection could pass for another device's.
    if (!AddOwnAddress("10.9.0.2")) GTEST_SKIP() << "Needs tools/isolated";
    for (const auto* path : {"/sessions", "/players"}) {
        RawPeer peer(island, "10.9.0.2");
        peer.Send(Concat("POST ", path, " HTTP/1.1\r\nContent-Length: 0\r\n\r\n"));
        EXPECT_THAT(peer.Answer(), StartsWith("HTTP/1.1 403"));
    }

    // A list builds its clients in place and leaves them there as it grows. They have to stay
    // alive until the last check, which asks for an answer while the crowd still holds its
    // connections.
    std::list<IslandClient> crowd;
    std::list<RawPeer> webCrowd;
    for (int i = 0; i < 40; ++i) {
        crowd.emplace_back(island, "10.9.0.2").Take();
        webCrowd.emplace_back(island, "10.9.0.2").IsOpen();
    }
    // Forty of each kind knock in turn. Four game connections and 32 web connections are left to
    // the one address, so the two kinds are counted apart.
    EXPECT_EQ(std::ranges::count_if(crowd, &IslandClient::IsConnected), 4);
    EXPECT_EQ(std::ranges::count_if(webCrowd, &RawPeer::IsOpen), 32);

    // Comes over the loopback, which the limit on the other address must not shut out.
    RawPeer own(island);
    own.Send("GET /entry HTTP/1.1\r\n\r\n");
    EXPECT_THAT(own.Answer(), StartsWith("HTTP/1.1 200"));
}

TEST_F(Abuse, OtherDevicesPostInTurnAndHoldUpNobodyElse) {
    if (!AddOwnAddress("10.9.0.2")) GTEST_SKIP() << "Needs tools/isolated";
    const std::string post = "POST /sessions HTTP/1.1\r\nContent-Length: 0\r\n\r\n";
    // The server closes a connection once it has answered, so a peer still open after twenty steps
    // is one whose turn has not come.
    const auto waits = [](RawPeer& peer) {
        for (int frame = 0; frame < 20; ++frame) peer.IsOpen();
        return peer.IsOpen();
    };
    RawPeer first(island, "10.9.0.2"), second(island, "10.9.0.2"), fetching(island, "10.9.0.2"), own(island);
    // A body of a million bytes, sent whole while the island is stepped, makes the pause after it
    // long enough to measure.
    first.Send("POST /sessions HTTP/1.1\r\nContent-Length: 1000000\r\n\r\n" + std::string(1'000'000, 'a'));
    for (int frame = 0; frame < 1000 && first.IsOpen();) ++frame;
    second.Send(post);
    fetching.Send("GET /entry HTTP/1.1\r\n\r\n");
    own.Send(post);
    EXPECT_FALSE(waits(first) || waits(fetching) || waits(own));

    Time::Advance(0.5);
    EXPECT_TRUE(waits(second)) << "A large body costs more than the least pause";
    // Half a second was too short; with this one, a second and a half have passed, and the second
    // POST gets its 403.
    Time::Advance(1);
    EXPECT_FALSE(waits(second));
    EXPECT_THAT(second.Answer(), StartsWith("HTTP/1.1 403"));
}

TEST_F(Abuse, ACharacterThatWouldSwampTheHostIsRefused) {
    std::string emptyItems;
    // Small to send and large to keep: 100,001 empty items take some 300 kB of text, but each
    // would become a whole item record.
    for (int i = 0; i < 100'000; ++i) emptyItems += "{},";
    EXPECT_EQ(island.Post("/sessions", "player={\"inventory_items\":[" + emptyItems + "{}]}", "192.168.0.7").StatusCode,
              413);

    // Puts up a structure whose id the last of the excesses takes for its player.
    host.Command("prop 6011 position:104,70");
    const Item hat = Cheats::MakeItem("hat_straw", 1).value();
    // Each breaks one rule on a visitor that is otherwise welcome, so a refusal can be put down to
    // that rule. The name fills ItemSize by itself, which leaves no room for the rest of the item.
    const std::function<void(PlayerContext&)> excesses[] = {
        [](PlayerContext& it) { it.InventoryItems[0].ColorR = std::string(1000, 'F'); },
        [](PlayerContext& it) { it.InventoryItems[0].Name = std::string(Limits::ItemSize, 'a'); },
        [](PlayerContext& it) { it.InventoryItems.resize(Limits::BagItems + 1); },
        [](PlayerContext& it) {
            for (size_t i = 0; i < Limits::StorageKeys; ++i) it.Storage[std::to_string(i)];
        },
        [&](PlayerContext& it) { it.PlayerInfo->PlayerEntityId = island.Island().Artifacts.front().first; },
    };
    for (const auto& exceed : excesses) {
        auto visitor = Testing::MakeVisitor();
        // Has to come before the excess is applied, since the first two change the item at index
        // 0.
        visitor.InventoryItems = {hat};
        exceed(visitor);
        // The pointer difference names the case that failed by its place in the list, from 0.
        EXPECT_EQ(island.OpenSession(&visitor, "192.168.0.7").Token, "") << &exceed - excesses;
    }

    auto honest = Testing::MakeVisitor();
    // The counterpart to the refusals: a bag of exactly BagItems is let in, so the limit itself
    // still counts as allowed.
    honest.InventoryItems.assign(Limits::BagItems, hat);
    EXPECT_NE(island.OpenSession(&honest, "192.168.0.7").Token, "");
}

TEST(NewSlot, AVisitorCannotTakeItBeforeTheCharacterIsMade) {
    Testing::LocalIsland island;
    // The client lives for this one statement: it enters, asks for a structure and is gone before
    // the host's character is made.
    island.EnterAsVisitor().Command("prop 6011 position:1,1");
    EXPECT_EQ(island.Post("/players", "name=Robin").StatusCode, 200);
    EXPECT_TRUE(island.EnterAsVisitor().IsConnected());
}

TEST(FullIsland, RemovedMannequinsGiveTheirRoomBack) {
    WorldContext world;
    const Item bulky{.Name = std::string(Limits::ItemSize, 'a')};
    // Names of ItemSize bytes, as many as fit into AllStructuresSize, use up the room for all
    // structures.
    for (size_t i = 0; i < Limits::AllStructuresSize / Limits::ItemSize; ++i)
        world.ArtifactMannequins[std::to_string(i)].Head = bulky;
    // Only mannequin 0 gets a structure to belong to. The house fits below only if the others,
    // whose structures are gone, no longer count.
    world.Artifacts["0"] = {};

    EXPECT_TRUE(ArtifactManager(world).AddArtifact({.EntityId = "house"}));
    EXPECT_THAT(world.ArtifactMannequins, ElementsAre(Key("0")));
}

TEST_F(Abuse, HugeAndMalformedWebRequestsAreRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {"POST /sessions HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", "413"},
        {"POST /sessions HTTP/1.1\r\nContent-Length: -1\r\n\r\n", "400"},
        {"POST /sessions HTTP/1.1\r\nContent-Type: text/plain\r\n\r\n", "400"},
        {"GET /" + std::string(9000, 'a'), "431"},
        {"hello\r\n\r\n", "400"},
    };
    // The 9000 letters are refused although their line never ends, so the server does not wait for
    // the end of a header before it measures it.
    for (const auto& [request, status] : cases) {
        RawPeer peer(island);
        peer.Send(request);
        EXPECT_THAT(peer.Answer(), StartsWith("HTTP/1.1 " + status)) << request.substr(0, 60);
    }
}

TEST_F(Abuse, SlowPeersHoldNobodyUpAndAreDropped) {
    RawPeer slow(island);
    // Promises 100 bytes and sends seven.
    slow.Send("POST /sessions HTTP/1.1\r\nContent-Length: 100\r\n\r\nplayer=");
    // Each client stops at a different stage: one never logs in, the other logs in but never says
    // it is ready.
    IslandClient silent(island), neverReady(island);
    const auto friday = Testing::MakeVisitor();
    const auto session = island.OpenSession(&friday);
    EXPECT_EQ(neverReady.Ask(Auth{session.EntityId, session.Token}).Names(), "Welcome<");
    EXPECT_TRUE(slow.IsOpen());

    // Past the limit for logging in. The half-sent request is dropped without a word and the
    // silent client with it, while the one that did log in is now held to the longer wait for
    // Ready.
    Time::Advance(GameServer::AuthTimeLimit + 1);
    EXPECT_EQ(slow.Answer(), "");
    silent.Take();
    neverReady.Take();
    EXPECT_FALSE(silent.IsConnected());
    EXPECT_TRUE(neverReady.IsConnected());

    Time::Advance(GameServer::ReadyTimeLimit);
    island.Process();
    // Reading is how the client finds out that it was hung up on.
    neverReady.Take();
    EXPECT_FALSE(neverReady.IsConnected());
}

TEST_F(Abuse, AnEndlessFrameEndsItsConnection) {
    auto visitor = island.EnterAsVisitor();
    // With every bit of the header set, the payload size reads as the largest there is, for a
    // payload that never comes.
    visitor.SendRaw(Bytes(Network::Packet::HeaderSize, 0xff));
    visitor.Take();
    EXPECT_FALSE(visitor.IsConnected());
    EXPECT_NE(Testing::TakeErrors(), "");
    // To the host it is an ordinary visit: somebody appears and is gone again.
    EXPECT_EQ(host.Take().Names(), "AppearPlayer DisappearEntity");
}

// A request that does not read as its record is a stranger's nonsense as much as one that reads and makes none: it is
// answered with a refusal, is no fault of ours to report, and the frames after it are whole.
TEST_F(Abuse, ARequestThatCannotBeReadIsRefusedAndTheConnectionGoesOn) {
    auto visitor = island.EnterAsVisitor();
    // Both frames have room for a header in front. The first carries four bytes that are no Snappy
    // data; the second unpacks well, but holds a Clock where the type code promises a DumpItems.
    Bytes notSnappy(Network::Packet::HeaderSize, 0), wrongFields;
    notSnappy.insert(notSnappy.end(), {0xff, 0xff, 0xff, 0xff});
    Network::Packet::SerializeMsg(0, 0, 0, Clock{.ClientTime = 1, .ServerTime = 2}, wrongFields);
    for (Bytes& frame : {std::ref(notSnappy), std::ref(wrongFields)}) {
        // Written over whatever header is there. The payload size is the true one, since the
        // server finds the next frame by it; a wrong length would spoil the frames after it as
        // well.
        Network::Packet::WritePacketHeader({.Seq = 900,
                                            .TypeCode = DumpItems::TypeCode,
                                            .PayloadSize = uint32_t(frame.size() - Network::Packet::HeaderSize)},
                                           std::span(frame).first<Network::Packet::HeaderSize>());
        visitor.SendRaw(frame);
        const auto answer = visitor.Take();
        ASSERT_EQ(answer.size(), 1u) << answer.Names();
        EXPECT_EQ(answer.front().Header.ReplyOf, 900u);
        EXPECT_THAT(answer.One<Abort>().Text, Not(IsEmpty()));
    }
    EXPECT_EQ(Testing::TakeErrors(), "");
    EXPECT_TRUE(visitor.IsConnected());
    EXPECT_EQ(visitor.Ask(GetRecipes{}).All<Recipes>().size(), 1u);
}

// A visitor's client may be any program: one that sends every type code there is has only its first named in the log,
// and the island keeps nothing of the others.
TEST_F(Abuse, RequestsWithoutAnAnswerAreLoggedOnceForAVisitor) {
    auto visitor = island.EnterAsVisitor();
    int named = 0;
    Owner listening;
    Log::Received().Add(&listening, [&](const Log::Entry& entry) {
        named += entry.Text.find("has no answer to") != std::string::npos;
    });
    // Fifty codes, each a bare header without payload. They fit into 32 bits unsigned but would be
    // negative as signed numbers.
    for (uint32_t code = 3'000'000'000; code < 3'000'000'050; ++code) {
        Bytes frame(Network::Packet::HeaderSize);
        Network::Packet::WritePacketHeader({.Seq = code, .TypeCode = code},
                                           std::span(frame).first<Network::Packet::HeaderSize>());
        visitor.SendRaw(frame);
    }
    // Frames of one connection are read in order, so this answer also shows that the fifty before
    // it have been dealt with, and the count below is final.
    EXPECT_EQ(visitor.Ask(GetRecipes{}).Names(), "Recipes<");
    EXPECT_EQ(named, 1);
    EXPECT_TRUE(visitor.IsConnected());
}

TEST_F(Abuse, AVisitorWhoNeverReadsIsDropped) {
    const auto visitor = island.EnterAsVisitor();
    host.Command("prop 6051 position:104,70");
    // As large as the board's drawing can be: four frames of noise.
    const Scribble drawing{.EntityId = island.Island().Artifacts.front().first,
                           .Type = Shared::MessageBoard::Drawing::Canvas,
                           .Data = Testing::BoardPicture(64, 32, 4)};

    // The visitor's client stays connected but is never read, so each drawing adds to what waits
    // for it, until the server drops the player and FindPlayer finds none. The bound of 3000 makes
    // a server that never does so fail the test instead of hanging it.
    for (int sent = 0; island.Game.Island().FindPlayer(visitor.EntityId); ++sent) {
        ASSERT_LT(sent, 3000);
        host.Ask(drawing);
    }
    EXPECT_NE(Testing::TakeErrors(), "");
}

TEST_F(Abuse, CountsSizesAndPlacesAreBounded) {
    EXPECT_EQ(host.Command("it seed_corn 1 2000000000").Names(), "Abort<");
    EXPECT_THAT(host.Command("it seed_corn 1 -5").One<Error>().Text, Not(IsEmpty()));
    // Neither the huge count nor the negative one has added anything to the bag.
    EXPECT_THAT(island.Host().InventoryItems, SizeIs(1));

    auto visitor = island.EnterAsVisitor();
    // A stranger's typing is refused with a reason, and is no fault of ours to report.
    for (const auto* options : {"size:2000000000,1", "size:-1,1", "position:-1,0", "position:255,255 size:2,2",
                                "position:2147483647,0 size:1,1", "stories:1000", "floor:-3", "wall:none_such",
                                "rotation:sideways", "size:1", ""}) {
        // Some options are wrong only together: at 255,255 a size of 2,2 reaches beyond 256, and
        // 2147483647 plus a width of 1 no longer fits a signed 32-bit number. The empty one sends
        // the command without even a type.
        EXPECT_THAT(visitor.Command(Concat("prop ", *options ? "6001 " : "", options)).One<Error>().Text,
                    Not(IsEmpty()))
            << options;
    }
    // Nor does the host's own console put up a structure that no client can draw.
    for (const auto* rotation : {"4", "-1"})
        EXPECT_THAT(host.Command(Concat("prop 6011 position:92,89 rotation:", rotation)).One<Error>().Text,
                    Not(IsEmpty()))
            << rotation;
    // What a bag can hold is refused before the bag is searched for each.
    const auto dropped = visitor.Ask(DumpItems{.ItemIds = std::vector<std::string>(250'000)});
    EXPECT_THAT(dropped.One<Abort>().Text, Not(IsEmpty()));
    EXPECT_THAT(visitor.Ask(TakeOutItem{.ItemIds = std::vector<std::string>(250'000)}).One<Abort>().Text,
                Not(IsEmpty()));
    // The same number of ids again, now not empty, so that the refusal cannot rest on the ids
    // being blank.
    EXPECT_THAT(visitor.Ask(DumpItems{.ItemIds = std::vector<std::string>(250'000, "x")}).One<Abort>().Text,
                Not(IsEmpty()));
    for (const auto* outside : {"natural 70000 5 10001", "natural 5 5 6001"})
        EXPECT_THAT(visitor.Command(outside).One<Error>().Text, Not(IsEmpty())) << outside;
    EXPECT_THAT(island.Island().AddedNatural, IsEmpty());
    // The house is taken from the front of the list below, so nothing refused above may have left
    // a structure there.
    ASSERT_THAT(island.Island().Artifacts, IsEmpty());

    visitor.Command("prop 6001 size:2,2 position:92,89");
    // A reference to the island's own record, so Stories is read afresh after each request.
    const auto& house = island.Island().Artifacts.front().second;
    visitor.WalkTo(house.Tile);
    // As many requests as there may be storeys reach the limit from any height the house starts
    // with.
    for (int i = 0; i < Limits::Stories; ++i) visitor.Ask(ExtendFloor{house.EntityId});
    EXPECT_EQ(house.Stories, Limits::Stories);
    // One more is refused, and the visitor told why.
    EXPECT_EQ(visitor.Ask(ExtendFloor{house.EntityId}).One<Abort>().Text, L10N::T::_("더 이상 증축할 수 없습니다."));
    EXPECT_EQ(house.Stories, Limits::Stories);
    // A storey, a gate or a tune for a structure the island does not have is refused aloud too.
    EXPECT_THAT(visitor.Ask(ExtendFloor{"no-such-house"}).One<Abort>().Text, Not(IsEmpty()));
    EXPECT_THAT(visitor.Ask(OpenGate{"no-such-gate"}).One<Abort>().Text, Not(IsEmpty()));

    // Different keys, so that each takes a place of its own; the one after them is refused for
    // their number, as its value is a single byte.
    for (size_t i = 0; i < Limits::StorageKeys; ++i) host.Ask(SetStorageItem{std::to_string(i), {1}});
    // Every refusal is answered.
    EXPECT_THAT(host.Ask(SetStorageItem{"one more", {1}}).One<Abort>().Text, Not(IsEmpty()));
    EXPECT_THAT(island.Host().Storage, SizeIs(Limits::StorageKeys));
}

TEST_F(Abuse, WhatCouldNotBeSavedIsNotKept) {
    auto visitor = island.EnterAsVisitor();
    visitor.Command("prop 6051 position:92,89");
    // The board is put up first and the house second, which is why their ids are taken from the
    // front and the back.
    const auto id = island.Island().Artifacts.front().first;
    visitor.Command("prop 6001 size:3,3 tile:plank pillar:wood wall:wood position:95,89");
    const auto house = island.Island().Artifacts.back().first;

    // The whole island as text, so that a refused change left behind in any part of it would show.
    const auto before = Json::Write(island.Island());
    // Refused, and answered so that the client can put back what it showed.
    EXPECT_EQ(
        visitor.Ask(ArtifactDisplay{.EntityId = house, .Textures = {{"wall", std::string(100'000, 'a')}}}).Names(),
        "Abort<");
    EXPECT_EQ(visitor.Ask(Scribble{.EntityId = id, .Data = Bytes(1'000'000)}).Names(), "Abort<");
    EXPECT_EQ(Json::Write(island.Island()), before);
    // These bytes are not valid UTF-8. The answer is left open here; what counts is that the world
    // still loads in TearDown.
    visitor.Ask(ArtifactDisplay{.EntityId = house, .Textures = {{"wall", "\xff\xfe"}}});

    auto hoarder = Testing::MakeVisitor();
    // One key, well within their number, but with twice the bytes allowed, so the size has to be
    // limited apart from the count.
    hoarder.Storage["hoard"] = Bytes(2 * Limits::StorageSize);
    EXPECT_EQ(island.OpenSession(&hoarder, "192.168.0.9").Token, "");
}

} // namespace
} // namespace Tarvish::Offline
