// A text of the data tables that quotes values of what it describes: "HP {Hp}/{MaxHp}", "{Ratio:0.0}", "{Item.Name}".
#pragma once

#include "core/formatting/FormatValue.h"

#include <string>

namespace Tarvish {

class ObjectReferenceText {
public:
    ObjectReferenceText() = default;
    explicit ObjectReferenceText(std::string text) : _text(std::move(text)), _value(_text) {}

    /// Fills the placeholders from named values, such as `FormatValue::OfRecord(content)`. One that names nothing
    /// shows its own text without the braces.
    void SetParent(const FormatValue& parent);

    /// The raw text until a parent has been set.
    const std::string& ToString() const { return _value; }

    bool operator==(const ObjectReferenceText&) const = default;

private:
    std::string _text;
    std::string _value;
};

} // namespace Tarvish
