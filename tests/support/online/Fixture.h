// What an online test world knows, answers and pushes, read from a JSON file beside the journey that plays it:
//
//     {"extends": "landing",
//      "replies": [{"to": "GetProfile", "when": {"EntityId": "p2"}, "reply": {"Profile": {"Name": "Friday"}}}],
//      "pushes": [{"after": 2, "record": {"Rewarded": {"Exp": 40}}}]}
//
// A record is an object of one member: its name, holding its fields as the records' JSON has them.
//
// A fixture grants only what is asked rightly: a request that some reply names but none matches (its fields differ
// from every `when`, its replies are used up or not yet due) is refused as a game server refuses it, with the
// fixture's own refusal of that request ("refusals": {"Craft": {"Abort": {"Text": "..."}}}) or else an Error of its
// name with the world's text for a refused request.
#pragma once

#include "core/json/JsonValue.h"
#include "data/terrain/TerrainInfoJson.h"
#include "net/wire/AnyOf.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Testing::Online {

/// A record of a fixture. A field of seconds may hold a time from now, `{"seconds_from_now": -30}`, as a server stamps
/// what it sends with its own clock: the world sends the record with that time counted from the moment it sends it (a
/// crop planted half a minute before the player saw it), and before that it holds the time of its reading. A time from
/// the start, `{"seconds_from_start": 480}`, counts from the moment the fixture was read, when the world started: one
/// moment that every record of a thing can name, such as when a crop that the island holds from the start is ripe.
class FixtureRecord : public Messages::AnyRecord {
public:
    FixtureRecord() = default;
    FixtureRecord(Messages::AnyRecord record) : AnyRecord(std::move(record)) {}

    /// As the world sends it at `now`, the server's seconds.
    Messages::AnyRecord At(double now) const;
    bool HasTimes() const { return !_source.IsNull(); }

private:
    friend FixtureRecord ReadRecord(const JsonValue& json);
    /// The record's JSON, kept where it holds a time from now or from the start, and when it was read.
    JsonValue _source;
    double _readAt = 0;
};

/// Throws std::invalid_argument naming the record when the name or a field is unknown.
FixtureRecord ReadRecord(const JsonValue& json);

/// Whether every member of `wanted` has the same value in `actual`, objects compared member by member and names
/// whatever their case, numbers by value (86400 holds 86400.0, not 86400.5): how a `when` matches a request.
bool Holds(const JsonValue& actual, const JsonValue& wanted);

struct Reply {
    /// The request's record name.
    std::string To;
    /// Fields that the request must hold, with these values; others may be anything.
    JsonValue When;
    /// The answer to the request itself; may be empty.
    FixtureRecord Answer;
    /// Pushed after the answer.
    std::vector<FixtureRecord> Then;
    /// How often it answers; 0 is for ever.
    int Times = 0;
    /// The answer goes to the request that this one answers, as a server that asked a question carries on with the
    /// request it asked about.
    bool Resumes = false;
    /// It answers only once that request has been granted, as a server's state changes with what it was asked.
    std::string AfterRequest;
    /// Fields that the granted request must hold, as `When`: a field harvested changes that field's answers alone.
    JsonValue AfterWhen;
    /// So many grants of it: the answered second try after one left unanswered (which counts as taken) is the second.
    int AfterTimes = 1;
    /// It answers only from this server time on, as a field that has grown offers its harvest once its time has passed.
    std::optional<double> From;
    /// The server hears the request and never answers it, nor pushes anything after it: the client must give up by
    /// itself.
    bool Unanswered = false;
    /// The answer opens a reply of several frames, which the server never goes on with nor closes: the client must give
    /// it up by itself, in the time that any reply is given from its last frame.
    bool LeavesOpen = false;
};

struct Push {
    /// Seconds after the player is ready, or after the request `AfterRequest` was granted (not refused).
    double After = 0;
    std::string AfterRequest;
    /// Fields that the granted request must hold, as a reply's `AfterWhen`.
    JsonValue AfterWhen;
    FixtureRecord Record;
};

/// A request taken without an answer, such as a movement. A read (a "Get..." request) that one of its fields could
/// make another read is taken only as `When` keys it; one that needs no key says `Why`.
struct Accept {
    std::string To;
    JsonValue When;
    std::string Why;
};

/// What one server of the cluster does.
struct Script {
    std::vector<Reply> Replies;
    std::vector<Push> Pushes;
    std::vector<Accept> Accepts;
    /// Of those, the ones that the client waits on and gives up, as a server that does not answer them.
    std::vector<std::string> LeavesUnanswered;
    /// The answer to a request that some reply names and none matches, by its name, where it is not the usual Error.
    std::vector<std::pair<std::string, Messages::AnyRecord>> Refusals;

    /// The first reply for that request, in the order of the file, that has not been used up by `uses` (one count for
    /// each reply) and whose request to wait for is among those `granted`, with the fields `grantedFields` beside
    /// their names; null for none.
    const Reply* Find(const Messages::RecordView& request, const std::vector<int>& uses,
                      const std::vector<std::string>& granted, const std::vector<JsonValue>& grantedFields) const;
    /// Whether an accept takes the request: one of its name whose `When` the request holds.
    bool Takes(const Messages::RecordView& request) const;
    /// How the server refuses a request that no reply matches nor accept takes: the fixture's refusal, the usual Error
    /// when some reply or keyed accept names the request, and empty when none does (an unexpected request).
    Messages::AnyRecord Refusal(const Messages::RecordView& request) const;
};

/// The world's text for a refused request, in the fixtures' language.
inline constexpr const char* RefusedText = "요청을 들어줄 수 없습니다.";

/// How the world refuses that request when nothing names another refusal: an Error of its name with the world's text.
/// For a journey that answers a request itself and grants only what is asked rightly.
Messages::AnyRecord RefusalOf(std::string_view request);

/// Where the player is after a request that moves them to another island: a later login is welcomed there.
struct Arrival {
    /// The request after whose grant it applies.
    std::string AfterRequest;
    /// Fields that the granted request must hold, as a reply's `when`: the arrival follows only what was asked rightly.
    JsonValue When;
    /// The fields of Welcome, over those of the fixture.
    Messages::AnyRecord Welcome;
};

struct Fixture {
    /// The characters of the account, as the gateway lists them.
    JsonValue Account;
    /// The fields of Welcome.
    Messages::AnyRecord Welcome;
    /// Sent, in this order, after Ready is answered: the player's appear records.
    std::vector<FixtureRecord> Entering;
    /// The island's structures, each an AppearArtifact: shown as the game server shows them, when their chunks come
    /// into the window around the player, and taken away when they leave it.
    std::vector<FixtureRecord> Structures;
    /// The island template whose terrain the gateway serves.
    std::string Terrain;
    /// Objects that the map always shows, over those of the template: "indicators": [{"tile": [x, y], "entity_type":
    /// N}].
    std::vector<Indicator> Indicators;
    /// Landmarks that the island shows wherever the player stands, with the keys of the island's document:
    /// "global_landmarks": [{"X": x, "Y": y, "Id": N, "Rotate": R}]. Their chunks carry them too, as an island's do.
    std::vector<LandmarkInfo> GlobalLandmarks;
    /// More answers of the gateway, by path: their JSON for a read, and keyed entries with a "method" for anything
    /// else.
    JsonValue Web;
    Script Frontend;
    Script Chat;
    /// The later the entry, the later it applies.
    std::vector<Arrival> Arrivals;

    /// Reads the file, and before it the one that it extends: lists join, the later file's entries first; the later
    /// welcome, account and terrain win, and so do the gateway's answers of a path.
    static Fixture Load(const std::filesystem::path& file);
    /// A fixture of the journeys' folder by name, such as "landing".
    static Fixture Named(std::string_view name);
    static std::filesystem::path Folder();
};

} // namespace Tarvish::Testing::Online
