// A field of a table that holds a number or a formula over named parameters.
#pragma once

#include "core/maths/ExpressionParser.h"
#include "core/maths/Truncate.h"

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish::Yaml {

class Formula {
public:
    using Arguments = Expression::Parameters;

    Formula() = default;
    explicit Formula(std::string_view text) : _expression(text) {}

    bool IsEmpty() const { return !_expression; }

    /// An empty formula gives 0, and so does one that fails, after logging. Integers are truncated.
    template <class Number>
    Number Evaluate(const Arguments& arguments = {}) const {
        const double value = IsEmpty() ? 0 : _expression.ToDouble(arguments);
        if constexpr (std::integral<Number>) {
            return Maths::Truncate<Number>(value);
        } else {
            return static_cast<Number>(value);
        }
    }

    /// The names that the formula uses other than functions, in the order in which they stand.
    std::vector<std::string> ParameterNames() const;

private:
    Expression _expression;
};

} // namespace Tarvish::Yaml
