/*
 * Works out the amount and the tooltip of a reward from whichever of its parts is set. Both
 * methods test the parts in a fixed order, so a reward with several parts is described by the
 * first. Names and descriptions are looked up in the item, recipe, blueprint, title and voucher
 * tables at the time of the call, and a failed lookup yields no tooltip.
 */
#include "data/season/WarpRushReward.h"

#include "core/formatting/Format.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/Vouchers.h"
#include "data/items/Prototypes.h"
#include "data/items/Recipes.h"
#include "data/items/Tags.h"
#include "data/progress/Titles.h"
#include "data/structures/Blueprints.h"

namespace Tarvish::Yaml {

namespace {

using Tooltip = WarpRushReward::Tooltip;

std::optional<Tooltip> ItemTooltip(const WarpRushReward::ItemInfo& item) {
    const Prototype* prototype = PrototypeYaml::GetItemPrototype(item.PrototypeId, item.Level);
    if (!prototype) return std::nullopt;

    std::string comment;
    // Tags of one sort share a line, and a sort without tags gets none. Each line ends in a
    // newline, which is why the finished comment is trimmed.
    const auto addLine = [&](const std::string& label, const OrderedMap<std::string, int>& tags) {
        if (!tags.empty()) comment += Strings::Format("{0}: {1}\n", label, TagYaml::LocalizedTagNamesAndLevels(tags));
    };
    addLine(L10N::T::_("기본 속성"), item.DefaultTags);
    addLine(L10N::T::_("랜덤 잠재속성"), item.RandomTags);
    addLine(L10N::T::_("희귀 속성"), item.RareTags);
    return Tooltip{L10N::T::_("{0} {1:lv:}", prototype->Name, item.Level), std::string(Strings::Trim(comment))};
}

/// For a recipe or a blueprint.
std::optional<Tooltip> CraftTooltip(const auto* craft) {
    // Recipes and blueprints are different types, but both have the `name` and `description` used
    // here. Null means that the id was not found.
    if (!craft) return std::nullopt;
    return Tooltip{craft->name.ToString(), Strings::Format("{0}: {1}", L10N::T::_("제작법"), craft->description)};
}

} // namespace

// With a currency amount of 500 and an item count of 3 the result is 500. Recipes, blueprints and
// titles have no count and give 0.
int WarpRushReward::GetCount() const {
    if (Currency) return Currency->Amount;
    if (Item) return Item->Count;
    return Voucher ? Voucher->Count : 0;
}

std::optional<Tooltip> WarpRushReward::GetTooltip() const {
    // The no-break space keeps the icon and the amount on one line.
    if (Currency)
        return Tooltip{Strings::Format("[icon={0}]\u00A0{1}", CurrencyText::GetIcon(Currency->Type), GetCount()), {}};
    if (Item) return ItemTooltip(*Item);
    if (!Recipe.empty()) return CraftTooltip(RecipeDict::Get(Recipe));
    if (!BlueprintId.empty()) return CraftTooltip(BlueprintDict::Get(BlueprintId));
    // An unknown title ends in no tooltip, even if a voucher is set as well.
    if (!Title.empty()) {
        if (const auto* title = TitleYaml::Get(Title))
            return Tooltip{title->name.ToString(), title->description.ToString()};
    } else if (Voucher) {
        const auto& voucher = Vouchers::GetOrEmpty(Voucher->Id);
        if (voucher.IsValid()) return Tooltip{voucher.Name.ToString(), voucher.Description.ToString()};
    }
    return std::nullopt;
}

} // namespace Tarvish::Yaml
