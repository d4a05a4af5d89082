#include "offline/world/MarketManager.h"

#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "core/values/Guid.h"
#include "data/items/Prototypes.h"
#include "data/pets/Pets.h"
#include "offline/world/Cheats.h"
#include "offline/world/PerformanceYaml.h"
#include "offline/world/World.h"

#include <algorithm>

namespace Tarvish::Offline {
namespace {

constexpr int ProductLevel = 60;
constexpr float ProductDurability = 10000;
constexpr std::array TagsOnSale{"door",      "window", "wall_deco", "empty_door",
                                "plantable", "armor",  "weapon",    "instrument"};

bool IsOnSale(const Yaml::Prototype& prototype) {
    return std::ranges::any_of(TagsOnSale, [&](const char* tag) { return prototype.Tags.contains(tag); });
}

bool BringsCreativePet(const std::string& prototypeId) {
    const auto* rein = PerformanceYaml::GetRein(prototypeId);
    return rein && Yaml::Pets::GetOrEmpty(rein->PetEntityType).IsCraft;
}

Messages::Product MakeProduct(const std::string& prototypeId) {
    Messages::Product product{.Id = NewGuid(),
                              .RegionId = World::RegionId,
                              .Currency = Shared::Economy::Currency::TStone,
                              .State = Shared::Market::ProductState::Registered,
                              .Level = ProductLevel,
                              .Durability = ProductDurability};
    if (auto item = Cheats::MakeItem(prototypeId, ProductLevel)) product.Items = {std::move(*item)};
    return product;
}

/// Whether the name, as kept or as the host's language shows it, holds the word, whatever the letter case.
bool NameContains(const Messages::Item& item, const Yaml::Prototype& prototype, const std::string& word) {
    const std::string wanted = Strings::ToLower(word);
    const std::string& kept = item.Name.empty() ? prototype.Name.ToString() : item.Name;
    for (const std::string& name : {kept, L10N::T::_(kept)}) {
        if (Strings::ToLower(name).find(wanted) != std::string::npos) return true;
    }
    return false;
}

/// Whether the item carries, of each group of tags that the search panel's filters send, one at least: the chosen
/// tags and materials each make a group, and a slot's search sends the tags that it takes as one.
bool HasTags(const Messages::Item& item, const std::vector<std::vector<std::string>>& groups) {
    const auto carries = [&](const std::string& tag) {
        return std::ranges::find(item.Tags, tag, &Messages::Tag::Id) != item.Tags.end();
    };
    // A group of nothing but empty tags, which the record may carry for a missing one, asks for nothing.
    return std::ranges::all_of(groups, [&](const std::vector<std::string>& group) {
        return std::ranges::all_of(group, &std::string::empty) || std::ranges::any_of(group, carries);
    });
}

bool Matches(const Messages::Item& item, const Messages::SearchProducts& option) {
    const auto* prototype = Yaml::PrototypeYaml::GetItemPrototype(item.Prototype);
    if (!prototype) return false;
    if (option.ItemName && !option.ItemName->empty() && !NameContains(item, *prototype, *option.ItemName)) return false;
    // "Find the same" and the links from crafting ask for one prototype, at least of a level.
    if (option.PrototypeId && !option.PrototypeId->empty() && item.Prototype != *option.PrototypeId) return false;
    if (!HasTags(item, option.NestedTags)) return false;
    if (option.Level) {
        if (option.Level->Min && item.Level < *option.Level->Min) return false;
        if (option.Level->Max && item.Level > *option.Level->Max) return false;
    }

    const auto& wanted = option.SubCategories;
    if (!wanted.empty() && std::ranges::find_first_of(wanted, prototype->SubCategories) == wanted.end()) return false;

    const auto category = option.Category.value_or("");
    return category.empty() || prototype->Category.empty() || category == prototype->Category;
}

} // namespace

std::vector<Messages::Product>& MarketManager::Products() {
    if (!_products.empty()) return _products;
    for (const auto& [id, records] : Yaml::PrototypeYaml::All()) {
        if (std::ranges::any_of(records, IsOnSale)) _products.push_back(MakeProduct(id));
    }
    for (const auto& [id, records] : Yaml::PrototypeYaml::All()) {
        if (BringsCreativePet(id)) _products.push_back(MakeProduct(id));
    }
    return _products;
}

std::vector<Messages::Product> MarketManager::SearchProduct(const Messages::SearchProducts& option) {
    std::vector<Messages::Product> page;
    int matched = 0;
    for (const auto& product : Products()) {
        if (std::ranges::none_of(product.Items, [&](const auto& item) { return Matches(item, option); })) continue;
        if (matched++ >= option.Skip) page.push_back(product);
        if (page.size() == SearchLimit) break;
    }
    return page;
}

std::vector<Messages::Item> MarketManager::BuyProduct(const std::string& productId) {
    auto& products = Products();
    const auto product = std::ranges::find(products, productId, &Messages::Product::Id);
    if (product == products.end() || product->Items.empty()) return {};

    auto bought = product->Items;
    if (auto restock = Cheats::MakeItem(bought[0].Prototype, bought[0].Level)) product->Items = {std::move(*restock)};
    return bought;
}

} // namespace Tarvish::Offline
