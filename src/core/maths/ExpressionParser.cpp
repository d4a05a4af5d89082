/*
 * Evaluates table formulas with muParser. An `Expression` is a handle to a shared `Compiled`,
 * which builds its parser on the first evaluation and keeps a slot for each variable that the
 * formula names. Each evaluation writes the given parameters into those slots and then runs the
 * parser. Copies share the parser and slots, so their evaluations must not overlap.
 */
#include "core/maths/ExpressionParser.h"

#include "core/logging/Debug.h"
#include "core/maths/Truncate.h"

#include <muParser.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace Tarvish {

namespace {

double Logarithm(const double* arguments, int count) {
    // An optional second argument is the base: log(8, 2) is ln 8 / ln 2, which is 3.
    return count > 1 ? std::log(arguments[0]) / std::log(arguments[1]) : std::log(arguments[0]);
}

double RoundToEven(const double* arguments, int count) {
    // The optional second argument counts decimals: round(0.125, 2) scales to 12.5, rounds to the
    // even 12 and gives 0.12.
    const double scale = count > 1 ? std::pow(10, arguments[1]) : 1;
    return std::nearbyint(arguments[0] * scale) / scale;
}

template <typename Function>
void Define(mu::Parser& parser, std::initializer_list<const char*> names, Function function) {
    for (const char* name : names) parser.DefineFun(name, function);
}

/// Tables write function names in lower case or capitalised.
void DefineFunctions(mu::Parser& parser) {
    Define(parser, {"log", "Log"}, Logarithm);
    Define(parser, {"round", "Round"}, RoundToEven);
    // The unary plus turns the lambda into a function pointer, from whose type muParser learns how
    // many arguments to expect.
    Define(parser, {"log10", "Log10"}, +[](double value) { return std::log10(value); });
    Define(parser, {"pow", "Pow"}, +[](double base, double exponent) { return std::pow(base, exponent); });
    Define(parser, {"sqrt", "Sqrt"}, +[](double value) { return std::sqrt(value); });
    Define(parser, {"exp", "Exp"}, +[](double value) { return std::exp(value); });
    Define(parser, {"int", "Floor"}, +[](double value) { return std::floor(value); });
    Define(parser, {"ceil", "Ceiling"}, +[](double value) { return std::ceil(value); });
    Define(parser, {"abs", "Abs"}, +[](double value) { return std::abs(value); });
    Define(parser, {"max", "Max"}, +[](const double* all, int count) { return *std::max_element(all, all + count); });
    Define(parser, {"min", "Min"}, +[](const double* all, int count) { return *std::min_element(all, all + count); });
    // As an ordinary function it gets both branches already evaluated and only picks one.
    Define(parser, {"if"}, +[](double test, double then, double otherwise) { return test != 0 ? then : otherwise; });
    // Binds like * and /, and the result takes the sign of `value`: -7 with divisor 3 gives -1.
    parser.DefineOprt("%", +[](double value, double divisor) { return std::fmod(value, divisor); }, mu::prMUL_DIV);
}

} // namespace

class Expression::Compiled {
public:
    explicit Compiled(std::string_view formula) : Formula(formula) {}

    const std::string Formula;

    double Evaluate(const Parameters& parameters) {
        try {
            if (!_parser) Compile();
            // Walks the formula's variables, not the parameters: surplus parameters are ignored,
            // and of two with the same name the first counts.
            for (auto& [name, value] : _variables) {
                const auto given = std::ranges::find(parameters, name, &Parameters::value_type::first);
                if (given == parameters.end()) throw Failure("the parameter " + name + " is not given");
                value = given->second;
            }
            return _parser->Eval();
        } catch (const mu::Parser::exception_type& error) {
            throw Failure(error.GetMsg());
        }
    }

private:
    // Tables hold thousands of formulas of which few are ever used, so this waits for the first evaluation.
    void Compile() {
        // Stays local until every step has succeeded, so after a syntax error `_parser` is still
        // null and the next evaluation compiles again.
        auto parser = std::make_unique<mu::Parser>();
        DefineFunctions(*parser);
        parser->SetExpr(Formula);
        // The functions and the formula must be set before this, as muParser parses the text to
        // list its variables.
        for (const auto& used : parser->GetUsedVar()) _variables.try_emplace(used.first);
        for (auto& [name, value] : _variables) parser->DefineVar(name, &value);
        _parser = std::move(parser);
    }

    std::runtime_error Failure(const std::string& reason) const {
        return std::runtime_error("Cannot evaluate '" + Formula + "': " + reason);
    }

    // The parser holds the addresses of these values. Map nodes do not move, so the addresses stay
    // valid as entries are added.
    std::map<std::string, double> _variables;
    std::unique_ptr<mu::Parser> _parser;
};

Expression::Expression(std::string_view formula) {
    if (!formula.empty()) _compiled = std::make_shared<Compiled>(formula);
}

std::string_view Expression::Formula() const {
    // The view stays valid while some copy of this expression keeps `_compiled` alive.
    return _compiled ? _compiled->Formula : std::string_view();
}

double Expression::Evaluate(const Parameters& parameters) const {
    if (!_compiled) throw std::runtime_error("There is no formula to evaluate");
    return _compiled->Evaluate(parameters);
}

// The other lenient forms go through here, so a failure is logged once whichever of them is
// called, a missing formula included.
double Expression::ToDouble(const Parameters& parameters, double defaultValue) const {
    try {
        return Evaluate(parameters);
    } catch (const std::exception& error) {
        Debug::LogException(error);
        return defaultValue;
    }
}

float Expression::ToSingle(const Parameters& parameters, float defaultValue) const {
    return static_cast<float>(ToDouble(parameters, defaultValue));
}

std::int64_t Expression::ToInt64(const Parameters& parameters, std::int64_t defaultValue) const {
    return Maths::Truncate<std::int64_t>(ToDouble(parameters, static_cast<double>(defaultValue)));
}

int Expression::ToInt32(const Parameters& parameters, int defaultValue) const {
    // Every int is exact as a double, so the default survives the detour.
    return Maths::Truncate<int>(ToDouble(parameters, defaultValue));
}

} // namespace Tarvish
