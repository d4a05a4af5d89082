// A client that asks for the wrong thing, played by the online test world: one field of every request of one record
// is changed as it comes in, before anything matches or answers it, so that a journey can be seen to fail when the
// client sends what it should not.
//
//     TARVISH_TAMPER=Craft.Materials tools/isolated build/test/journeys craft_ropes ...
//
// "Record.Field" names the field, and "Record.Field.Member" a member of a record that it holds ("Materials.0.Count"
// an entry of a list). By its kind the value becomes what a wrong client would send: a number one more, a text with
// a letter added, a list without its last entry, a flag flipped, an object without its last member, a missing value
// given (1, "x" or a record, whichever the field reads). "Record.Field=JSON" sets it to that value instead. A gateway
// path ("/reports.target") changes that member of what the request asks, its query's and form's parameters and its JSON
// body; "/players/online-kim.method" changes the request's method instead, a read to a deletion and anything else to a
// read ("/reports.method=\"PUT\"" to that one).
#pragma once

#include "core/json/JsonValue.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Testing::Online {

struct Tamper {
    /// The environment variable that sets a world's tamper.
    static constexpr const char* Variable = "TARVISH_TAMPER";
    /// The member of a gateway's path that stands for its method.
    static constexpr const char* MethodMember = "method";

    /// The record's name, or the gateway's path.
    std::string Request;
    /// The members, from the record's field down; an entry of a list by its index.
    std::vector<std::string> Path;
    /// What the field becomes; none to change it by its kind.
    std::optional<JsonValue> Value;

    /// Throws std::invalid_argument for a description without a field.
    static Tamper Parse(std::string_view description);
    /// The one that the environment names, if any.
    static std::optional<Tamper> FromEnvironment();

    /// "Craft.Materials", as it was described.
    std::string Name() const;
    bool IsGateway() const { return Request.starts_with('/'); }
    /// Whether it changes the method of a gateway's request rather than what it asks.
    bool IsMethod() const { return IsGateway() && Path.size() == 1 && Path.front() == MethodMember; }
    /// The method that a request sent with `sent` comes in with, where `IsMethod`.
    std::string MethodFor(std::string_view sent) const;
    /// The request's fields with the one changed, in the ways to try in turn until one reads as the record: a missing
    /// value may be 1, "x" or a record. None where the request has no such field, or nothing to take away.
    std::vector<JsonValue> Apply(const JsonValue& fields) const;
};

} // namespace Tarvish::Testing::Online
