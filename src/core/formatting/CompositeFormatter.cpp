/*
 * Expands a format in one pass, recursing for formats nested in placeholders.
 * `CompositeFormatter::Format` starts a `FormatRun`, whose `Write` makes a value the innermost
 * scope and consumes the format piece by piece. Each placeholder selects its value, is offered to
 * the extensions in order, and falls back to a nested format or the value's own text. Extensions
 * write through `Placeholder` into the same run, so the nesting, placeholder and output limits are
 * shared by all levels.
 */
#include "core/formatting/CompositeFormatter.h"

#include "core/formatting/ChoiceFormatters.h"
#include "core/formatting/KoreanFormatter.h"
#include "core/formatting/MarkupFormatter.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/Strings.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvish {

namespace {

// Formats also arrive from servers, so what one may cost is bounded.
constexpr std::size_t MaxNesting = 16;
constexpr int MaxWidth = 1000;
// Counted over a whole run, nested formats included.
constexpr int MaxPlaceholders = 10'000;
// In bytes, and tested before a write, so the last piece written may pass it.
constexpr std::size_t MaxOutput = 1 << 20;

/// The position of the first `wanted` outside nested braces.
std::size_t FindAtTopLevel(std::string_view text, char wanted, std::size_t from) {
    int depth = 0;
    // The test comes before the depth changes, so a wanted "}" is found at depth 0. In "{0:l:{}|,
    // }" searched from 1, the inner pair raises and lowers the depth and the last brace is the
    // match.
    for (std::size_t index = from; index < text.size(); ++index) {
        if (text[index] == wanted && depth == 0) return index;
        depth += (text[index] == '{') - (text[index] == '}');
    }
    return text.npos;
}

} // namespace

/// The state of one call of `CompositeFormatter::Format`.
class FormatRun {
public:
    // Keeps references and views only, so the extensions, culture and arguments must outlive the
    // run.
    FormatRun(std::span<const FormatterExtension> extensions, const Culture& culture,
              std::span<const FormatValue> arguments)
        : _extensions(extensions), _culture(culture), _arguments(arguments) {}

    std::string Output;

    void Write(std::string_view format, const FormatValue& value) {
        // Formats nested deeper than the limit write nothing, which also ends the recursion
        // through `Evaluate`.
        if (_scopes.size() >= MaxNesting) return;
        // Only the address is kept, so the value must live until this call returns. Pushes and
        // pops must stay paired, or later names would be looked up in the wrong scopes.
        _scopes.push_back(&value);
        while (!format.empty()) format.remove_prefix(WriteNext(format));
        _scopes.pop_back();
    }

private:
    /// Writes the literal text or the placeholder that `format` begins with and returns its length.
    std::size_t WriteNext(std::string_view format) {
        if (format.starts_with("{{") || format.starts_with("}}")) {
            Output += format.front();
            return 2;
        }
        if (format.starts_with('{')) {
            const std::size_t close = FindAtTopLevel(format, '}', 1);
            // An unclosed brace is dropped alone; what follows it is read as ordinary text.
            if (close == format.npos) return 1;
            WritePlaceholder(format.substr(1, close - 1));
            return close + 1;
        }
        // The search starts at 1 so that a lone "}" is taken as text and at least one character is
        // consumed; otherwise the loop in `Write` would not end.
        const std::string_view literal = format.substr(0, format.find_first_of("{}", 1));
        Output += literal;
        return literal.size();
    }

    void WritePlaceholder(std::string_view body) {
        if (++_placeholders > MaxPlaceholders || Output.size() > MaxOutput) return;
        const std::size_t colon = std::min(body.find(':'), body.size());
        // A comma after the colon belongs to the format, so "0:#,0" has no width. "0,-8:N0" gives
        // selector "0", width -8 and format "N0".
        const std::size_t comma = std::min(body.find(','), colon);
        const FormatValue* value = Select(Strings::Trim(body.substr(0, comma)));
        if (!value) return;

        const std::size_t start = Output.size();
        try {
            Evaluate(*value, body.substr(std::min(colon + 1, body.size())));
        } catch (const std::invalid_argument&) {
            // Removes what was written before the exception, so that a failed placeholder leaves
            // no fragment.
            Output.resize(start);
            return;
        }
        if (comma < colon) Align(start, Strings::ToInt(body.substr(comma + 1, colon - comma - 1)));
    }

    // Null means that nothing was found and the placeholder is skipped. A value that is itself
    // null is still evaluated, which lets `TryChoose` match "null".
    const FormatValue* Select(std::string_view selector) const {
        if (selector.empty()) return _scopes.back();
        const std::vector<std::string> steps = Strings::Split(selector, '.');
        const FormatValue* value = SelectRoot(steps.front());
        for (std::size_t step = 1; value && step < steps.size(); ++step) value = value->Find(steps[step]);
        return value;
    }

    const FormatValue* SelectRoot(std::string_view name) const {
        // An empty result compares less than 0, so a name that is no number fails here and goes on
        // to the scopes.
        if (const auto index = Strings::TryInt(name); index >= 0 && index < std::ssize(_arguments)) {
            return &_arguments[*index];
        }
        for (auto scope = _scopes.rbegin(); scope != _scopes.rend(); ++scope) {
            if (const FormatValue* member = (*scope)->Find(name)) return member;
        }
        return nullptr;
    }

    // A declined formatter's name stays stripped: "l:N0" on a number is written with "N0".
    void Evaluate(const FormatValue& value, std::string_view format) {
        Placeholder placeholder{.Value = value, .Format = format, .Culture = _culture, .Run = *this};
        TakeFormatterName(placeholder);
        for (const FormatterExtension& extension : _extensions) {
            if (Answers(extension, placeholder.FormatterName) && extension.TryEvaluateFormat(placeholder)) return;
        }
        if (Strings::Contains(placeholder.Format, "{")) {
            Write(placeholder.Format, value);
        } else {
            Output += value.ToString(placeholder.Format, _culture);
        }
    }

    /// Only the name of an extension counts as one, so that "HH:mm" stays a format.
    void TakeFormatterName(Placeholder& placeholder) const {
        std::string_view rest = placeholder.Format;
        const std::string_view name = rest.substr(0, rest.find_first_of(":("));
        const auto isNamed = [&](const FormatterExtension& extension) { return Answers(extension, name); };
        // An empty name has to stop here, since it would match the extensions that list "".
        if (name.empty() || std::ranges::none_of(_extensions, isNamed)) return;

        rest.remove_prefix(name.size());
        std::string_view options;
        if (rest.starts_with('(')) {
            // Options end at "):", or at a final ")" when no format follows. "p(fr):a|b" gives
            // options "fr" and format "a|b"; "choose(1|2)" gives an empty format.
            const std::size_t close =
                rest.ends_with(')') ? std::min(rest.find("):"), rest.size() - 1) : rest.find("):");
            if (close == rest.npos) return;
            options = rest.substr(1, close - 1);
            rest.remove_prefix(close + 1);
        }
        placeholder.FormatterName = name;
        placeholder.Options = options;
        placeholder.Format = rest.substr(rest.empty() ? 0 : 1);
    }

    static bool Answers(const FormatterExtension& extension, std::string_view name) {
        return std::ranges::find(extension.Names, name) != extension.Names.end();
    }

    /// Pads what was written from `start` on: on the left for a positive width, on the right for a negative one.
    void Align(std::size_t start, int width) {
        // Clamping comes first, so `std::abs` cannot overflow. Text longer than the width is not
        // cut: "ab" gets three spaces at width 5 and none at width 1.
        width = std::clamp(width, -MaxWidth, MaxWidth);
        const int missing = std::abs(width) - static_cast<int>(Utf8::Length(std::string_view(Output).substr(start)));
        if (missing > 0) Output.insert(width > 0 ? start : Output.size(), missing, ' ');
    }

    std::span<const FormatterExtension> _extensions;
    const Culture& _culture;
    std::span<const FormatValue> _arguments;
    /// The values of the enclosing formats, innermost last.
    std::vector<const FormatValue*> _scopes;
    int _placeholders = 0;
};

void Placeholder::Write(std::string_view text) {
    Run.Output += text;
}

void Placeholder::Write(std::string_view format, const FormatValue& value) {
    // One placeholder may write many times, as a list does for its items, so the size is tested
    // here as well.
    if (Run.Output.size() <= MaxOutput) Run.Write(format, value);
}

// There is at least one choice, even for an empty format. The views point into `Format` and are
// valid only as long as its text.
std::vector<std::string_view> Placeholder::Choices() const {
    std::vector<std::string_view> choices;
    std::size_t start = 0;
    for (std::size_t bar; (bar = FindAtTopLevel(Format, '|', start)) != Format.npos; start = bar + 1) {
        choices.push_back(Format.substr(start, bar - start));
    }
    choices.push_back(Format.substr(start));
    return choices;
}

const CompositeFormatter& CompositeFormatter::Shared() {
    // Order matters for placeholders without a formatter name: those listing "" are tried from top
    // to bottom, and the first to return true ends the search.
    static const CompositeFormatter Formatter({
        {{"ko", ""}, KoreanFormatter::TryEvaluateFormat},
        {{"lv", "pt"}, MarkupFormatter::TryEvaluateFormat},
        {{"sec", "min", "hour", "day", "xxx"}, TimedeltaFormatter::TryEvaluateFormat},
        {{"list", "l", ""}, ChoiceFormatters::TryList},
        {{"plural", "p", ""}, ChoiceFormatters::TryPlural},
        {{"choose", "c"}, ChoiceFormatters::TryChoose},
    });
    return Formatter;
}

std::string CompositeFormatter::Format(const Culture& culture, std::string_view format,
                                       std::span<const FormatValue> arguments) const {
    // Declared before the run because the scopes keep its address. The first argument is the
    // outermost scope, so "{name}" can name one of its members.
    const FormatValue none;
    FormatRun run(_extensions, culture, arguments);
    run.Write(format, arguments.empty() ? none : arguments.front());
    // A member of a local object is not moved implicitly; without this the text would be copied.
    return std::move(run.Output);
}

} // namespace Tarvish
