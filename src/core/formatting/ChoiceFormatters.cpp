/*
 * Writes alternatives cut from a placeholder's format by `Choices`. Returning false leaves the
 * placeholder to the next extension, so `TryList` and `TryPlural` test the value's kind and the
 * number of alternatives before they write. `TryChoose` accepts whatever it is given, even when it
 * writes nothing.
 */
#include "core/formatting/ChoiceFormatters.h"

#include "core/formatting/CompositeFormatter.h"
#include "core/formatting/Culture.h"
#include "core/text/Strings.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::ChoiceFormatters {

namespace {

std::size_t RussianForm(double count) {
    const double lastDigit = std::fmod(std::abs(count), 10);
    const double lastTwo = std::fmod(std::abs(count), 100);
    if (lastTwo >= 11 && lastTwo <= 14) return 2;
    // 21 gives form 0, 3 gives form 1 and 1.5 gives form 2; 12 has already left above.
    return lastDigit == 1 ? 0 : lastDigit >= 2 && lastDigit <= 4 ? 1 : 2;
}

// Forms are counted from the end, so two is the least: in English, 0 takes index 0 of three forms
// but index 1 of two.
std::size_t PluralForm(std::string_view language, double count, std::size_t forms) {
    if (language == "ru" && forms == 3) return RussianForm(count);
    const bool isOne = language == "fr" ? count >= 0 && count < 2 : count == 1;
    if (forms >= 4 && count < 0) return forms - 4;
    if (forms >= 3 && count == 0) return forms - 3;
    return isOne ? forms - 2 : forms - 1;
}

} // namespace

bool TryList(Placeholder& placeholder) {
    const FormatValue::List* items = placeholder.Value.AsList();
    if (!items) return false;
    const std::vector<std::string_view> parts = placeholder.Choices();
    if (parts.size() < 2) return false;

    // With only two parts, the plain separator is also the last one.
    const std::string_view lastSeparator = parts[std::min<std::size_t>(parts.size() - 1, items->size() == 2 ? 3 : 2)];
    // A format without placeholders, such as "N0", is the format of each item.
    const std::string itemFormat =
        Strings::Contains(parts[0], "{") ? std::string(parts[0]) : "{:" + std::string(parts[0]) + "}";
    for (const FormatValue& item : *items) {
        // Addresses are compared, not values, because a list may hold equal items.
        if (&item != &items->front()) placeholder.Write(&item == &items->back() ? lastSeparator : parts[1], item);
        placeholder.Write(itemFormat, item);
    }
    return true;
}

bool TryPlural(Placeholder& placeholder) {
    if (!placeholder.Value.IsNumber()) return false;
    const std::vector<std::string_view> forms = placeholder.Choices();
    if (forms.size() < 2) return false;

    const std::string_view language =
        placeholder.Options.empty() ? placeholder.Culture.Language() : placeholder.Options;
    placeholder.Write(forms[PluralForm(language, placeholder.Value.ToDouble(), forms.size())], placeholder.Value);
    return true;
}

bool TryChoose(Placeholder& placeholder) {
    const std::vector<std::string> cases = Strings::Split(placeholder.Options, '|');
    const std::string value = placeholder.Value.IsNull() ? "null" : placeholder.Value.ToString();
    // A value that matches no case gets the index after the last: 7 among "1|2" gets 2, the third
    // output.
    const auto chosen = static_cast<std::size_t>(std::ranges::find(cases, value) - cases.begin());
    const std::vector<std::string_view> outputs = placeholder.Choices();
    if (chosen < outputs.size()) placeholder.Write(outputs[chosen], placeholder.Value);
    return true;
}

} // namespace Tarvish::ChoiceFormatters
