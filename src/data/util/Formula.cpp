/*
 * Lets a table's field be read from JSON as a formula, and finds the parameters that a formula
 * names.
 */
#include "data/util/Formula.h"

#include "core/json/Json.h"

#include <re2/re2.h>

namespace Tarvish::Yaml {
namespace {

/// A bare number is the simplest formula.
Formula ReadFormula(const JsonValue& json) {
    return Formula(json.AsString());
}

const bool registered = Json::RegisterConverter<Formula>(ReadFormula);

} // namespace

std::vector<std::string> Formula::ParameterNames() const {
    static const RE2 nameOrCall(R"(\b([A-Za-z_]\w*)\s*(\(?))");
    std::vector<std::string> names;
    re2::StringPiece rest(_expression.Formula().data(), _expression.Formula().size());
    for (std::string name, bracket; RE2::FindAndConsume(&rest, nameOrCall, &name, &bracket);) {
        // A name before a bracket is a function, so max(a, b * a) gives a, b, a, with the repeat
        // kept.
        if (bracket.empty()) names.push_back(name);
    }
    return names;
}

} // namespace Tarvish::Yaml
