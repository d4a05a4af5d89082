/*
 * Plays a fixture as a small cluster: the constructor completes the fixture from its terrain,
 * starts two record servers and hands their ports to the gateway. The clock, the login and the
 * chunk window are answered by code here, and other requests fall to answers owned later or to the
 * fixture's replies. Auth resets what the player was shown, Ready starts the pushes, and SetChunk
 * after Ready brings the structures. Records that the game server sends pass through NoteSent,
 * whose memory ShowStructures reads when a structure comes back into view.
 */
#include "support/online/OnlineWorld.h"

#include "core/web/Http.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/Frame.h"
#include "net/Connections.h"
#include "net/messages/players/Entities.h"
#include "net/messages/session/Clock.h"
#include "net/messages/session/Replies.h"
#include "net/messages/session/Session.h"
#include "net/messages/structures/ArtifactDisplay.h"
#include "net/messages/structures/ArtifactState.h"
#include "net/messages/structures/Artifacts.h"
#include "net/messages/world/Terrain.h"
#include "offline/world/TerrainLoader.h"
#include "support/online/WorldTexts.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace Tarvish::Testing::Online {
namespace {

/// The side of a tile in the server's units.
constexpr float TileSize = 200;

std::vector<Messages::AnyRecord> One(Messages::AnyRecord record) {
    return {std::move(record)};
}

// The record is held as const, so a change to one means copying it, changing the copy and making a
// new record, as CompleteFor does.
template <Messages::TopLevelRecord T>
Messages::AnyRecord Make(T record) {
    return {T::CompiledType(), std::make_shared<const T>(std::move(record))};
}

constexpr int ChunkSide = Offline::TerrainData::ChunkSide;

/// Whether the structure lies in the 3 x 3 chunks around that one, as the game server's window holds it.
bool InWindow(const Messages::AppearArtifact& structure, Point2 center) {
    // Around chunk 2 the window runs from tile ChunkSide up to, but not including, 4 * ChunkSide.
    // A structure of size 3 at tile ChunkSide - 2 still reaches in with its last tile; at
    // ChunkSide - 3 it ends just outside. A size of 0 counts as one tile.
    const auto overlaps = [](int64_t tile, int64_t size, int middle) {
        return tile + std::max<int64_t>(size, 1) > (middle - 1) * ChunkSide && tile < (middle + 2) * ChunkSide;
    };
    return overlaps(structure.Tile.x, structure.Size.x, center.x) &&
           overlaps(structure.Tile.y, structure.Size.y, center.y);
}

/// The structure that a record of it names; empty for any other record.
std::string StructureOf(const Messages::RecordView& record) {
    if (const auto* appear = record.As<Messages::AppearArtifact>()) return appear->EntityId;
    if (const auto* display = record.As<Messages::ArtifactDisplay>()) return display->EntityId;
    if (const auto* state = record.As<Messages::ArtifactState>()) return state->EntityId;
    return {};
}

Offline::TerrainData LoadTerrain(const Fixture& fixture) {
    Offline::TerrainData terrain = Offline::TerrainLoader::Load(
        fixture.Terrain.empty() ? Offline::TerrainLoader::FallbackTerrainId : fixture.Terrain);
    // Indicators are added to the terrain's own, while landmarks, if the fixture gives any,
    // replace them.
    std::ranges::copy(fixture.Indicators, std::back_inserter(terrain.Info.Indicators));
    if (!fixture.GlobalLandmarks.empty()) terrain.Info.GlobalLandmarks = fixture.GlobalLandmarks;
    return terrain;
}

/// What a fixture leaves out and only the island can tell: its template, and where a character without a place lands;
/// and the times that only the clock can.
Fixture CompleteFor(Fixture fixture, const Offline::TerrainData& terrain) {
    if (const auto* given = fixture.Welcome.As<Messages::Welcome>()) {
        Messages::Welcome welcome = *given;
        if (welcome.Region.TemplateId.empty()) welcome.Region.TemplateId = terrain.Info.RegionTemplate;
        // A fixture cannot know when it runs: a creation time below 0 is that many seconds ago.
        if (welcome.Region.CreatedAt < 0) welcome.Region.CreatedAt += Time::Unix();
        fixture.Welcome = Make(std::move(welcome));
    }
    for (Arrival& arrival : fixture.Arrivals) {
        // Dereferenced without a check: the record of an arrival must be a Welcome.
        Messages::Welcome welcome = *arrival.Welcome.As<Messages::Welcome>();
        if (welcome.Region.CreatedAt < 0) welcome.Region.CreatedAt += Time::Unix();
        arrival.Welcome = Make(std::move(welcome));
    }
    for (FixtureRecord& record : fixture.Entering) {
        const auto* given = record.As<Messages::AppearPlayer>();
        // A player whose movements the fixture gives stays where it put him.
        if (!given || !given->Move.Movements.empty()) continue;
        Messages::AppearPlayer appear = *given;
        // The entry point is in tiles and movements are in the server's units: tile (10, 4)
        // becomes (2000, 800).
        const Vector2 entry = terrain.EntryPoint().ToVector2() * TileSize;
        appear.Move.Movements = {{.Path = {{.Position = {entry.x, entry.y}}}}};
        record = Make(std::move(appear));
    }
    return fixture;
}

} // namespace

// The order of the members in the class matters. The terrain is read from the argument before the
// fixture is moved out of it, the fixture is complete before the servers take their scripts from
// it, and both servers have their ports before the gateway is told them.
OnlineWorld::OnlineWorld(Fixture fixture, uint16_t gatewayPort)
    : _terrain(LoadTerrain(fixture)), _fixture(CompleteFor(std::move(fixture), _terrain)),
      _frontend("game server", _fixture.Frontend), _chat("chat server", _fixture.Chat),
      _gateway(_fixture.Account, _fixture.Web, _terrain, {_frontend.Port(), _chat.Port()}, gatewayPort) {
    OwnTheLogin();
    // The lookup alone creates an empty entry for each structure. NoteSent ignores ids without an
    // entry, so this decides which structures are remembered.
    for (const FixtureRecord& structure : _fixture.Structures) _structureNow[StructureOf(structure.View())];
    _frontend.Sent = [this](const Messages::RecordView& record) { NoteSent(record); };
    if (std::optional<Tamper> tamper = Tamper::FromEnvironment()) TamperWith(std::move(*tamper));
    // A gateway's answer that the client gives up on, or cannot read, is the fixture's to give rightly, unless it says
    // that it leaves it so.
    Http::GaveUpWaiting.Add(
        this, [this](const std::string& method, const std::string& url) { _gateway.GaveUp(method, url); });
    Http::CouldNotReadAnswer.Add(
        this, [this](const std::string& method, const std::string& url) { _gateway.CouldNotRead(method, url); });
}

OnlineWorld::~OnlineWorld() {
    if (!std::getenv(HeardVariable)) return;
    std::vector<std::string> names = _frontend.Heard();
    names.insert(names.end(), _chat.Heard().begin(), _chat.Heard().end());
    // "POST /reports" as the gateway's path alone.
    for (const std::string& line : _gateway.Heard()) names.push_back(line.substr(line.find(' ') + 1));
    // Sorted first, because unique only drops equal neighbours: GetClock, Auth, GetClock ends as
    // Auth, GetClock.
    std::ranges::sort(names);
    const auto [end, last] = std::ranges::unique(names);
    names.erase(end, last);
    std::string said;
    for (const std::string& name : names) said += " " + name;
    Log::Info(Concat("The online world heard:", said));
}

// Both record servers get the tamper, and each applies it only to requests of the name it holds.
void OnlineWorld::TamperWith(const Tamper& tamper) {
    if (tamper.IsGateway()) return _gateway.TamperWith(tamper);
    _frontend.TamperWith(tamper);
    _chat.TamperWith(tamper);
}

// An owned answer goes before the fixture's replies, and a later Own of the same name goes before
// an earlier one, so a test can still replace these through Answer().
void OnlineWorld::OwnTheLogin() {
    for (RecordServer* server : {&_frontend, &_chat}) {
        server->Own("GetClock", [](const Messages::RecordView& request) {
            return One(Make(
                Messages::Clock{.ClientTime = request.As<Messages::GetClock>()->Time, .ServerTime = Time::Unix()}));
        });
    }
    _frontend.Own("Auth", [this](const Messages::RecordView& request) -> std::vector<Messages::AnyRecord> {
        // A new login has seen nothing yet, so chunks and structures must be sent again.
        // _structureNow is kept: a structure changed before a reconnection is shown changed after
        // it.
        _sentChunks.clear();
        _shownStructures.clear();
        _hasEntered = false;
        if (request.As<Messages::Auth>()->SessionToken == Gateway::SessionToken) return One(CurrentWelcome());
        Log::Error("The game server was sent Auth without the session's token");
        return {};
    });
    _frontend.Own("Ready", [this](const Messages::RecordView&) {
        // OK must stay first, since the first record is the reply to Ready and the others go out
        // as pushes.
        std::vector<Messages::AnyRecord> answers = One(Make(Messages::OK{}));
        for (const FixtureRecord& record : _fixture.Entering) answers.push_back(record.At(Time::Unix()));
        _hasEntered = true;
        _isReady = true;
        // Delays count from here on both servers. Handle looks for pushes that wait for Ready only
        // after this answer, so they are not wiped by the reset in StartPushes.
        _frontend.StartPushes();
        _chat.StartPushes();
        return answers;
    });
    _frontend.Own("SetChunk", [this](const Messages::RecordView& request) {
        return EnterChunks(request.As<Messages::SetChunk>()->Chunk);
    });
}

// Grants outlive a reconnection, so a request granted in one session can change the welcome of the
// next. If several arrivals match, the last in the fixture's order wins, whichever was granted
// last.
Messages::AnyRecord OnlineWorld::CurrentWelcome() const {
    const Messages::AnyRecord* welcome = &_fixture.Welcome;
    for (const Arrival& arrival : _fixture.Arrivals)
        if (_frontend.WasGranted(arrival.AfterRequest, arrival.When)) welcome = &arrival.Welcome;
    return *welcome;
}

std::vector<Messages::AnyRecord> OnlineWorld::EnterChunks(Point2 center) {
    // The empty first record stands in the place of the reply: Handle skips it, and the chunks
    // then go out as pushes.
    std::vector<Messages::AnyRecord> answers{Messages::AnyRecord()};
    std::unordered_set<Point2> window;
    for (int x = center.x - 1; x <= center.x + 1; ++x) {
        for (int y = center.y - 1; y <= center.y + 1; ++y) {
            const Point2 chunk(x, y);
            if (!_terrain.HasChunk(chunk)) continue;
            window.insert(chunk);
            if (!_sentChunks.contains(chunk)) answers.push_back(Make(Messages::Chunk{chunk, _garden.OfChunk(chunk)}));
        }
    }
    // Replaced, not extended, so a chunk that left the window is sent again on return. From center
    // (5, 5) to (6, 5) only the chunks with x = 7 are new; going back sends those with x = 4
    // again.
    _sentChunks = std::move(window);
    if (_hasEntered) ShowStructures(center, answers);
    return answers;
}

void OnlineWorld::ShowStructures(Point2 center, std::vector<Messages::AnyRecord>& answers) {
    for (const FixtureRecord& structure : _fixture.Structures) {
        const std::string id = StructureOf(structure.View());
        // Empty until the structure is first sent; after that its front is the last appear record,
        // which also gives the place to test against the window.
        const std::vector<Messages::AnyRecord>& said = _structureNow[id];
        const auto& appear =
            said.empty() ? *structure.As<Messages::AppearArtifact>() : *said.front().As<Messages::AppearArtifact>();
        if (!InWindow(appear, center)) {
            // Only a structure that was shown is taken away. The disappear record names no
            // structure to NoteSent, so what was said of it is kept for its return.
            if (_shownStructures.erase(id)) answers.push_back(Make(Messages::DisappearEntity{id}));
            continue;
        }
        if (!_shownStructures.insert(id).second) continue;
        if (said.empty()) {
            answers.push_back(structure.At(Time::Unix()));
        } else {
            // Copied, because sending these runs NoteSent, which rewrites this same list: the
            // appear record clears it and the changes then fill it again in order.
            answers.insert(answers.end(), said.begin(), said.end());
        }
    }
}

void OnlineWorld::NoteSent(const Messages::RecordView& record) {
    const auto known = _structureNow.find(StructureOf(record));
    if (known == _structureNow.end()) return;
    std::vector<Messages::AnyRecord>& said = known->second;
    // A deep copy, since a view does not own its data and the record may be gone after the send.
    Messages::AnyRecord copy(record.Type(), [&] {
        std::shared_ptr<void> data = record.Type().Create();
        record.Type().Copy(data.get(), record.Data());
        return data;
    }());
    // An appear record tells the whole structure afresh; a change replaces the last change of its kind.
    if (record.As<Messages::AppearArtifact>()) {
        said = {std::move(copy)};
        return;
    }
    // A change before any appear record is dropped, since ShowStructures relies on the front being
    // an appear record.
    if (said.empty()) return;
    // The search starts behind the appear record. With appear, display, state in the list, a new
    // display leaves appear, state, new display.
    const auto same = std::find_if(said.begin() + 1, said.end(), [&](const Messages::AnyRecord& earlier) {
        return &earlier.View().Type() == &record.Type();
    });
    if (same != said.end()) said.erase(same);
    said.push_back(std::move(copy));
}

void OnlineWorld::ServeDuringFrames() {
    // A request that the client gives up on is the fixture's to answer, unless it says that it leaves it unanswered.
    Network::Connection::GaveUpWaiting.Add(this, [this](const Network::Connection* connection, uint32_t seq) {
        if (connection == &Connections::Frontend())
            _frontend.GaveUp(seq);
        else if (connection == &Connections::Zevorazoro())
            _chat.GaveUp(seq);
    });
    // Errors are taken after the turn, so those that it raised are logged in the same frame.
    // Refusals are logged as warnings, not errors.
    Frame::On(Frame::Phase::Input).Add(this, [this] {
        Process();
        for (const std::string& error : TakeErrors()) Log::Error(error);
        for (const std::string& refused : _gateway.TakeRefused())
            Log::Warning(Concat("The gateway refused ", refused, ": no answer of its fixture matches"));
    });
}

void OnlineWorld::Process() {
    // Set before the servers run, so that what they send in this turn is in the language of the
    // last session.
    _frontend.Locale = _chat.Locale = _gateway.Locale();
    _frontend.Process();
    _chat.Process();
    // Comes after the game server's turn, so that the gateway's keyed answers can already follow
    // what was granted in it.
    _gateway.SetGranted(_frontend.Granted());
}

std::string OnlineWorld::Say(std::string_view text) const {
    return Said(text, _gateway.Locale());
}

std::vector<std::string> OnlineWorld::TakeErrors() {
    std::vector<std::string> errors = _gateway.TakeErrors();
    for (RecordServer* server : {&_frontend, &_chat}) {
        for (std::string& error : server->TakeErrors()) errors.push_back(std::move(error));
    }
    return errors;
}

} // namespace Tarvish::Testing::Online
