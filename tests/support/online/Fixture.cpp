/*
 * Reads JSON fixtures into typed records and scripts, and matches a client's requests against
 * those scripts. Fixture::Load follows the chain of extended files down to its base, lays each
 * file over the one it extends in a Layer, and builds the welcome, entering and arrival records
 * once the layers are joined. ReadRecord is the common way from JSON to a record: it checks the
 * names, turns relative times into absolute ones and then fills the fields. Afterwards
 * Script::Find, Takes and Refusal decide about a request, with Holds as their shared test of
 * whether its fields fit.
 */
#include "support/online/Fixture.h"

#include "core/json/Json.h"
#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "net/messages/session/Replies.h"
#include "net/messages/session/Session.h"
#include "support/engine/Sandbox.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace Tarvish::Testing::Online {
namespace {

// The file that is asked for has depth 0 and depth 9 is refused, so a chain has at most nine
// files. This limit is also what ends a chain that leads back to itself.
constexpr int MostExtensions = 8;
/// The members of a time from now and of one from the world's start, in a field of seconds: {"seconds_from_now": -30}.
constexpr std::string_view SecondsFromNow = "seconds_from_now", SecondsFromStart = "seconds_from_start";

JsonValue ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // A missing file and malformed JSON both become an invalid_argument that names the path, so
    // callers have one kind of error to expect.
    if (!stream) throw std::invalid_argument(Concat("There is no fixture ", file.native()));
    try {
        return JsonValue::Parse(std::string(std::istreambuf_iterator(stream), {}));
    } catch (const JsonError& error) {
        throw std::invalid_argument(Concat(file.native(), ": ", error.what()));
    }
}

const JsonValue& Member(const JsonValue& object, std::string_view name) {
    // A missing member and a parent that is no object both give this shared null, so lookups can
    // be nested without checks between them. It is static because a reference to it is returned. A
    // found member is a reference into `object` and lives only as long as that does.
    static const JsonValue none;
    const JsonValue* found = object.IsObject() ? object.Find(name) : nullptr;
    return found ? *found : none;
}

/// The one member's name of a record's object.
std::string_view NameOf(const JsonValue& json) {
    if (!json.IsObject() || json.Members().size() != 1)
        throw std::invalid_argument(Concat("A record is an object of one member, its name, not ", json.ToString()));
    // The view points into `json`, so it must not outlive it; ReadRecord makes a string of it for
    // that reason.
    return json.Members().begin()->first;
}

// Declared ahead because the two functions call each other: CheckValue goes down into a value, and
// this one goes over the members of each record met there.
void CheckFieldNames(const Reflect::Type& type, std::string_view name, const JsonValue& fields);

/// A value of a record's field, checked as deep as it holds records: a misspelt member of a nested record would
/// otherwise be skipped and leave the client reading its default.
void CheckValue(const Reflect::Type& type, std::string_view name, const JsonValue& value) {
    if (value.IsNull()) return;
    // The value's own TypeCode picks the record whose names apply. Without a code, or with one
    // that no choice has, there is nothing to check the names against, so the value passes here.
    if (const auto* any = Messages::AnyOfType::From(type)) {
        const JsonValue* code = value.IsObject() ? value.Find("TypeCode") : nullptr;
        if (!code) return;
        for (const Messages::RecordType* choice : any->Choices) {
            if (choice->Code == code->AsInt64()) CheckFieldNames(*choice, choice->RecordName, value);
        }
        return;
    }
    // Only names are checked. A value of the wrong shape, such as an object where a list belongs,
    // passes through, and so do plain values; they are left to the reading in ReadFields.
    switch (type.Kind) {
    case Reflect::Kind::Record: CheckFieldNames(type, name, value); return;
    case Reflect::Kind::Optional: CheckValue(type.Element(), name, value); return;
    case Reflect::Kind::List:
        if (value.IsArray()) {
            for (const JsonValue& element : value.Elements()) CheckValue(type.Element(), name, element);
        }
        return;
    // A map can be written as an object or, for keys that are not strings, as a list of pairs such
    // as [[3, {...}], [4, {...}]]. Only the values are checked, never the keys.
    case Reflect::Kind::Map:
        if (value.IsObject()) {
            for (const auto& [key, element] : value.Members()) CheckValue(type.Element(), name, element);
        } else if (value.IsArray()) {
            for (const JsonValue& entry : value.Elements()) {
                if (entry.IsArray() && entry.Elements().size() == 2)
                    CheckValue(type.Element(), name, entry.Elements()[1]);
            }
        }
        return;
    case Reflect::Kind::Tuple:
        if (value.IsArray()) {
            const auto fields = type.Fields();
            // The shorter of the two lengths is the bound, so a tuple with too few or too many
            // elements does not read past either.
            for (size_t index = 0; index < fields.size() && index < value.Elements().size(); ++index)
                CheckValue(fields[index].GetType(), name, value.Elements()[index]);
        }
        return;
    default: return;
    }
}

void CheckFieldNames(const Reflect::Type& type, std::string_view name, const JsonValue& fields) {
    if (fields.IsNull()) return;
    if (!fields.IsObject()) throw std::invalid_argument(Concat("The fields of ", name, " are an object"));
    const auto known = type.Fields();
    for (const auto& [member, value] : fields.Members()) {
        if (member == "TypeCode") continue; // the code of a record held by an AnyOf
        // A member may use the field's Key or its Name, in any case. FieldsWithTimes looks fields
        // up by the same rule, and the two must stay alike, or a name could pass here and its time
        // be left unresolved there.
        const auto field = std::ranges::find_if(known, [&](const Reflect::Field& field) {
            return Strings::EqualsIgnoreCase(field.Key, member) || Strings::EqualsIgnoreCase(field.Name, member);
        });
        if (field == known.end()) throw std::invalid_argument(Concat(name, " has no field ", member));
        // The name grows by one part at each step down, so an error deep inside reads like
        // "Outer.Inner has no field x".
        CheckValue(field->GetType(), Concat(name, ".", field->Name), value);
    }
}

void CheckFieldNames(const Messages::RecordType& type, const JsonValue& fields) {
    CheckFieldNames(type, type.RecordName, fields);
}

bool IsNumber(const Reflect::Type& type) {
    return type.Kind == Reflect::Kind::Integer || type.Kind == Reflect::Kind::Float ||
           type.Kind == Reflect::Kind::Double;
}

/// The moments from which a fixture's times are counted, in the server's seconds.
struct Moments {
    // ReadRecord sets both moments to the time of reading. FixtureRecord::At later moves only Now
    // and keeps Start at the reading, which is the whole difference between the two forms of time.
    double Now = 0;
    double Start = 0;
};

/// The time that a value names from one of the moments, or none where it names none.
std::optional<double> TimeOf(const JsonValue& value, const Moments& moments) {
    // The object must hold that one member alone. With Now at 1000, {"seconds_from_now": -30}
    // gives 970; an object with a second member beside it gives none and is kept as it stands.
    if (!value.IsObject() || value.Members().size() != 1) return std::nullopt;
    if (const JsonValue* seconds = value.Find(SecondsFromNow)) return moments.Now + seconds->AsDouble();
    if (const JsonValue* seconds = value.Find(SecondsFromStart)) return moments.Start + seconds->AsDouble();
    return std::nullopt;
}

JsonValue WithTimes(const Reflect::Type& type, const JsonValue& value, const Moments& now, bool& found);

JsonValue FieldsWithTimes(const Reflect::Type& type, const JsonValue& fields, const Moments& now, bool& found) {
    if (!fields.IsObject()) return fields;
    const auto known = type.Fields();
    JsonValue::Object members;
    for (const auto& [member, value] : fields.Members()) {
        const auto field = std::ranges::find_if(known, [&](const Reflect::Field& field) {
            return Strings::EqualsIgnoreCase(field.Key, member) || Strings::EqualsIgnoreCase(field.Name, member);
        });
        // Members without a field, such as TypeCode, are copied unchanged. Dropping it would leave
        // the reader unable to tell which record an AnyOf holds.
        members.emplace_back(member, field == known.end() ? value : WithTimes(field->GetType(), value, now, found));
    }
    return JsonValue(std::move(members));
}

/// The value with each time from now or from the start, wherever a field of numbers holds one, made that many
/// seconds after the moment; `found` is set when it held any. Only a field of numbers is read so, where the form could
/// mean nothing else.
JsonValue WithTimes(const Reflect::Type& type, const JsonValue& value, const Moments& now, bool& found) {
    if (value.IsNull()) return value;
    if (IsNumber(type)) {
        const std::optional<double> time = TimeOf(value, now);
        if (!time) return value;
        found = true;
        // Rounded to the nearest second rather than cut: with Now at 1000.6, thirty seconds ago is
        // 970.6 and becomes 971.
        if (type.Kind == Reflect::Kind::Integer) return JsonValue(static_cast<std::int64_t>(std::llround(*time)));
        return JsonValue(*time);
    }
    // From here on the walk follows the same kinds as CheckValue, so times are found as deep as
    // names are checked. A kind that is added to one of them belongs in the other too.
    if (const auto* any = Messages::AnyOfType::From(type)) {
        const JsonValue* code = value.IsObject() ? value.Find("TypeCode") : nullptr;
        if (!code) return value;
        for (const Messages::RecordType* choice : any->Choices) {
            if (choice->Code == code->AsInt64()) return FieldsWithTimes(*choice, value, now, found);
        }
        return value;
    }
    switch (type.Kind) {
    case Reflect::Kind::Record: return FieldsWithTimes(type, value, now, found);
    case Reflect::Kind::Optional: return WithTimes(type.Element(), value, now, found);
    case Reflect::Kind::List: {
        if (!value.IsArray()) return value;
        JsonValue::Array elements;
        for (const JsonValue& element : value.Elements())
            elements.push_back(WithTimes(type.Element(), element, now, found));
        return JsonValue(std::move(elements));
    }
    case Reflect::Kind::Map: {
        if (value.IsObject()) {
            JsonValue::Object members;
            for (const auto& [key, element] : value.Members())
                members.emplace_back(key, WithTimes(type.Element(), element, now, found));
            return JsonValue(std::move(members));
        }
        if (!value.IsArray()) return value;
        JsonValue::Array entries;
        for (const JsonValue& entry : value.Elements()) {
            // An entry that is no pair is copied as it is, so the reader gets exactly what the
            // file says.
            if (!entry.IsArray() || entry.Elements().size() != 2) {
                entries.push_back(entry);
                continue;
            }
            entries.push_back(JsonValue(
                JsonValue::Array{entry.Elements()[0], WithTimes(type.Element(), entry.Elements()[1], now, found)}));
        }
        return JsonValue(std::move(entries));
    }
    case Reflect::Kind::Tuple: {
        if (!value.IsArray()) return value;
        const auto fields = type.Fields();
        JsonValue::Array elements;
        // Unlike CheckValue, this goes over all elements of the value, because the result is a
        // copy: those beyond the known fields have to be carried over and not lost.
        for (size_t index = 0; index < value.Elements().size(); ++index)
            elements.push_back(index < fields.size()
                                   ? WithTimes(fields[index].GetType(), value.Elements()[index], now, found)
                                   : value.Elements()[index]);
        return JsonValue(std::move(elements));
    }
    default: return value;
    }
}

/// The record of that type read from its fields, their times counted from the moments.
std::shared_ptr<void> ReadFields(const Messages::RecordType& type, const JsonValue& fields, const Moments& now,
                                 bool& found) {
    std::shared_ptr<void> record = type.Create();
    try {
        // Null fields skip the reading and leave the record as Create made it, so {"Name": null}
        // is a way to write a record with nothing set.
        if (!fields.IsNull()) Json::ReadInto(type, record.get(), WithTimes(type, fields, now, found));
    } catch (const JsonError& error) {
        throw std::invalid_argument(Concat(type.RecordName, ": ", error.what()));
    }
    return record;
}

std::vector<FixtureRecord> ReadRecords(const JsonValue& list) {
    std::vector<FixtureRecord> records;
    if (list.IsNull()) return records;
    for (const JsonValue& element : list.Elements()) records.push_back(ReadRecord(element));
    return records;
}

std::vector<std::string> ReadNames(const JsonValue& list) {
    std::vector<std::string> names;
    if (list.IsNull()) return names;
    for (const JsonValue& element : list.Elements()) {
        // Checked on reading, so that a misspelt name fails at once instead of never matching a
        // request.
        if (!Messages::FindRecord(element.GetString()))
            throw std::invalid_argument(Concat("There is no record ", element.ToString()));
        names.push_back(element.GetString());
    }
    return names;
}

/// The requests taken without an answer: each a name, or {"to": NAME, "when": {...}} taken only as it holds those
/// fields, or {"to": NAME, "why": "..."} that says why it needs no key. A read must be keyed or say why, for whatever
/// it is asked is taken: a client that reads the wrong thing would pass.
std::vector<Accept> ReadAccepts(const JsonValue& list) {
    std::vector<Accept> accepts;
    if (list.IsNull()) return accepts;
    for (const JsonValue& element : list.Elements()) {
        Accept accept;
        if (element.IsObject()) {
            for (const auto& [member, value] : element.Members()) {
                if (member != "to" && member != "when" && member != "why")
                    throw std::invalid_argument(Concat("An accept has no member ", member, ": ", element.ToString()));
            }
            accept = {.To = Member(element, "to").GetString(),
                      .When = Member(element, "when"),
                      .Why = Member(element, "why").GetString()};
        } else {
            accept.To = element.GetString();
        }
        const auto* request = Messages::FindRecord(accept.To);
        if (!request) throw std::invalid_argument(Concat("There is no record ", element.ToString()));
        // A `when` that is neither null nor an object is refused in here, so the only unkeyed one
        // that reaches the test below is an empty object.
        CheckFieldNames(*request, accept.When);
        const bool keyed = accept.When.IsObject() && !accept.When.Members().empty();
        // An empty object would fit every request, because Holds finds nothing missing in it. It
        // is refused so that it cannot pass for a key.
        if (!keyed && !accept.When.IsNull())
            throw std::invalid_argument(
                Concat("An accept's when names the fields it is keyed on: ", element.ToString()));
        if (keyed && !accept.Why.empty())
            throw std::invalid_argument(Concat("A keyed accept needs no why: ", element.ToString()));
        if (accept.To.starts_with("Get") && !keyed && accept.Why.empty())
            throw std::invalid_argument(Concat("Key the accepted ", accept.To,
                                               " on the fields that decide what it reads, or say why it needs none: ",
                                               R"({"to": ")", accept.To, R"(", "why": "..."})"));
        accepts.push_back(std::move(accept));
    }
    return accepts;
}

/// The accepted requests that the fixture leaves unanswered on purpose: a list of names, or an object that gives for
/// each name why, which it must.
std::vector<std::string> ReadLeftUnanswered(const JsonValue& left) {
    if (!left.IsObject()) return ReadNames(left);
    // The reasons are only checked for being there. The names alone go on to ReadNames, so both
    // forms of the list get the same check against the known records.
    JsonValue::Array names;
    for (const auto& [name, why] : left.Members()) {
        if (!why.IsString() || why.GetString().empty())
            throw std::invalid_argument(Concat("Say why ", name, " is left unanswered"));
        names.emplace_back(name);
    }
    return ReadNames(JsonValue(std::move(names)));
}

// Every section may be absent, and `json` itself may be null, as it is for the chat of a file that
// has none; the result is then an empty script.
Script ReadScript(const JsonValue& json) {
    Script script;
    // One reading of the clock serves all replies, so two with the same `from` become due at the
    // same moment.
    const double readAt = Time::Unix();
    // An absent list becomes an empty array. The conditional yields an array of its own, which the
    // loop keeps alive until it ends.
    for (const JsonValue& entry :
         Member(json, "replies").IsNull() ? JsonValue::Array{} : Member(json, "replies").Elements()) {
        Reply reply{.To = Member(entry, "to").GetString(), .When = Member(entry, "when")};
        const auto* request = Messages::FindRecord(reply.To);
        if (!request) throw std::invalid_argument(Concat("A reply to an unknown record ", entry.ToString()));
        CheckFieldNames(*request, reply.When);
        if (!Member(entry, "reply").IsNull()) reply.Answer = ReadRecord(Member(entry, "reply"));
        reply.Then = ReadRecords(Member(entry, "then"));
        if (!Member(entry, "times").IsNull()) reply.Times = static_cast<int>(Member(entry, "times").AsInt64());
        reply.Resumes = !Member(entry, "resumes").IsNull() && Member(entry, "resumes").AsBool();
        reply.Unanswered = !Member(entry, "unanswered").IsNull() && Member(entry, "unanswered").AsBool();
        reply.LeavesOpen = !Member(entry, "leaves_open").IsNull() && Member(entry, "leaves_open").AsBool();
        if (reply.Unanswered && (reply.Answer || !reply.Then.empty()))
            throw std::invalid_argument(Concat("An unanswered request has no reply ", entry.ToString()));
        reply.AfterRequest = Member(entry, "after_request").GetString();
        // Null stands for no after_request as well as for an unknown one. The unknown name is
        // thrown out next, so further down a null `after` can only mean that none was given.
        const auto* after = reply.AfterRequest.empty() ? nullptr : Messages::FindRecord(reply.AfterRequest);
        if (!reply.AfterRequest.empty() && !after)
            throw std::invalid_argument(Concat("A reply after an unknown record ", entry.ToString()));
        reply.AfterWhen = Member(entry, "after_when");
        if (!reply.AfterWhen.IsNull()) {
            if (!after)
                throw std::invalid_argument(Concat("after_when names the fields of after_request ", entry.ToString()));
            CheckFieldNames(*after, reply.AfterWhen);
        }
        if (!Member(entry, "after_times").IsNull())
            reply.AfterTimes = static_cast<int>(Member(entry, "after_times").AsInt64());
        if (const JsonValue& from = Member(entry, "from"); !from.IsNull()) {
            // Both moments are the time of reading, so either name of a time gives the same result
            // here. The moment is fixed now; it does not move with the clock as a time in a record
            // can.
            reply.From = TimeOf(from, {readAt, readAt});
            if (!reply.From) throw std::invalid_argument(Concat("A reply from no time ", entry.ToString()));
        }
        script.Replies.push_back(std::move(reply));
    }
    for (const JsonValue& entry :
         Member(json, "pushes").IsNull() ? JsonValue::Array{} : Member(json, "pushes").Elements()) {
        // The record is required: a missing one reads as null, which NameOf refuses. Without an
        // `after` the delay is 0.
        Push push{.After = Member(entry, "after").IsNull() ? 0 : Member(entry, "after").AsDouble(),
                  .AfterRequest = Member(entry, "after_request").GetString(),
                  .Record = ReadRecord(Member(entry, "record"))};
        const auto* after = push.AfterRequest.empty() ? nullptr : Messages::FindRecord(push.AfterRequest);
        if (!push.AfterRequest.empty() && !after)
            throw std::invalid_argument(Concat("A push after an unknown record ", entry.ToString()));
        push.AfterWhen = Member(entry, "after_when");
        if (!push.AfterWhen.IsNull()) {
            if (!after)
                throw std::invalid_argument(Concat("after_when names the fields of after_request ", entry.ToString()));
            CheckFieldNames(*after, push.AfterWhen);
        }
        script.Pushes.push_back(std::move(push));
    }
    script.Accepts = ReadAccepts(Member(json, "accepts"));
    script.LeavesUnanswered = ReadLeftUnanswered(Member(json, "leaves_unanswered"));
    if (const JsonValue& refusals = Member(json, "refusals"); refusals.IsObject()) {
        for (const auto& [name, record] : refusals.Members()) {
            if (!Messages::FindRecord(name))
                throw std::invalid_argument(Concat("A refusal of an unknown record ", name));
            script.Refusals.emplace_back(name, ReadRecord(record));
        }
    }
    return script;
}

/// The later script's entries come first, so that they are found first.
void Join(Script& later, Script earlier) {
    // Nothing is removed. A reply of the base still serves when the later one for the same request
    // does not fit or is used up, and the base's pushes all stay in the script.
    later.Replies.insert(later.Replies.end(), earlier.Replies.begin(), earlier.Replies.end());
    later.Pushes.insert(later.Pushes.end(), earlier.Pushes.begin(), earlier.Pushes.end());
    later.Accepts.insert(later.Accepts.end(), earlier.Accepts.begin(), earlier.Accepts.end());
    later.LeavesUnanswered.insert(later.LeavesUnanswered.end(), earlier.LeavesUnanswered.begin(),
                                  earlier.LeavesUnanswered.end());
    later.Refusals.insert(later.Refusals.end(), earlier.Refusals.begin(), earlier.Refusals.end());
}

/// The file's own members, not yet joined with those of the one it extends.
struct Layer {
    JsonValue Account;
    // Starts as an object, since LoadLayers sets paths in it directly. Welcome starts as null and
    // is made an object when the first file gives one.
    JsonValue Web = JsonValue(JsonValue::Object{});
    JsonValue Welcome;
    // Kept as JSON so that a later file can replace a record by its name; Load turns the remaining
    // ones into records.
    std::vector<JsonValue> Entering;
    std::vector<FixtureRecord> Structures;
    std::string Terrain;
    std::vector<Indicator> Indicators;
    std::vector<LandmarkInfo> GlobalLandmarks;
    Script Frontend;
    Script Chat;
    /// The request's name, the fields that it must hold, and the welcome's fields that change.
    std::vector<std::tuple<std::string, JsonValue, JsonValue>> Arrivals;
};

Layer LoadLayers(const std::filesystem::path& file, int depth) {
    if (depth > MostExtensions) throw std::invalid_argument(Concat(file.native(), " extends in a circle"));
    const JsonValue json = ReadFile(file);
    Layer layer;
    if (const std::string base = Member(json, "extends").GetString(); !base.empty()) {
        // The base is named without its extension and looked up beside this file. It is loaded
        // outside the `try`, so an error in it carries the base's own path and does not collect
        // that of each file above it.
        layer = LoadLayers(file.parent_path() / (base + ".json"), depth + 1);
    }
    try {
        // How a member combines with the base's differs: account and terrain replace it whole, web
        // and welcome are set name by name, and indicators, landmarks and arrivals are added
        // behind it.
        if (!Member(json, "account").IsNull()) layer.Account = Member(json, "account");
        if (!Member(json, "terrain").IsNull()) layer.Terrain = Member(json, "terrain").GetString();
        if (const JsonValue& indicators = Member(json, "indicators"); indicators.IsArray()) {
            for (const JsonValue& entry : indicators.Elements()) {
                Indicator indicator;
                for (const JsonValue& coordinate : Member(entry, "tile").Elements())
                    indicator.Tile.push_back(static_cast<int>(coordinate.AsInt64()));
                indicator.EntityType = static_cast<int>(Member(entry, "entity_type").AsInt64());
                if (indicator.Tile.size() != 2) throw std::invalid_argument("An indicator's tile is [x, y]");
                layer.Indicators.push_back(std::move(indicator));
            }
        }
        if (const JsonValue& landmarks = Member(json, "global_landmarks"); landmarks.IsArray()) {
            for (const JsonValue& entry : landmarks.Elements())
                layer.GlobalLandmarks.push_back(Json::Convert<LandmarkInfo>(entry));
        }
        if (const JsonValue& web = Member(json, "web"); web.IsObject()) {
            for (const auto& [path, answer] : web.Members()) {
                if (!path.starts_with('/'))
                    throw std::invalid_argument(Concat("A gateway path starts with /, not ", path));
                layer.Web.Set(path, answer);
            }
        }
        if (const JsonValue& welcome = Member(json, "welcome"); welcome.IsObject()) {
            if (!layer.Welcome.IsObject()) layer.Welcome = JsonValue(JsonValue::Object{});
            // Only the outermost names are merged. Over a base of {"A": 1, "B": {"C": 2}}, a
            // welcome of {"B": {"D": 3}} keeps A, but its B holds D alone.
            for (const auto& [name, value] : welcome.Members()) layer.Welcome.Set(name, value);
        }
        if (const JsonValue& arrivals = Member(json, "arrivals"); arrivals.IsArray()) {
            // Kept as unread parts, because the welcome that they change is not complete until the
            // last file has been laid over it.
            for (const JsonValue& arrival : arrivals.Elements())
                layer.Arrivals.emplace_back(Member(arrival, "after_request").GetString(), Member(arrival, "when"),
                                            Member(arrival, "welcome"));
        }
        // An entering record replaces the earlier one of its name.
        if (const JsonValue& entering = Member(json, "entering"); entering.IsArray()) {
            for (const JsonValue& record : entering.Elements()) {
                // The result is dropped. Reading it here reports a mistake under this file's name,
                // even if a later file replaces the record.
                ReadRecord(record);
                // A server always tells the bag's size with its items; without one the bag reads full at nothing.
                if (NameOf(record) == "Inventory" &&
                    Member(Member(Member(record, "Inventory"), "InventoryInfos"), "MaxSize").AsInt64() <= 0)
                    throw std::invalid_argument(
                        Concat("An Inventory tells its bag's size, InventoryInfos.MaxSize: ", record.ToString()));
                const auto same = std::ranges::find(layer.Entering, NameOf(record), NameOf);
                // A replaced record keeps its place, so the order of entering stays that of the
                // base, and new names follow at the end.
                if (same != layer.Entering.end())
                    *same = record;
                else
                    layer.Entering.push_back(record);
            }
        }
        if (const JsonValue& structures = Member(json, "structures"); structures.IsArray()) {
            std::vector<FixtureRecord> own;
            for (const JsonValue& record : structures.Elements()) {
                if (NameOf(record) != "AppearArtifact")
                    throw std::invalid_argument(Concat("A structure is an AppearArtifact, not ", record.ToString()));
                own.push_back(ReadRecord(record));
            }
            // Gathered apart first so that the file's own order survives the insertion in front: c
            // and d over a base of a and b give c, d, a, b. Structures add up and never replace
            // one another.
            layer.Structures.insert(layer.Structures.begin(), own.begin(), own.end());
        }
        // The frontend's script is written at the file's top level and the chat's under "chat".
        // Until the joined script is stored, the layer still holds the base's, which Join puts
        // behind this file's own.
        Script frontend = ReadScript(json);
        Join(frontend, std::move(layer.Frontend));
        layer.Frontend = std::move(frontend);
        Script chat = ReadScript(Member(json, "chat"));
        Join(chat, std::move(layer.Chat));
        layer.Chat = std::move(chat);
    } catch (const std::exception& error) {
        throw std::invalid_argument(Concat(file.native(), ": ", error.what()));
    }
    return layer;
}

} // namespace

FixtureRecord ReadRecord(const JsonValue& json) {
    const std::string name(NameOf(json));
    const Messages::RecordType* type = Messages::FindRecord(name);
    if (!type) throw std::invalid_argument("There is no record " + name);
    const JsonValue& fields = json.Members().begin()->second;
    // Has to come before the fields are read, for the reading itself passes over names that it
    // does not know.
    CheckFieldNames(*type, fields);
    bool hasTimes = false;
    const double readAt = Time::Unix();
    FixtureRecord record(Messages::AnyRecord(*type, ReadFields(*type, fields, {readAt, readAt}, hasTimes)));
    // The source is kept only for a record that holds relative times, since At has to read it
    // again for each moment. Any other record is the same at all times.
    if (hasTimes) {
        record._source = json;
        record._readAt = readAt;
    }
    return record;
}

Messages::AnyRecord FixtureRecord::At(double now) const {
    if (!HasTimes()) return *this;
    const Messages::RecordType& type = View().Type();
    // Needed for the call, but not looked at. For a record read at 1000 and asked for at 1060,
    // five seconds from now is 1065, while five seconds from the start stays 1005.
    bool found = false;
    return {type, ReadFields(type, _source.Members().begin()->second, {now, _readAt}, found)};
}

const Reply* Script::Find(const Messages::RecordView& request, const std::vector<int>& uses,
                          const std::vector<std::string>& granted, const std::vector<JsonValue>& grantedFields) const {
    // The vectors passed in are matched by position: `uses` counts by the index in Replies, and
    // `grantedFields` runs beside `granted`. The returned pointer leads into Replies, so it holds
    // only while the script is unchanged.
    const JsonValue fields = Json::ToValue(request.Type(), request.Data());
    const auto timesGranted = [&](const Reply& reply) {
        int times = 0;
        // Each granted request of the right name counts once, if its fields hold AfterWhen. Where
        // the condition needs fields and none were recorded at that index, the request does not
        // count.
        for (size_t index = 0; index < granted.size(); ++index)
            times += granted[index] == reply.AfterRequest &&
                     (reply.AfterWhen.IsNull() ||
                      (index < grantedFields.size() && Holds(grantedFields[index], reply.AfterWhen)));
        return times;
    };
    for (size_t index = 0; index < Replies.size(); ++index) {
        const Reply& reply = Replies[index];
        // Times of zero or less sets no limit, and an index beyond `uses` counts as not used yet.
        // With Times at 2 and two uses the reply is passed over, and the search goes on to the
        // next one that fits.
        const bool isUsedUp = reply.Times > 0 && index < uses.size() && uses[index] >= reply.Times;
        // Both conditions must be met: enough matching requests granted before, and the moment of
        // `from` reached. With AfterTimes at 2, one granted request is not enough.
        const bool isDue = (reply.AfterRequest.empty() || timesGranted(reply) >= reply.AfterTimes) &&
                           (!reply.From || Time::Unix() >= *reply.From);
        if (reply.To == request.Type().RecordName && !isUsedUp && isDue &&
            (reply.When.IsNull() || Holds(fields, reply.When)))
            return &reply;
    }
    return nullptr;
}

namespace {

/// An integer and a float are one number when the float is whole and the same, as JSON and MessagePack have it.
bool SameNumber(const JsonValue& one, const JsonValue& other) {
    using Kind = JsonValue::Kind;
    // Two of the same kind are compared exactly. Past this line one is an integer and the other a
    // float, which holds because SameValue calls this for numbers only.
    if (one.GetKind() == other.GetKind()) return one == other;
    const JsonValue& integer = one.GetKind() == Kind::Integer ? one : other;
    const double number = (one.GetKind() == Kind::Float ? one : other).AsDouble();
    // Beyond 2^63 no int64 is the same, and the cast would not be defined.
    constexpr double IntegerEnd = 9223372036854775808.0;
    // 3 and 3.0 are the same, while 3.5 fails as its whole part is 3. NaN fails the first
    // comparison and the infinities the range, both before the cast. The lower end is included
    // because -2^63 is itself an int64.
    return std::trunc(number) == number && number >= -IntegerEnd && number < IntegerEnd &&
           static_cast<std::int64_t>(number) == integer.AsInt64();
}

/// Equality with numbers compared by value, also inside lists and objects.
bool SameValue(const JsonValue& one, const JsonValue& other) {
    if (one.IsNumber() && other.IsNumber()) return SameNumber(one, other);
    // Lists must agree in length and order, unlike objects in Holds, which may have more members
    // than are wanted.
    if (one.IsArray() && other.IsArray()) return std::ranges::equal(one.Elements(), other.Elements(), SameValue);
    if (one.IsObject() && other.IsObject())
        return std::ranges::equal(one.Members(), other.Members(), [](const auto& left, const auto& right) {
            // Stricter than Holds: names match by case, and members must come in the same order
            // with none left over. Holds handles nested objects itself, so for a wanted `when`
            // this applies to objects inside lists.
            return left.first == right.first && SameValue(left.second, right.second);
        });
    return one == other;
}

} // namespace

// Tests a part against the whole: {"id": 7.0} holds in {"Id": 7, "Kind": 2}, because names ignore
// case, numbers compare by value and further members do not matter. An empty wanted object holds
// in any object. A wanted member that is missing fails, even if null is wanted.
bool Holds(const JsonValue& actual, const JsonValue& wanted) {
    if (!wanted.IsObject()) return SameValue(actual, wanted);
    if (!actual.IsObject()) return false;
    for (const auto& [name, value] : wanted.Members()) {
        const auto found = std::ranges::find_if(
            actual.Members(), [&](const auto& member) { return Strings::EqualsIgnoreCase(member.first, name); });
        if (found == actual.Members().end() || !Holds(found->second, value)) return false;
    }
    return true;
}

bool Script::Takes(const Messages::RecordView& request) const {
    const std::string_view name = request.Type().RecordName;
    const auto named = [&](const Accept& accept) { return accept.To == name; };
    // Settles the unnamed requests before the costlier step of turning the record into JSON.
    if (std::ranges::none_of(Accepts, named)) return false;
    const JsonValue fields = Json::ToValue(request.Type(), request.Data());
    // One fitting entry is enough, so several accepts of the same name widen what is taken.
    return std::ranges::any_of(Accepts, [&](const Accept& accept) {
        return named(accept) && (accept.When.IsNull() || Holds(fields, accept.When));
    });
}

Messages::AnyRecord Script::Refusal(const Messages::RecordView& request) const {
    const std::string_view name = request.Type().RecordName;
    const auto named = std::ranges::find(Refusals, name, [](const auto& refusal) { return refusal.first; });
    // A refusal written in the fixture goes before the general one. Only the request's name counts
    // in this method, so it does not tell whether a reply or an accept would have fitted.
    if (named != Refusals.end()) return named->second;
    // A name with a reply or a keyed accept is known to the script, so it gets the general
    // refusal. Otherwise the empty record tells the caller that the script has none to give. An
    // accept without a `when` does not count, since it takes every request of its name.
    if (std::ranges::none_of(Replies, [&](const Reply& reply) { return reply.To == name; }) &&
        std::ranges::none_of(Accepts, [&](const Accept& accept) { return accept.To == name && !accept.When.IsNull(); }))
        return {};
    return RefusalOf(name);
}

Messages::AnyRecord RefusalOf(std::string_view request) {
    return {Messages::Error::CompiledType(), std::make_shared<const Messages::Error>(Messages::Error{
                                                 .TypeName = std::string(request), .Text = RefusedText})};
}

Fixture Fixture::Load(const std::filesystem::path& file) {
    Layer layer = LoadLayers(file, 0);
    // Welcome, Entering and Arrivals are not moved out with the rest, because the steps below
    // still read them from the layer.
    Fixture fixture{.Account = std::move(layer.Account),
                    .Structures = std::move(layer.Structures),
                    .Terrain = std::move(layer.Terrain),
                    .Indicators = std::move(layer.Indicators),
                    .GlobalLandmarks = std::move(layer.GlobalLandmarks),
                    .Web = std::move(layer.Web),
                    .Frontend = std::move(layer.Frontend),
                    .Chat = std::move(layer.Chat)};
    // Wrapped under its record's name so that it passes the same checks as any other record. If no
    // file gave a welcome, the fields are null and the record stays as created.
    fixture.Welcome = ReadRecord(JsonValue(JsonValue::Object{{"Welcome", layer.Welcome}}));
    for (const JsonValue& record : layer.Entering) fixture.Entering.push_back(ReadRecord(record));
    for (const auto& [request, when, fields] : layer.Arrivals) {
        if (const auto* type = Messages::FindRecord(request)) CheckFieldNames(*type, when);
        // Each arrival begins with a fresh copy of the joined welcome, so changes do not add up:
        // if the first sets A to 2 and the second only sets B, the second still has the A of the
        // joined welcome.
        JsonValue welcome = layer.Welcome;
        if (fields.IsObject())
            for (const auto& [name, value] : fields.Members()) welcome.Set(name, value);
        fixture.Arrivals.push_back({.AfterRequest = request,
                                    .When = when,
                                    .Welcome = ReadRecord(JsonValue(JsonValue::Object{{"Welcome", welcome}}))});
    }
    return fixture;
}

Fixture Fixture::Named(std::string_view name) {
    return Load(Folder() / Concat(name, ".json"));
}

std::filesystem::path Fixture::Folder() {
    // Built from the project's root, so that fixtures are found whatever the working directory is.
    return ProjectRoot() / "tests" / "journeys" / "online";
}

} // namespace Tarvish::Testing::Online
