// Texts that servers and other players' devices send: each input is read as JSON, as a catalogue and as a format.
#include "core/formatting/Format.h"
#include "core/json/Json.h"
#include "core/text/Catalog.h"
#include "core/text/Gettext.h"
#include "fuzz/Fuzzer.h"

namespace Tarvish::Testing {

const std::string_view FuzzerName = "texts";

void Fuzz(std::span<const uint8_t> input) {
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    if (const auto document = Json::Read<JsonValue>(text)) JsonValue::Parse(document->ToString());
    Json::Read<Gettext>(text);
    Catalog::Parse(text);
    Strings::Format(text, -1234.5, "물", std::vector{1, 20}, DateTime::Parse(text).value_or(DateTime()), 7);
}

} // namespace Tarvish::Testing
