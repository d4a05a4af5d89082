/*
 * Registers the fatigue categories and copies each key into its row, which needs it to give its
 * own snake case name.
 */
#include "data/player/Fatigue.h"

#include "core/text/Strings.h"
#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(FatigueCategoryYaml, "/assets/survival/fatigue_categories");

std::string FatigueCategory::GetSnakeCase() const {
    return Strings::ToSnakeCase(EnumName(Category));
}

void FatigueCategoryYaml::OnInitalized() {
    ForEachRow([](Shared::Survival::FatigueCategory category, FatigueCategory& row) { row.Category = category; });
}

} // namespace Tarvish::Yaml
