// Formulas of the data tables: arithmetic over named parameters, such as "max(1, level * 2)".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarvish {

/// Knows + - * / % ^, comparisons, && || and ?:, and the functions log (natural, or to a given base), log10, pow,
/// sqrt, exp, int (rounds down), ceil, round (halves to even), max, min, abs and if. Copies are cheap.
class Expression {
public:
    using Parameters = std::vector<std::pair<std::string_view, double>>;

    /// No formula.
    Expression() = default;
    /// The syntax is first looked at when the formula is evaluated.
    explicit Expression(std::string_view formula);

    explicit operator bool() const { return _compiled != nullptr; }
    std::string_view Formula() const;

    /// Throws when there is no formula, it does not parse, or a parameter that it names is not given.
    double Evaluate(const Parameters& parameters = {}) const;

    // These log a failure and return the default. The integer forms truncate.
    double ToDouble(const Parameters& parameters = {}, double defaultValue = 0) const;
    float ToSingle(const Parameters& parameters = {}, float defaultValue = 0) const;
    std::int64_t ToInt64(const Parameters& parameters = {}, std::int64_t defaultValue = 0) const;
    int ToInt32(const Parameters& parameters = {}, int defaultValue = 0) const;

private:
    class Compiled;
    std::shared_ptr<Compiled> _compiled;
};

namespace ExpressionParser {

/// An empty text gives no formula.
inline Expression Parse(std::string_view formula) {
    return Expression(formula);
}

} // namespace ExpressionParser

} // namespace Tarvish
