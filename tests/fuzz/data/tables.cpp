// The game's tables, as the online service's gateway sends them. The input is a table's path, a line break, and its
// document; an unknown path picks a table by its first byte. A document either becomes the table, or is refused as
// unreadable, leaving the table as it was.
#include "core/json/JsonValue.h"
#include "data/util/TableRegistry.h"
#include "engine/base/Bytes.h"
#include "fuzz/Fuzzer.h"

#include <iterator>

namespace Tarvish::Testing {

const std::string_view FuzzerName = "tables";

void Fuzz(std::span<const uint8_t> input) {
    using Yaml::Util::TableRegistry;
    if (input.empty()) return;
    const std::string_view text = AsText(input);
    const size_t lineEnd = std::min(text.find('\n'), text.size());
    const auto* table = TableRegistry::Find(text.substr(0, lineEnd));
    if (!table) table = &std::next(TableRegistry::All().begin(), input[0] % TableRegistry::All().size())->second;
    try {
        table->Install(JsonValue::Parse(text.substr(std::min(lineEnd + 1, text.size()))));
    } catch (const JsonError&) {
    }
}

} // namespace Tarvish::Testing
