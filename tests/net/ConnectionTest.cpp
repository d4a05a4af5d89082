/*
 * Checks the client connection from the bytes of a frame up to requests, hooks and the shared
 * server clock. A ScriptedServer plays the other side of the socket, and the fixture's handlers
 * write into Seen what reached them, so most tests compare an ordered list. Data moves when
 * Process or one of the server's own pumping calls runs; time-outs and due records depend on a
 * clock that tests push forward with Time::Advance. A request is numbered on sending and its reply
 * is matched by that number. Replies without a waiting request go to the connection's own
 * handlers.
 */
#include "core/logging/Debug.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "net/Connections.h"
#include "net/PacketWatcher.h"
#include "net/messages/clan/Clan.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/players/Appearance.h"
#include "net/messages/session/Clock.h"
#include "net/messages/session/Replies.h"
#include "net/messages/structures/ArtifactActions.h"
#include "net/messages/structures/ArtifactState.h"
#include "net/messages/world/Terrain.h"
#include "net/wire/RecordSense.h"
#include "support/engine/Sandbox.h"
#include "support/net/ScriptedServer.h"
#include "support/net/Wire.h"

#include <snappy.h>

namespace Tarvish::Network {
namespace {

using namespace Messages;
using namespace Testing;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

// Packs a record as a push: it names 0 as the request it replies to, so no waiting request can
// claim it.
Bytes FrameOf(RecordView record) {
    Bytes frame;
    Packet::SerializeMsg(1, 1, 0, record, frame);
    return frame;
}

// The generator has its default seed, so the bytes are the same on every run. Random bytes hardly
// compress, so a large text is still large as a frame, which a repeated letter would not be.
std::string Noise(size_t size) {
    std::mt19937 random;
    std::string text(size, 0);
    for (char& letter : text) letter = static_cast<char>(random());
    return text;
}

// The fixture is itself the owner of its handlers. The notes beginning with "global" come from
// handlers on the connection, the others from those a test hangs on a request, so Seen shows both
// who was told and in which order.
class ConnectionTest : public testing::Test, public Owner {
protected:
    void SetUp() override {
        Client.On<Info>(this, [this](const Info& info) { Seen.push_back(info.Text); });
        Client.On<OK>(this, Note("global OK"));
        Client.On<Error>(this, Note("global Error"));
        Client.On<TimedOut>(this, Note("global TimedOut"));
        Client.ConnectionClosed.Add(this, Note("closed"));
        Server.Connect(Client);
    }

    // The text is captured by value because the handler runs long after the argument has gone.
    std::function<void()> Note(std::string what) {
        return [this, what] { Seen.push_back(what); };
    }

    // Empties the list as it reads it, so the next check sees just what has happened since.
    std::vector<std::string> TakeSeen() { return std::exchange(Seen, {}); }

    void ProcessUntilClosed() {
        // The comma runs the server's side first and then tests the client, so each turn of the
        // loop moves data before looking.
        ASSERT_TRUE(RunUntil([&] { return Server.Process(), !Client.Connected(); }));
    }

    Connection Client;
    ScriptedServer Server;
    std::vector<std::string> Seen;
};

TEST(PacketHeader, IsLittleEndianWithWholeMilliseconds) {
    std::array<uint8_t, Packet::HeaderSize> bytes;
    // 1.0009 seconds are 1000.9 milliseconds, cut to 1000, or 3e8 in hex, and written lowest byte
    // first. The eight-byte time and four fields of four bytes make a header of 24 bytes.
    Packet::WritePacketHeader({1.0009, 1, 2, 4000, 10}, bytes);
    EXPECT_EQ(ToHex(bytes), "e803000000000000"
                            "01000000"
                            "02000000"
                            "a00f0000"
                            "0a000000");
    // A negative time is written as 0 and does not wrap to a huge one.
    Packet::WritePacketHeader({.Time = -5}, bytes);
    EXPECT_EQ(Packet::ReadPacketHeader(bytes).Time, 0);
}

TEST(Packet, FramesARecordAsItsHeaderAndOneSnappyBlockOfItsFieldsAlone) {
    Bytes frame;
    // 27 is the 24 bytes of the header and 3 of payload, which is also the size the header states.
    // 0.002 seconds appear as 2 milliseconds.
    EXPECT_EQ(Packet::SerializeMsg(0.002, 7, 3, Keepalive{}, frame), 27u);
    EXPECT_EQ(ToHex(frame), "0200000000000000"
                            "07000000"
                            "03000000"
                            "fe000000"
                            "03000000"
                            "010090");
    // Emptied so that the new header starts at the front: the payload is found by skipping
    // HeaderSize bytes.
    frame.clear();
    Packet::SerializeMsg(0, 1, 0, Clock{.ClientTime = 1.5, .ServerTime = 2.5}, frame);
    const auto clock = Packet::DeserializeMsg<Clock>(std::span(frame).subspan(Packet::HeaderSize));
    EXPECT_EQ(clock.ClientTime, 1.5);
    EXPECT_EQ(clock.ServerTime, 2.5);
}

// The largest record that is decoded is the one that the most generous sender, the local server, can pack.
TEST(Packet, DecodesAPayloadAsLargeAsTheLargestRecordAndRefusesOneByteMore) {
    for (const size_t size : {Packet::MaxRecordSize, Packet::MaxRecordSize + 1}) {
        const size_t textSize = size - 6; // the array's header, and the text's of five bytes
        Bytes packed = FromHex("91db");
        // The text's length is written highest byte first, as the record format has it, unlike the
        // packet header.
        for (int shift = 24; shift >= 0; shift -= 8) packed.push_back(static_cast<uint8_t>(textSize >> shift));
        // The fill brings the record to exactly the wanted size, so the two rounds differ by a
        // single byte of text.
        packed.resize(size, 'a');
        std::string payload;
        // The repeated letter compresses very well, so the payload is small in both rounds. What
        // is refused is the size after unpacking, which has to be checked apart from the size of
        // the frame.
        snappy::Compress(reinterpret_cast<const char*>(packed.data()), packed.size(), &payload);
        const auto decode = [&] { return Packet::DeserializeMsg<Info>(AsBytes(payload)).Text.size(); };
        if (size == Packet::MaxRecordSize)
            EXPECT_EQ(decode(), textSize);
        else
            EXPECT_THAT([&] { decode(); }, testing::ThrowsMessage<WireError>(HasSubstr("too large")));
    }
}

TEST_F(ConnectionTest, JoinsFramesSplitAtAnyByte) {
    Bytes stream = FrameOf(Info{"first"});
    std::ranges::copy(FrameOf(Info{"second"}), std::back_inserter(stream));
    // The cut runs from 0 to the full length, so it falls inside headers, inside payloads and
    // between the frames, and both ends leave one part empty.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        Server.SendRaw(std::span(stream).first(cut));
        Server.SendRaw(std::span(stream).subspan(cut));
        Server.Deliver();
        EXPECT_THAT(TakeSeen(), ElementsAre("first", "second")) << cut;
    }
}

TEST_F(ConnectionTest, ReceivesAFrameLargerThanOneRead) {
    const std::string large = Noise(300'000);
    // The small frames on both sides show that the large one's end is found exactly: a wrong
    // length would spoil "after".
    for (const auto& text : {std::string("before"), large, std::string("after")}) Server.SendRaw(FrameOf(Info{text}));
    Server.Deliver();
    // Compared with == inside EXPECT_TRUE, so that a failure does not print the noise.
    EXPECT_TRUE(TakeSeen() == (std::vector<std::string>{"before", large, "after"}));
}

// The developer overlay's byte counts: whole frames each way, the header included, and only in debug builds.
TEST_F(ConnectionTest, CountsTheBytesOfWholeFramesInDebugBuildsAlone) {
    auto& watcher = PacketWatcher::Instance();
    // The debug flag is global and would carry over into other tests, so it is put back at the
    // end.
    const bool wasDebug = Debug::IsDebugBuild();
    for (const bool debug : {true, false}) {
        Debug::SetDebugBuild(debug);
        // The watcher is shared and keeps counting, so the test measures differences and not
        // totals.
        const uint64_t sent = watcher.TotalSendSize, received = watcher.TotalReceiveSize;
        const Bytes frame = FrameOf(Info{"counted"});
        Server.SendRaw(frame);
        Server.Deliver();
        EXPECT_THAT(TakeSeen(), ElementsAre("counted"));
        Client.Send(Info{"told"}, true);
        Bytes told;
        // The header has a fixed length, so the zeros used here give the same size as the real
        // time and number would.
        Packet::SerializeMsg(0, 0, 0, Info{"told"}, told);
        // The server follows what it sends with a record that tells when the client has caught up.
        const size_t caughtUp = FrameOf(Null{}).size();
        EXPECT_EQ(watcher.TotalReceiveSize - received, debug ? frame.size() + caughtUp : 0) << debug;
        EXPECT_EQ(watcher.TotalSendSize - sent, debug ? told.size() : 0) << debug;
    }
    Debug::SetDebugBuild(wasDebug);
}

// A sent burst lets go of its room: what follows it leaves once, and nothing of the burst leaves again.
TEST_F(ConnectionTest, SendsEachFrameOnceAfterABurst) {
    const std::string large = Noise(300'000);
    // A small frame after a large one, then a large one again: leftovers of a burst would turn up
    // in the second round, and a buffer not usable again would fail the third.
    for (const auto& texts : {std::vector<std::string>{"before", large}, {"after"}, {large, "last"}}) {
        for (const auto& text : texts) Server.SendRaw(FrameOf(Info{text}));
        Server.Deliver();
        EXPECT_TRUE(TakeSeen() == texts) << texts.back();
    }
}

TEST_F(ConnectionTest, ClosesOnAnOversizedFrameAfterDeliveringThoseBeforeIt) {
    Bytes stream = FrameOf(Info{"last words"});
    // Room for a header alone. The refusal must come from the size it announces, without waiting
    // for a payload that is never sent.
    stream.resize(stream.size() + Packet::HeaderSize);
    Packet::WritePacketHeader({.PayloadSize = Packet::MaxPayloadSize + 1},
                              std::span(stream).last<Packet::HeaderSize>());
    Server.SendRaw(stream);
    ProcessUntilClosed();
    // The good frame in the same bytes is handed over before the close is told.
    EXPECT_THAT(Seen, ElementsAre("last words", "closed"));
    EXPECT_THAT(TakeErrors(), HasSubstr("the limit is"));
}

// Every request takes the next number, whether it wants a reply or answers a frame; only the one without a wish for a
// reply gets no registrar, and its frame is the same as the others'.
TEST_F(ConnectionTest, EachRequestTakesTheNextNumberWhateverItAsks) {
    struct Case {
        bool NoReply;
        uint32_t ReplyOf;
    };
    // The numbers run from 1 to 5 across all cases. A request that wants no reply uses one up too,
    // or the server and the client would count differently.
    const Case cases[] = {{false, 0}, {false, 0}, {true, 0}, {false, 40}, {true, 41}};
    uint32_t expected = 1;
    for (const auto& [noReply, replyOf] : cases) {
        const auto registrar = Client.Send(JoinClan{"7"}, noReply, replyOf);
        const auto received = Server.Expect<JoinClan>();
        EXPECT_EQ(received.Header.Seq, expected) << expected;
        EXPECT_EQ(received.Header.ReplyOf, replyOf) << expected;
        EXPECT_EQ(received.ClanId, "7") << expected;
        // An empty registrar means there is nothing to hang a reply handler on, and here it goes
        // with noReply alone.
        EXPECT_EQ(registrar.IsEmpty(), noReply) << expected;
        if (!noReply) EXPECT_EQ(registrar.Seq(), expected);
        ++expected;
    }
}

TEST_F(ConnectionTest, RunsReplyHandlersInOrder) {
    struct Case {
        RecordView Reply;
        bool WithRest;
        std::vector<std::string> Expected;
    };
    const OK ok;
    const Info info{"global Info"};
    const Error error;
    // The handler for the reply's type runs first, then All. Once Rest is hung, All no longer
    // runs, and Rest gets just the types without a handler. The connection's own handler stays out
    // of an OK that the request handles, runs before Rest for an Info it does not handle, and runs
    // after the request's handlers for an Error even when one of them dealt with it.
    const Case cases[] = {
        {ok, false, {"OK", "All"}},
        {ok, true, {"OK"}},
        {info, true, {"global Info", "Rest"}},
        {error, false, {"Error", "All", "global Error"}},
        {error, true, {"Error", "global Error"}},
    };
    for (const auto& [reply, withRest, expected] : cases) {
        const auto request = Client.Send(JoinClan{"7"}).On<OK>(this, Note("OK")).On<Error>(this, Note("Error"));
        request.All(this, Note("All"));
        if (withRest) request.Rest(this, Note("Rest"));

        const auto received = Server.Expect<JoinClan>();
        Server.Reply(received, reply);
        EXPECT_EQ(TakeSeen(), expected);
        // The first reply ended the request, so a second one under the same number goes to the
        // connection's handler.
        Server.Reply(received, ok);
        EXPECT_THAT(TakeSeen(), ElementsAre("global OK"));
    }
}

// Whatever a request waits for, an answer comes: the server's, or TimedOut once the bound has passed, once the
// connection has gone, or at once when the request could not leave. A late reply goes to the connection's handler.
TEST_F(ConnectionTest, TellsTimedOutToEveryRequestThatIsNotAnswered) {
    const auto ask = [this](std::string name) {
        return Client.Send(JoinClan{name})
            .On<OK>(this, Note(name + " OK"))
            .Rest(this, [this, name](const Packet& reply) {
                Seen.push_back(name + (reply.Is<TimedOut>() ? " timed out" : " other"));
            });
    };
    ask("slow");
    const auto slow = Server.Expect<JoinClan>();
    // "slow" is now one second short of the bound, and "quick" starts its wait here.
    Time::Advance(Connection::ReplySeconds - 1);
    ask("quick");
    const auto quick = Server.Expect<JoinClan>();
    Client.Process();
    EXPECT_THAT(TakeSeen(), IsEmpty());

    // The connection tells by number which request it gave up, and only the one it gave up.
    std::vector<uint32_t> givenUp;
    // The event is shared by all connections, so the handler has to filter for this one.
    Connection::GaveUpWaiting.Add(this, [&](const Connection* connection, uint32_t seq) {
        if (connection == &Client) givenUp.push_back(seq);
    });
    // "slow" has now waited half a second over the bound and "quick" 1.5 seconds, so one of the
    // two is given up.
    Time::Advance(1.5);
    Client.Process();
    EXPECT_THAT(TakeSeen(), ElementsAre("global TimedOut", "slow timed out"));
    EXPECT_THAT(givenUp, ElementsAre(slow.Header.Seq));
    Connection::GaveUpWaiting.RemoveAll(this);
    // "slow" no longer waits, so its late OK is handled by the connection, while "quick" still
    // gets its own.
    Server.Reply(slow, OK{});
    Server.Reply(quick, OK{});
    EXPECT_THAT(TakeSeen(), ElementsAre("global OK", "quick OK"));

    // A reply of several frames that goes on is not cut short: its time-out counts from its last frame.
    const auto askLong = [this, &ask](std::string name) {
        return ask(name).OnSequence(this,
                                    [this, name](bool opens) { Seen.push_back(name + (opens ? " open" : " close")); });
    };
    askLong("long");
    const auto long_ = Server.Expect<JoinClan>();
    // A mark opens a reply of several frames and a second one closes it. Between the two the
    // request keeps its handlers however many frames come.
    Server.SendMark(long_.Header);
    for (int frame = 0; frame < 3; ++frame) {
        // Each gap is one second short of the bound. The three together pass without a time-out
        // because every frame starts the wait anew.
        Time::Advance(Connection::ReplySeconds - 1);
        Client.Process();
        Server.Reply(long_, OK{});
    }
    Server.SendMark(long_.Header);
    EXPECT_THAT(TakeSeen(), ElementsAre("long open", "long OK", "long OK", "long OK", "long close"));

    // A timed action's reply waits out the work that its Timer announces, and a question to the player waits for the
    // answer; the time-out counts from there.
    askLong("timed");
    const auto timed = Server.Expect<JoinClan>();
    Server.SendMark(timed.Header);
    Server.Reply(timed, Messages::Timer{.Duration = 3 * Connection::ReplySeconds});
    // The whole announced duration passes in silence. The bound starts after it, so the request is
    // still waiting and takes the next frame.
    Time::Advance(3 * Connection::ReplySeconds);
    Client.Process();
    Server.Reply(timed, EnergyWarning{});
    // The question to the player suspends the bound, so even ten times its length gives nothing
    // up.
    Time::Advance(10 * Connection::ReplySeconds);
    Client.Process();
    EXPECT_THAT(TakeSeen(), ElementsAre("timed open", "timed other", "timed other"));
    // The answer names the timed request as the one it replies to, and that sets its wait going
    // again: half a second over the bound later it is given up.
    Client.Send(Confirm{.Confirmation = true}, true, timed.Header.Seq);
    Time::Advance(Connection::ReplySeconds + 0.5);
    Client.Process();
    // An opened reply that is given up is also closed, so whoever acted on the opening can undo
    // it.
    EXPECT_THAT(TakeSeen(), ElementsAre("global TimedOut", "timed timed out", "timed close"));
    EXPECT_TRUE(Server.Expect<Confirm>().Header.ReplyOf == timed.Header.Seq);

    // One that falls silent, after its opening or after a frame, is given up as a reply that never began, and closed;
    // what the server sends of it later goes to the connection's handlers, and its late closing mark opens nothing.
    for (const bool afterAFrame : {false, true}) {
        askLong("stalled");
        const auto stalled = Server.Expect<JoinClan>();
        Server.SendMark(stalled.Header);
        // In the second round a frame arrives one second before the bound and restarts it, so the
        // silence below is measured from that frame.
        if (afterAFrame) Time::Advance(Connection::ReplySeconds - 1), Client.Process(), Server.Reply(stalled, OK{});
        Time::Advance(Connection::ReplySeconds - 1);
        Client.Process();
        const std::vector<std::string> opened = {"stalled open", "stalled OK"};
        // The first round had no frame, so the last of the two expected entries is dropped for it.
        EXPECT_THAT(TakeSeen(), ElementsAreArray(opened.begin(), opened.end() - (afterAFrame ? 0 : 1)));
        // Together with the step before, the silence is now the bound and half a second.
        Time::Advance(1.5);
        Client.Process();
        EXPECT_THAT(TakeSeen(), ElementsAre("global TimedOut", "stalled timed out", "stalled close"));
        Server.Reply(stalled, OK{});
        Server.SendMark(stalled.Header);
        // Had the late mark opened a reply, this OK would not have gone to the connection's
        // handler like the one before it.
        Server.Reply(stalled, OK{});
        EXPECT_THAT(TakeSeen(), ElementsAre("global OK", "global OK"));
    }

    // What no screen asked for is told to its own handlers alone.
    Client.Send(JoinClan{"background"}).Quiet().Rest(this, Note("background given up"));
    Server.Expect<JoinClan>();
    Time::Advance(Connection::ReplySeconds * 2);
    Client.Process();
    EXPECT_THAT(TakeSeen(), ElementsAre("background given up"));

    // What nobody waits for times out unheard.
    Client.Send(JoinClan{"unheard"});
    Server.Expect<JoinClan>();
    Time::Advance(Connection::ReplySeconds * 2);
    Client.Process();
    EXPECT_THAT(TakeSeen(), IsEmpty());

    ask("cut off");
    Server.Expect<JoinClan>();
    Server.Disconnect();
    Client.Process();
    EXPECT_THAT(TakeSeen(), ElementsAre("closed", "cut off timed out")) << "the closing is told, not a silent server";

    // The connection is gone, so the registrar is empty. Its handlers are kept all the same and
    // hear TimedOut by the next Process, so a caller need not check for a failed send.
    const auto unsent = ask("unsent");
    EXPECT_TRUE(unsent.IsEmpty());
    Client.Process();
    EXPECT_THAT(TakeSeen(), ElementsAre("global TimedOut", "unsent timed out"));

    // A request sent without a wish for a reply has no wait, so not even its Rest handler is told
    // of the failure.
    Client.Send(JoinClan{"none wanted"}, true).Rest(this, Note("never"));
    Client.Process();
    EXPECT_THAT(TakeSeen(), IsEmpty());
}

// A request that the server carries out without a reply of its own ends its wait on the notice that tells its outcome,
// or on a refusal; only when neither comes is the player told that the server did not answer.
TEST_F(ConnectionTest, ARequestToldByANoticeWaitsForItOrForARefusal) {
    Client.On<ArtifactState>(this,
                             [this](const ArtifactState& state) { Seen.push_back("state of " + state.EntityId); });
    // Takes the place of the handler from SetUp: the plain "global Error" no longer appears below.
    Client.On<Error>(this, [this](const Error& error) { Seen.push_back("global Error: " + error.Text); });
    // Sends a request whose wait a matching ArtifactState may end, and names the outcome by what
    // the All handler received. The predicate compares the entity, so that a notice about another
    // gate is not taken for the answer.
    const auto open = [this](std::string id) {
        Client.Send(OpenGate{.EntityId = id})
            .AwaitedAs<ArtifactState>(this, [id](const ArtifactState& state) { return state.EntityId == id; })
            .All(this, [this, id](const Packet& answer) {
                Seen.push_back(id + (answer.Is<ArtifactState>()  ? " opened"
                                     : Packet::IsSuccess(answer) ? " answered"
                                                                 : " failed"));
            });
        return Server.Expect<OpenGate>();
    };

    open("gate-1");
    Server.Push(ArtifactState{.EntityId = "gate-9"});
    Server.Push(ArtifactState{.EntityId = "gate-1"});
    Server.Push(ArtifactState{.EntityId = "gate-1"});
    // The notice for "gate-9" does not match and passes by. The first for "gate-1" reaches the
    // connection's handler and then ends the wait; the second finds no wait and is an ordinary
    // record again.
    EXPECT_THAT(TakeSeen(), ElementsAre("state of gate-9", "state of gate-1", "gate-1 opened", "state of gate-1"));
    Time::Advance(Connection::ReplySeconds * 2);
    Client.Process();
    EXPECT_THAT(TakeSeen(), IsEmpty()) << "a wait that its notice ended times out no more";

    const auto refused = open("gate-2");
    // The refusal ends the wait, so the notice that follows is told to the connection's handler
    // alone.
    Server.Reply(refused, Error{.Text = "This gate is locked."});
    Server.Push(ArtifactState{.EntityId = "gate-2"});
    EXPECT_THAT(TakeSeen(), ElementsAre("global Error: This gate is locked.", "gate-2 failed", "state of gate-2"));

    // A reply, where the server gives one after all, ends it as well.
    const auto answered = open("gate-3");
    Server.Reply(answered, OK{});
    EXPECT_THAT(TakeSeen(), ElementsAre("global OK", "gate-3 answered"));

    open("gate-4");
    // Another gate's notice neither ends the wait nor spares it the time-out.
    Server.Push(ArtifactState{.EntityId = "gate-5"});
    Time::Advance(Connection::ReplySeconds + 0.5);
    Client.Process();
    EXPECT_THAT(TakeSeen(), ElementsAre("state of gate-5", "global TimedOut", "gate-4 failed"));

    // Hung alone, the wait is its owner's; any record of the type ends it when nothing picks one.
    Client.Send(OpenGate{.EntityId = "gate-6"}).AwaitedAs<ArtifactState>(this);
    Server.Expect<OpenGate>();
    // The names differ on purpose: without a predicate this notice ends the wait for "gate-6", so
    // no time-out is told afterwards.
    Server.Push(ArtifactState{.EntityId = "gate-7"});
    Time::Advance(Connection::ReplySeconds * 2);
    Client.Process();
    EXPECT_THAT(TakeSeen(), ElementsAre("state of gate-7"));
}

TEST_F(ConnectionTest, KeepsHandlersThroughAReplyOfSeveralFrames) {
    // Ignore swallows the Info: it reaches neither the request nor the connection's own handler,
    // which would have noted "ignored". The handler for OK has to stay for every frame until the
    // closing mark.
    Client.Send(JoinClan{}).On<OK>(this, Note("OK")).Ignore<Info>().OnSequence(this, [&](bool opens) {
        Seen.push_back(opens ? "open" : "close");
    });
    const auto request = Server.Expect<JoinClan>();
    Server.SendMark(request.Header);
    Server.Reply(request, OK{});
    Server.Reply(request, Info{"ignored"});
    Server.Reply(request, OK{});
    Server.SendMark(request.Header);
    Server.Reply(request, OK{});
    EXPECT_THAT(Seen, ElementsAre("open", "OK", "OK", "close", "global OK"));
}

TEST_F(ConnectionTest, SurvivesThrowingHandlersAndGoneOwners) {
    Client.On<Abort>(this, [] { throw std::runtime_error("handler fault"); });
    {
        // The owner dies at the end of this block, before the record arrives. Its handler must
        // lapse with it and not run.
        Owner gone;
        Client.On<Text>(&gone, Note("lapsed"));
    }
    // The exception is caught and logged per record. It neither stops the next ones nor counts as
    // a record that could not be read.
    Server.Push(Abort{});
    Server.Push(Text{});
    Server.Push(Info{"still here"});
    EXPECT_THAT(Seen, ElementsAre("still here"));
    EXPECT_THAT(TakeErrors(), HasSubstr("handler fault"));
    EXPECT_FALSE(Client.WasUnreadable());
}

// The two sides no longer agree on what has happened, and the server would only send the same again.
TEST_F(ConnectionTest, ClosesOnARecordThatCannotBeRead) {
    Bytes notSnappy = FrameOf(Info{"never"});
    // The payload now announces a wrong unpacked length, so it fails to decompress.
    ++notSnappy[Packet::HeaderSize];
    Bytes wrongTypes = FrameOf(Info{"never"});
    const Bytes number = FrameOf(Clock{.ClientTime = 1, .ServerTime = 2});
    // Keeps the Info header but puts a Clock's payload behind it. It decompresses well, and the
    // failure comes from fields of the wrong type.
    wrongTypes.resize(Packet::HeaderSize);
    wrongTypes.insert(wrongTypes.end(), number.begin() + Packet::HeaderSize, number.end());
    // The header is written again because the payload's length has changed; with the old size the
    // frame itself would be cut wrongly.
    Packet::WritePacketHeader(
        {.TypeCode = Info::TypeCode, .PayloadSize = uint32_t(wrongTypes.size() - Packet::HeaderSize)},
        std::span(wrongTypes).first<Packet::HeaderSize>());

    for (const Bytes& unreadable : {notSnappy, wrongTypes}) {
        Server.Push(Info{"before"});
        Bytes both = unreadable;
        const Bytes after = FrameOf(Info{"after"});
        // "after" sits in the same bytes as the bad record and must not be delivered, since
        // reading stops there.
        both.insert(both.end(), after.begin(), after.end());
        Server.SendRaw(both);
        ProcessUntilClosed();
        EXPECT_THAT(TakeSeen(), ElementsAre("before", "closed"));
        EXPECT_TRUE(Client.WasUnreadable());
        EXPECT_THAT(TakeErrors(), HasSubstr("Info cannot be read"));
        // The mark of an unreadable session must not stick to the next one.
        Server.Connect(Client);
        EXPECT_FALSE(Client.WasUnreadable());
    }
}

TEST_F(ConnectionTest, RefusesAbsurdRecordsOnceLoggedAndGoesOn) {
    std::vector<float> ratios;
    Client.On<Weather>(this, [&](const Weather& weather) { ratios.push_back(weather.WeatherRatio); });
    // Not-a-number and infinity are both refused, but the second is not logged again. With the
    // text that is one byte too long, three refused records make two log lines.
    Server.Push(Weather{._Weather = "rain", .WeatherRatio = std::nanf("")});
    Server.Push(Weather{._Weather = "rain", .WeatherRatio = INFINITY});
    Server.Push(Info{std::string(RecordSense::MaxTextBytes + 1, 'a')});
    // A good record of a type already refused still arrives: the refusal concerns the record and
    // not its type.
    Server.Push(Weather{._Weather = "rain", .WeatherRatio = 0.5f});
    EXPECT_THAT(ratios, ElementsAre(0.5f));
    const std::string errors = TakeErrors();
    size_t refusals = 0;
    // Stepping at past each match keeps find from meeting the same one again.
    for (size_t at = 0; (at = errors.find("Refused", at)) != std::string::npos; ++at) ++refusals;
    EXPECT_EQ(refusals, 2u) << errors;
    EXPECT_THAT(errors,
                testing::AllOf(HasSubstr("Weather: WeatherRatio is not a number"), HasSubstr("Info: Text holds")));
    EXPECT_TRUE(Client.Connected());
}

// A host on the local network is a stranger: of what it sends, only a local server's records reach a handler, those of
// the online service (a notice, a chat line) are dropped unread and named once in a warning, and the visit goes on.
TEST_F(ConnectionTest, TakesFromAHostOnlyWhatALocalServerSends) {
    std::vector<std::string> warnings;
    Log::Received().Add(this, [&](const Log::Entry& entry) {
        if (entry.Severity == Log::Level::Warning) warnings.push_back(entry.Text);
    });
    Client.On<Announce>(this, Note("Announce"));
    Client.On<Text>(this, Note("Text"));
    Client.TakesOnlyLocalServerRecords = true;
    Server.Connect(Client);
    Client.Send(JoinClan{}).On<Text>(this, Note("Text as the reply")).On<OK>(this, Note("OK as the reply"));
    const auto request = Server.Expect<JoinClan>();

    Bytes frames;
    // Appends a frame to one batch. With a type code given, the header is read, changed and
    // written back in place, so that the frame is sound in everything but its type.
    const auto add = [&](RecordView record, uint32_t replyOf = 0, uint32_t typeCode = 0) {
        Bytes frame;
        Packet::SerializeMsg(1, 1, replyOf, record, frame);
        if (typeCode != 0) {
            auto header = Packet::ReadPacketHeader(std::span(frame).first<Packet::HeaderSize>());
            header.TypeCode = typeCode;
            Packet::WritePacketHeader(header, std::span(frame).first<Packet::HeaderSize>());
        }
        frames.insert(frames.end(), frame.begin(), frame.end());
    };
    add(Announce{.Text = "closing time"});
    // The request does wait for this type, but the restriction comes first. The drop must not use
    // up the request either, as its OK is still to come.
    add(Text{"go home"}, request.Header.Seq);
    add(Info{"kept"});
    add(Announce{.Text = "closing time again"});
    add(Info{"of no known type"}, 0, 65'000);
    // A mark that would hold the request open for more replies.
    std::array<uint8_t, Packet::HeaderSize> mark;
    // A mark is a header without a payload that names the request it belongs to.
    Packet::WritePacketHeader({.Seq = 9, .ReplyOf = request.Header.Seq}, mark);
    frames.insert(frames.end(), mark.begin(), mark.end());
    // The first OK answers the request and ends it. The second goes to the connection's handler,
    // which shows that the dropped mark did not hold the request open.
    add(OK{}, request.Header.Seq);
    add(OK{}, request.Header.Seq);
    add(Info{"last"});
    Server.SendRaw(frames);
    ASSERT_TRUE(RunUntil([&] { return Server.Process(), std::ranges::count(Seen, "last") > 0; }));

    EXPECT_THAT(TakeSeen(), ElementsAre("kept", "OK as the reply", "global OK", "last"));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("Dropped a record Announce from the host"),
                                      HasSubstr("Dropped a record Text from the host"),
                                      HasSubstr("Dropped a record of unknown type 65000"),
                                      HasSubstr("Dropped a mark of a reply of several frames")));
    EXPECT_TRUE(Client.Connected());

    // The online service is no stranger.
    Client.TakesOnlyLocalServerRecords = false;
    Server.Connect(Client);
    Server.Push(Announce{.Text = "closing time"});
    EXPECT_THAT(TakeSeen(), ElementsAre("Announce"));
}

TEST_F(ConnectionTest, AnOwnerMayDestroyItselfInTheMiddleOfItsReplies) {
    Node* asker = Node::Create("asker");
    int replies = 0, pushes = 0;
    // The count of 2 is the opening mark and the first OK, which destroys the node. The second OK
    // and the closing mark find their owner gone, and so does the pushed Text.
    Client.Send(JoinClan{})
        .On<OK>(asker, [asker, &replies] { ++replies, asker->DestroyNow(); })
        .OnSequence(asker, [&replies](bool) { ++replies; });
    Client.On<Text>(asker, [&pushes] { ++pushes; });
    const auto request = Server.Expect<JoinClan>();
    Server.SendMark(request.Header);
    Server.Reply(request, OK{});
    Server.Reply(request, OK{});
    Server.SendMark(request.Header);
    Server.Push(Text{});
    EXPECT_EQ(replies, 2);
    EXPECT_EQ(pushes, 0);

    // The destruction happened while replies were being handed out, so a plain exchange checks
    // that the connection still works.
    Client.Send(LeaveClan{}).On<OK>(this, Note("answered"));
    Server.Reply(Server.Expect<LeaveClan>(), OK{});
    EXPECT_THAT(TakeSeen(), testing::Contains("answered"));
}

TEST_F(ConnectionTest, AHandlerMayCloseItAndTheNextSessionStartsClean) {
    // Left unanswered on purpose, as number 1 of this session.
    Client.Send(LeaveClan{}).All(this, Note("stale"));
    Client.On<Abort>(this, [&] { Client.Close(); });
    Bytes stream = FrameOf(Abort{});
    // Already received when the handler closes the connection, and still not delivered.
    std::ranges::copy(FrameOf(Info{"dropped"}), std::back_inserter(stream));
    Server.SendRaw(stream);
    ProcessUntilClosed();
    // Closing a closed connection tells nobody again: the list below has one "closed" for each
    // session.
    Client.Close();
    EXPECT_TRUE(Client.Send(JoinClan{}).IsEmpty());

    Server.Connect(Client);
    Client.Send(JoinClan{});
    const auto request = Server.Expect<JoinClan>();
    // The new request has the same number as the stale one. If the old handlers were kept, this
    // reply would be handed to them.
    EXPECT_EQ(request.Header.Seq, 1u);
    Server.Reply(request, OK{});
    Server.Disconnect();
    // The old request is told that no answer came, and not handed the new one's.
    EXPECT_THAT(Seen, ElementsAre("closed", "stale", "global OK", "closed"));
}

// An answer whose handler ends the connection is the request's answer all the same: its handlers are not told as well
// that the closing left it unanswered, while what still waited is.
TEST_F(ConnectionTest, ARequestWhoseAnswerClosesTheConnectionIsNotAlsoToldItWentUnanswered) {
    struct Case {
        std::string Name;
        bool InSeveralFrames;
        std::vector<std::string> Expected;
    };
    // The close runs inside the OK handler, so "closed" comes before "All OK". A single reply is
    // complete with that. One of several frames was still open, so its All handler is told of the
    // missing remainder too.
    const Case cases[] = {
        {"single", false, {"OK", "closed", "All OK", "waiting TimedOut"}},
        {"several", true, {"OK", "closed", "All OK", "All TimedOut", "waiting TimedOut"}},
    };
    for (const auto& [name, inSeveralFrames, expected] : cases) {
        Client.Send(JoinClan{"waiting"}).All(this, [this](const Packet& reply) {
            Seen.push_back(reply.Is<TimedOut>() ? "waiting TimedOut" : "waiting answered");
        });
        Client.Send(JoinClan{name})
            .On<OK>(this,
                    [this] {
                        Seen.push_back("OK");
                        Client.Close();
                    })
            .All(this, [this](const Packet& reply) { Seen.push_back(reply.Is<OK>() ? "All OK" : "All TimedOut"); });
        // Takes the "waiting" request out of the way; the next Expect gets the one that is
        // answered.
        Server.Expect<JoinClan>();
        const auto request = Server.Expect<JoinClan>();
        if (inSeveralFrames) Server.SendMark(request.Header);
        Server.Reply(request, OK{});
        ASSERT_FALSE(Client.Connected()) << name;
        Client.Process();
        // A second pass, so that anything told twice would show up.
        Client.Process();
        // What the closing forgot is told in no particular order.
        std::vector<std::string> seen = TakeSeen();
        // The first three entries have a fixed order and are left alone. The bound with min keeps
        // the start inside the list when fewer were seen.
        std::sort(seen.begin() + std::min<ptrdiff_t>(3, std::ssize(seen)), seen.end());
        EXPECT_EQ(seen, expected) << name;
        Server.Connect(Client);
    }
}

TEST_F(ConnectionTest, ReportsRecordsThatCannotLeave) {
    // The error names the record's type but must not print its fields, as one of them is a session
    // token. A record refused here does not cost the connection.
    EXPECT_TRUE(Client.Send(Auth{.SessionToken = "secret", .DeviceModel = std::string(300'000, 'x')}).IsEmpty());
    EXPECT_THAT(TakeErrors(), testing::AllOf(HasSubstr("Not registered message <Auth"), Not(HasSubstr("secret"))));
    EXPECT_TRUE(Client.Connected());

    // The server reads nothing between these two, so the first still fills the buffer when the
    // second comes. Noise keeps them from shrinking. Unlike the refused record above, a full
    // buffer closes the connection.
    EXPECT_FALSE(Client.Send(Info{Noise(200'000)}).IsEmpty());
    EXPECT_TRUE(Client.Send(Info{Noise(200'000)}).IsEmpty());
    EXPECT_THAT(Seen, ElementsAre("closed"));
    EXPECT_THAT(TakeErrors(), HasSubstr("send buffer is full"));
}

TEST_F(ConnectionTest, GivesUpQuietlyAndNeverFallsBackOnAnEarlierHost) {
    // Port 0 asks the system for a free port. The listener is a temporary and is gone at the end
    // of the line, which leaves a port where nobody listens.
    const int closedPort = TcpListener({"127.0.0.1", 0}, 1).Port();
    Client.ConnectAsync("127.0.0.1", closedPort);
    ASSERT_TRUE(RunUntil([&] { return Client.Process(), !Client.IsAttemptingToConnect(); }));
    EXPECT_FALSE(Client.Connected());

    // An empty host starts no attempt, even though the earlier one is still known and the port is
    // good.
    Client.ConnectAsync("", Server.Port());
    EXPECT_FALSE(Client.IsAttemptingToConnect());

    // The refusal of an abandoned attempt must not end the next one.
    Client.ConnectAsync("127.0.0.1", closedPort);
    Client.ConnectionSucceed.Add(this, Note("connected"));
    Server.Connect(Client);
    Server.Deliver();
    // The missing "closed" shows that the end of the abandoned attempt was not taken for this
    // connection's.
    EXPECT_THAT(Seen, ElementsAre("connected"));
}

// Connecting again drops the live socket without telling anyone it closed; what waited on it learns that no answer
// came, and the numbering starts again.
TEST_F(ConnectionTest, ConnectingAgainDropsTheLiveSocketSilently) {
    // Two requests bring the old session to number 2, so that a 1 on the new one can only be a
    // fresh start. This one has no handlers, so its loss goes unheard.
    Client.Send(JoinClan{"first"});
    Client.Send(JoinClan{"old"}).All(this, [this](const Packet& reply) {
        Seen.push_back(reply.Is<TimedOut>() ? "old TimedOut" : "old answered");
    });
    EXPECT_EQ(Server.Expect<JoinClan>().Header.Seq, 1u);
    EXPECT_EQ(Server.Expect<JoinClan>().Header.Seq, 2u);

    Server.Connect(Client);
    Client.Send(JoinClan{"new"}).All(this, Note("new answered"));
    const auto request = Server.Expect<JoinClan>();
    EXPECT_EQ(request.Header.Seq, 1u);
    Server.Reply(request, OK{});
    EXPECT_THAT(Seen, ElementsAre("old TimedOut", "global OK", "new answered"));
}

TEST_F(ConnectionTest, SendsAKeepaliveEveryThirtySeconds) {
    Time::Advance(31);
    // The first pass comes 31 seconds in and sends. 29 seconds later nothing is due, and 2 more
    // make 31 since the last one, which sends the second.
    for (const double seconds : {0.0, 29.0, 2.0}) {
        Time::Advance(seconds);
        Client.MaybeSendKeepalive();
    }
    EXPECT_THAT(Server.Unexpected(), ElementsAre("Keepalive", "Keepalive"));
}

TEST_F(ConnectionTest, AHookCanStandInForTheServer) {
    // Returning true takes the record, so it never needs a socket. The hook pushes its answer
    // under the request's number, which is how it finds the request's handlers.
    struct Approver : IConnectionHook {
        bool HookSendingMessage(Connection& connection, uint32_t sequence, RecordView msg, bool, uint32_t) override {
            if (const auto* join = msg.As<JoinClan>()) connection.PushPacket(Info{join->ClanId}, sequence);
            return true;
        }
    } hook;
    // Closed without telling the handlers: Seen is still empty below.
    Client.Close(false);
    Client.AddHook(&hook);
    Client.Send(JoinClan{"7"}).All(this, Note("All"));
    // A pushed packet waits for Process, so a handler does not run inside the Send that it belongs
    // to. Handle, in contrast, hands its record over at once.
    EXPECT_THAT(Seen, IsEmpty());
    Client.Process();
    Client.Handle(Info{"nested"});
    EXPECT_THAT(Seen, ElementsAre("7", "All", "nested"));

    Client.RemoveHook(&hook);
    EXPECT_TRUE(Client.Send(JoinClan{}).IsEmpty());
}

// The hook added last is asked first, and the first to take a record keeps it from those before it; a hook added twice
// is asked twice, and each removal takes away one of its places.
TEST_F(ConnectionTest, HooksAreAskedFromTheLastAddedOnUntilOneTakesTheRecord) {
    struct Recorder : IConnectionHook {
        Recorder(std::string name, std::vector<std::string>& asked) : Name(std::move(name)), Asked(asked) {}
        // Notes its name before it answers, so asked also lists the hooks that let the record
        // pass.
        bool HookSendingMessage(Connection&, uint32_t, RecordView, bool, uint32_t) override {
            Asked.push_back(Name);
            return Takes;
        }
        std::string Name;
        std::vector<std::string>& Asked;
        bool Takes = false;
    };
    std::vector<std::string> asked;
    Recorder a("A", asked), b("B", asked);
    const auto send = [&] {
        asked.clear();
        Client.Send(JoinClan{"7"});
        return asked;
    };
    Client.AddHook(&a);
    Client.AddHook(&b);
    // The last one added takes the record, so the one before it is not even asked.
    b.Takes = true;
    EXPECT_THAT(send(), ElementsAre("B"));
    b.Takes = false;
    a.Takes = true;
    EXPECT_THAT(send(), ElementsAre("B", "A"));
    a.Takes = false;
    Client.AddHook(&a);
    EXPECT_THAT(send(), ElementsAre("A", "B", "A"));
    // Of the two places it takes the earlier one. "A", "B" are left, still with A first; removing
    // the later place would have left B first.
    Client.RemoveHook(&a);
    EXPECT_THAT(send(), ElementsAre("A", "B"));
    Client.RemoveHook(&a);
    Client.RemoveHook(&b);
    EXPECT_THAT(send(), IsEmpty());
}

// A hook that sends a request of its own while it takes one must not leave the two under one number, or each would be
// handed the other's reply.
TEST_F(ConnectionTest, ARequestThatAHookSendsWhileTakingAnotherKeepsANumberOfItsOwn) {
    struct Answering : IConnectionHook {
        bool HookSendingMessage(Connection& connection, uint32_t, RecordView msg, bool, uint32_t) override {
            // The inner request passes through this hook as well. The check for the type keeps it
            // from answering itself without end.
            if (msg.As<JoinClan>())
                Inner = connection.Send(LeaveClan{}).On<Info>(Forever(), [this](const Info& info) {
                    Heard.push_back("leave " + info.Text);
                });
            return true;
        }
        ReplyMessageHandlerRegistrar Inner;
        std::vector<std::string> Heard;
    } hook;
    Client.AddHook(&hook);
    const auto outer =
        Client.Send(JoinClan{"7"}).On<Info>(this, [&](const Info& info) { hook.Heard.push_back("join " + info.Text); });
    EXPECT_NE(outer.Seq(), hook.Inner.Seq());
    // The replies are pushed in the opposite order to the one in which the sends began, so only
    // the numbers can bring each to its own handler.
    Client.PushPacket(Info{"left"}, hook.Inner.Seq());
    Client.PushPacket(Info{"joined"}, outer.Seq());
    Client.Process();
    EXPECT_THAT(hook.Heard, ElementsAre("leave left", "join joined"));
    Client.RemoveHook(&hook);
}

TEST(ServerTime, ConvergesOnAServerThatIsAheadAndFollowsItsJumps) {
    Connection client(true);
    ScriptedServer server;
    server.ClockOffset = 1000;
    server.LogIn(client);
    // The login starts the exchange of clock samples, and the server has to be pumped for each of
    // them to be answered.
    ASSERT_TRUE(RunUntil([&] { return server.Process(), client.IsTimeSynchronized(); }));
    EXPECT_NEAR(client.GetPredictedServerTime(), server.Now(), 0.02);

    // The server's clock jumps two seconds ahead after the synchronization. The prediction has to
    // follow until it is within 0.02 again.
    server.ClockOffset = 1002;
    const auto hasCaughtUp = [&] { return std::abs(client.GetPredictedServerTime() - server.Now()) < 0.02; };
    EXPECT_TRUE(RunUntil([&] { return server.Process(), hasCaughtUp(); }, 0.01));
}

TEST(ServerTime, ASampleThatGetsNoClockIsAskedForAgain) {
    Connection client(true);
    ScriptedServer server;
    int asked = 0;
    // Both records are declared out here, so they outlive the handler that returns a view of them.
    const Messages::Error busy{.Text = std::string("Busy")};
    Messages::Clock clock;
    server.Answer<Messages::GetClock>([&](const Messages::GetClock& request) -> Messages::RecordView {
        if (++asked == 1) return busy;
        clock = {request.Time, server.Now()};
        return clock;
    });
    server.LogIn(client);
    // The bound on asked ends the wait if the client keeps asking without ever getting in step,
    // and the check below then fails.
    ASSERT_TRUE(RunUntil([&] { return server.Process(), client.IsTimeSynchronized() || asked > 20; }));
    EXPECT_TRUE(client.IsTimeSynchronized());
}

TEST(ServerTime, TrustsTheQuickestSampleAndBuffersByTheRoundTrip) {
    ServerClock clock;
    // The clock is still not synchronized before the fifth sample. The quickest, with 0.08 seconds
    // for the round trip, decides: half of it is taken as the way back, which gives 2000.04.
    for (const double roundTrip : {0.4, 0.08, 0.3, 0.2, 0.5}) {
        EXPECT_FALSE(clock.IsSynchronized());
        clock.AddSample(Time::Unix() - roundTrip, 2000);
    }
    EXPECT_NEAR(clock.Predicted(), 2000.04, 1e-4);

    // Round trips of 0.12 and 0.16 keep the buffered time 0.25 behind the predicted one, and 0.26
    // moves it to 0.4. The delay goes in steps and does not follow each measurement.
    for (const auto [roundTrip, delay] : {std::pair{0.12, 0.25}, {0.16, 0.25}, {0.26, 0.4}}) {
        clock.AddPingCheck(Time::Unix() - roundTrip, 2000);
        EXPECT_NEAR(clock.Predicted() - clock.Buffered(), delay, 1e-4);
    }
    // Sampling does not begin again right after a synchronization; 600.1 seconds later it does.
    EXPECT_FALSE(clock.BeginSample());
    Time::Advance(600.1);
    EXPECT_TRUE(clock.BeginSample());
}

TEST_F(ConnectionTest, RelayedRecordsWaitForTheirTimeInOrderOfArrival) {
    Server.ClockOffset = 1000;
    Server.Deliver();
    std::vector<float> lateness;
    Client.RegisterRelayHandler<ParticleEffect>(this, [&](const ParticleEffect& effect, float late) {
        Seen.push_back(effect.Path);
        lateness.push_back(late);
    });
    const double start = Server.Now();
    Server.PushAt(start + 5, ParticleEffect{.Path = "later"});
    // Due ten seconds before the first but sent after it. Order of arrival wins, so it has to wait
    // behind.
    Server.PushAt(start - 5, ParticleEffect{.Path = "behind it"});

    // The due time has passed by 0.05, yet nothing is delivered, because relayed records follow a
    // clock kept a little behind the server's.
    Time::Advance(start + 5.05 - Server.Now());
    Client.Process();
    EXPECT_THAT(Seen, IsEmpty());
    Time::Advance(0.1);
    Client.Process();
    EXPECT_THAT(Seen, ElementsAre("later", "behind it"));
    // At 5.15 seconds, with the clock 0.1 behind, the first is 0.05 late. The second was due at -5
    // and is 10.05 late. The handler gets this lateness so that it can catch up.
    EXPECT_THAT(lateness, ElementsAre(testing::FloatNear(0.05f, 0.02f), testing::FloatNear(10.05f, 0.02f)));
}

// A consumer that throws is logged and leaves the deliveries due behind it to run; a close drops what still waits.
TEST_F(ConnectionTest, ARelayedRecordThatFailsLeavesTheOthersAndACloseDropsThoseWaiting) {
    Server.ClockOffset = 1000;
    Server.Deliver();
    Client.RegisterRelayHandler<ParticleEffect>(this, [&](const ParticleEffect& effect, float) {
        if (effect.Path == "broken") throw std::runtime_error("a broken effect");
        Seen.push_back(effect.Path);
    });
    const double start = Server.Now();
    // Both this one and the next are overdue and run in the same pass, so the exception has to be
    // caught for each record.
    Server.PushAt(start - 2, ParticleEffect{.Path = "broken"});
    Server.PushAt(start - 1, ParticleEffect{.Path = "after it"});
    Server.PushAt(start + 5, ParticleEffect{.Path = "waiting"});
    Server.Deliver();
    EXPECT_THAT(Seen, ElementsAre("after it"));
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("a broken effect"));

    Client.Close();
    Server.Connect(Client);
    Server.Push(ParticleEffect{.Path = "after the reconnect"});
    Server.Deliver();
    // Goes past the time at which the dropped record was due, so that it would show up if the
    // close had kept it.
    Time::Advance(10);
    Client.Process();
    EXPECT_THAT(Seen, ElementsAre("after it", "closed", "after the reconnect"))
        << "the waiting one dropped with the connection";
}

TEST(Connections, MayBeResetFromTheirOwnHandlers) {
    Connections::Frontend().On<OK>(Forever(), [] {
        // The connection that is running this handler is reset under it, then another is asked for
        // and reset too. Processing must not touch what is gone when the handler returns.
        Connections::Reset();
        Connections::Frontend();
        Connections::Reset();
    });
    Connections::Frontend().PushPacket(OK{});
    Connections::Frontend().Process();
    EXPECT_FALSE(Connections::Frontend().On<OK>(Forever(), [] {}));
    Connections::Reset();
}

TEST(Connection, ParsesEndpoints) {
    // The last colon separates the port, so "::1:9000" keeps its host whole. Spaces and a plus
    // sign around the port are accepted, as is an empty host. A port too large for an int fails
    // like a word does: the host is still filled in and the port is 0.
    const std::tuple<std::string_view, bool, std::string, int> cases[] = {
        {"10.0.0.1:8191", true, "10.0.0.1", 8191},
        {"::1:9000", true, "::1", 9000},
        {":80", true, "", 80},
        {"myhost:abc", false, "myhost", 0},
        {"myhost", false, "", 0},
        {"", false, "", 0},
        {"myhost: +80 ", true, "myhost", 80},
        {"myhost:99999999999", false, "myhost", 0},
    };
    for (const auto& [address, isValid, expectedHost, expectedPort] : cases) {
        // Starting from stale values shows that both outputs are overwritten even when parsing
        // fails.
        std::string host = "stale";
        int port = -1;
        EXPECT_EQ(Connection::TryParse(address, host, port), isValid) << address;
        EXPECT_EQ(std::tie(host, port), std::tie(expectedHost, expectedPort));
    }
}

} // namespace
} // namespace Tarvish::Network
