#include "ui/toolkit/text/InterfaceFonts.h"

#include "engine/reflect/Fields.h"
#include "engine/text/Font.h"
#include "ui/toolkit/ResourceSingleton.h"

#include <map>

namespace Tarvish {
namespace {

struct FontTable : ResourceSingleton<FontTable> {
    static constexpr auto ResourcePath = "ui/fonts";

    // For each font, its typefaces in order of preference.
    std::map<std::string, std::vector<std::string>> Fonts;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> Loaded;

    FIELDS(Fonts)
};

} // namespace

std::shared_ptr<Font> InterfaceFonts::Get(std::string_view name) {
    FontTable* table = FontTable::Instance();
    if (!table) return nullptr;
    if (const auto loaded = table->Loaded.find(name); loaded != table->Loaded.end()) return loaded->second;
    const auto listed = table->Fonts.find(std::string(name));
    if (listed == table->Fonts.end()) return nullptr;
    return table->Loaded[listed->first] = Font::Create(listed->second);
}

} // namespace Tarvish
