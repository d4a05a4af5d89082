// What the shipped documents say must reach the records, and what they name of the other content must exist.
#include "core/json/Json.h"
#include "core/text/LocalizeSystem.h"
#include "data/islands/Naturals.h"
#include "data/islands/RegionTemplates.h"
#include "data/items/Prototypes.h"
#include "data/items/Recipes.h"
#include "data/structures/Blueprints.h"
#include "data/util/Loader.h"
#include "data/util/TableRegistry.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace Tarvish::Yaml {
namespace {

using Reflect::Kind;

JsonValue ReadJson(std::string_view name) {
    return Json::ReadFromFile<JsonValue>(name).value();
}

/// The reader skips a key that it does not know, so a misspelt one would go unnoticed.
void ExpectKnownKeys(const JsonValue& json, const Reflect::Type& type, const std::string& path) {
    // An optional adds no level to the JSON, so the same value is checked against the inner type
    // under the same path.
    if (type.Kind == Kind::Optional) return ExpectKnownKeys(json, type.Element(), path);
    if (type.Kind == Kind::List) {
        for (const JsonValue& element : json.Elements()) ExpectKnownKeys(element, type.Element(), path);
    }
    // The keys of a map are data, so just their values are checked; in a record each key must
    // belong to a field. If the record at x in table /t holds an unknown y, the message reads
    // "/t.x has the unknown key y".
    for (const auto& [key, value] : json.Members()) {
        if (type.Kind == Kind::Map) ExpectKnownKeys(value, type.Element(), Concat(path, ".", key));
        if (type.Kind != Kind::Record) continue;
        const auto field = std::ranges::find(type.Fields(), key, &Reflect::Field::Key);
        // ASSERT_NE returns from this one call, so field is not dereferenced when nothing was
        // found. The rest of this object goes unchecked, while the callers carry on with its
        // siblings.
        ASSERT_NE(field, type.Fields().end()) << path << " has the unknown key " << key;
        ExpectKnownKeys(value, field->GetType(), Concat(path, ".", key));
    }
}

// Goes down the whole document and hands over each string that is a member of an object, with its
// key. Strings that stand directly in a list have no key and are not passed on; objects in a list
// are entered.
void VisitTexts(const JsonValue& json, const auto& visit) {
    for (const JsonValue& element : json.Elements()) VisitTexts(element, visit);
    for (const auto& [key, value] : json.Members()) {
        if (value.IsString()) visit(key, value.AsString());
        VisitTexts(value, visit);
    }
}

/// Calls `check` with every text that any table has under one of the keys.
void ForTextsUnder(const std::set<std::string>& keys, const auto& check) {
    int count = 0;
    for (const std::string& table : Content::List("offline/assets", ".json")) {
        SCOPED_TRACE(table);
        VisitTexts(ReadJson(table), [&](const std::string& key, const std::string& text) {
            if (!keys.contains(key)) return;
            ++count;
            check(text);
        });
    }
    // Without this, a misspelt key set or an empty listing would check nothing and still pass.
    EXPECT_GT(count, 0);
}

TEST(ShippedTables, EveryKeyFillsAField) {
    for (const auto& [path, table] : Util::TableRegistry::All()) {
        ExpectKnownKeys(ReadJson(Concat("offline", path)), table.DocumentType(), std::string(path));
    }
}

TEST(ShippedTables, IconsAreSprites) {
    std::set<std::string> sprites;
    for (const std::string& atlas : Content::List("ui/atlases", ".json")) {
        const JsonValue page = ReadJson(atlas);
        for (const JsonValue& sprite : page["sprites"].Elements()) sprites.insert(sprite["name"].AsString());
    }
    ForTextsUnder({"icon", "category_icon", "notice_icon", "portrait", "emblem", "image"},
                  [&](const std::string& icon) { EXPECT_TRUE(sprites.contains(icon)) << icon; });
}

TEST(ShippedTables, ColourKeysAreColoursOrPalettes) {
    ForTextsUnder({"color_r", "color_g", "color_b"}, [](const std::string& key) {
        // A key such as #FF0000 is a colour of seven characters; any other must name a palette
        // file under ColorTable.
        EXPECT_TRUE(key.starts_with('#') ? key.size() == 7 : Content::Exists(Concat("ColorTable/", key, ".raw")))
            << key;
    });
}

TEST(ShippedTables, WornAndHeldItemsHaveModels) {
    VisitTexts(ReadJson("offline/assets/performance"), [](const std::string& key, const std::string& model) {
        if (!key.ends_with("model")) return;
        // The extension in the table is replaced, so a model named hat.x is looked for as hat.glb.
        EXPECT_TRUE(Content::Exists(std::filesystem::path(model).replace_extension(".glb").string())) << model;
    });
}

TEST(ShippedTables, IslandsHaveTerrainAndCategoriesHaveNames) {
    Util::Loader::Cached = false;
    Util::Loader::Load();
    // The islands of events, which no local server offers, have their land from the online service; and so do the
    // unstable, lawless and town islands that its ports sail to.
    using Shared::Region::Role;
    for (const auto& [id, island] : RegionTemplateDict::All()) {
        const bool online = island.Role == Role::Risky || island.Role == Role::Outpost || island.Role == Role::Urban;
        if (island.Active && !online) EXPECT_TRUE(Content::Exists(Concat("offline/terrains/", id, ".zip"))) << id;
    }

    const JsonValue names = ReadJson("localize/categories");
    const auto expectName = [&](const std::string& key) { EXPECT_NE(names.Find(key), nullptr) << key; };
    for (const auto& [id, records] : PrototypeYaml::All()) {
        // The categories are taken from the first record of each prototype, whatever its later
        // records say.
        expectName("#prototype_category_" + records.at(0).Category);
        for (const std::string& sub : records.at(0).SubCategories) expectName("#prototype_sub_category_" + sub);
    }
    const auto expectCraftNames = [&](const auto& crafts) {
        for (const auto& [id, craft] : crafts) {
            expectName("#recipe_category_" + craft.category);
            expectName("#recipe_category_" + craft.subcategory);
        }
    };
    expectCraftNames(RecipeDict::All());
    expectCraftNames(BlueprintDict::All());
}

TEST(ShippedTables, EnglishNamesOfThingsAreInTitleCase) {
    // The craft list shows them side by side: "Watch tower" beside "Simple Workbench" looks like a slip.
    LocalizeSystem::SetLocale("en_US");
    Util::Loader::Cached = false;
    Util::Loader::Load();
    LocalizeSystem::Unload();
    const std::set<std::string_view> small{"of", "and", "the", "a", "an", "for", "with", "on", "in", "to", "at", "or"};
    const auto expectTitle = [&](const std::string& id, const Gettext& name) {
        std::string_view rest = name.ToString();
        // The search starts at the first space, so the first word is not checked. For "Watch
        // tower" rest becomes "tower", whose small t fails. A word such as "of" passes through the
        // list, and two spaces in a row give an empty word, which passes too.
        for (std::size_t space = rest.find(' '); space != std::string_view::npos; space = rest.find(' ')) {
            rest.remove_prefix(space + 1);
            const std::string_view word = rest.substr(0, rest.find(' '));
            // islower is undefined for negative values, which a plain char can have for UTF-8
            // bytes beyond ASCII, hence the cast.
            EXPECT_TRUE(word.empty() || small.contains(word) || !std::islower(static_cast<unsigned char>(word[0])))
                << id << ": " << name.ToString();
        }
    };
    for (const auto& [id, records] : PrototypeYaml::All()) expectTitle(id, records.at(0).Name);
    for (const auto& [id, blueprint] : BlueprintDict::All()) expectTitle(id, blueprint.name);
    for (const auto& [id, recipe] : RecipeDict::All()) expectTitle(id, recipe.name);
    for (const auto& [type, natural] : NaturalDict::All()) expectTitle(std::to_string(type), natural.name);
    // The records now hold English names, so the flag is cleared again for whoever loads next.
    Util::Loader::Cached = false;
}

} // namespace
} // namespace Tarvish::Yaml
