// The causes of fatigue, from plain activity to the weather of harsh islands.
#pragma once

#include "core/shared/Survival.h"
#include "core/text/Gettext.h"
#include "data/util/SingletonDict.h"

#include <string>

namespace Tarvish::Yaml {

struct FatigueCategory {
    Gettext Name;
    Gettext Description;
    float DefaultRatio = 0;
    std::string Icon;
    Shared::Survival::FatigueCategory Category{}; ///< Set from the table's key.
    SNAKE_FIELDS(Name, Description, DefaultRatio, Icon)

    /// The key by which status effects name this category.
    std::string GetSnakeCase() const;
};

struct FatigueCategoryYaml
    : Util::SingletonDict<FatigueCategoryYaml, Shared::Survival::FatigueCategory, FatigueCategory> {
    void OnInitalized();
};

} // namespace Tarvish::Yaml
