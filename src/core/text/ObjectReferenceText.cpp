/*
 * Expands `{path:format}` placeholders in a table text. `SetParent` scans the raw text for brace
 * pairs and `Fill` turns each into a value; the raw text is kept, so another parent can be set
 * later.
 */
#include "core/text/ObjectReferenceText.h"

#include "core/text/L10N.h"
#include "engine/base/Strings.h"

namespace Tarvish {
namespace {

std::string Fill(std::string_view placeholder, const FormatValue& parent) {
    const std::size_t colon = std::min(placeholder.find(':'), placeholder.size());
    const FormatValue* value = &parent;
    for (const std::string_view step : Words(placeholder.substr(0, colon), ".[]'\"")) {
        value = value->Find(step);
        if (!value) return std::string(placeholder);
    }
    // `{Ratio:0.0}` is formatted as `{0:0.0}` with the value found.
    return L10N::T::Format(Concat("{0", placeholder.substr(colon), "}"), *value);
}

} // namespace

void ObjectReferenceText::SetParent(const FormatValue& parent) {
    _value.clear();
    std::size_t consumed = 0;
    std::size_t open = _text.npos;
    // A null parent skips the scan and leaves the raw text.
    for (std::size_t index = 0; index < _text.size() && !parent.IsNull(); ++index) {
        // The latest `{` wins, so in `{{Hp}` the first brace stays as text.
        if (_text[index] == '{') open = index;
        if (_text[index] != '}' || open == _text.npos || index == open + 1) continue;
        _value += _text.substr(consumed, open - consumed) + Fill(_text.substr(open + 1, index - open - 1), parent);
        consumed = index + 1;
        open = _text.npos;
    }
    _value += _text.substr(consumed);
}

} // namespace Tarvish
