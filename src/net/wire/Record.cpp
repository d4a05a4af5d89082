/*
 * Finds records by a linear scan over AllRecords.
 */
#include "net/wire/Record.h"

#include <algorithm>

namespace Tarvish::Messages {

const RecordType* FindRecord(std::string_view name) {
    const auto all = AllRecords();
    const auto found = std::ranges::find(all, name, &RecordType::RecordName);
    return found != all.end() ? *found : nullptr;
}

const RecordType* FindRecord(std::uint32_t typeCode) {
    const auto all = AllRecords();
    const auto found = std::ranges::find(all, typeCode, &RecordType::Code);
    // Nested records keep code 0, so without the test a search for 0 would return one of them.
    return typeCode != 0 && found != all.end() ? *found : nullptr;
}

} // namespace Tarvish::Messages
