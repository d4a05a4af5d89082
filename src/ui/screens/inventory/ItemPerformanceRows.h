// The key-value rows that the item panel lists for one performance record, ordered and formatted as the
// performance visibility table says.
#pragma once

#include <string>
#include <vector>

namespace Tarvish {

namespace Messages {
struct Performance;
}

namespace ItemPerformanceRows {

struct Row {
    std::string Text;
    std::string Value;
};

/// Empty for a record with nothing to list or without an entry in the table. Rows without an order come last.
std::vector<Row> Of(const Messages::Performance& record);

/// The attribute's name text, or empty when it has none (such an attribute makes no row).
std::string LocalizedAttributeName(const std::string& key);
/// The value's text; the value itself when it has none.
std::string LocalizedAttributeValue(const std::string& value);

/// `value` cut down (never rounded up) to `digits` decimals, as a grouped number or, for a ratio, a percentage.
std::string FormatCut(float value, int digits, bool ratio);

} // namespace ItemPerformanceRows
} // namespace Tarvish
