// The kinds of animal that live on the islands.
#pragma once

#include "core/text/Gettext.h"
#include "data/util/SingletonDict.h"

#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct Animal {
    Gettext Name;
    float BoundRadius = 0;
    std::string Portrait;
    std::string ModelPath;
    bool Tamable = false;
    std::vector<float> LifeGaugeRatio;
    SNAKE_FIELDS(Name, BoundRadius, Portrait, ModelPath, Tamable, LifeGaugeRatio)

    std::string PrefabPath() const;
};

/// By entity type. For a type that the table lacks, the name is its number and the other texts are empty.
struct AnimalYaml : Util::SingletonDict<AnimalYaml, int, Animal> {
    static std::string GetName(int entityType);
    static std::string GetPortrait(int entityType) { return GetOrEmpty(entityType).Portrait; }
    static std::string GetModelPath(int entityType) { return GetOrEmpty(entityType).ModelPath; }
    static std::string GetPrefabPath(int entityType);
};

} // namespace Tarvish::Yaml
