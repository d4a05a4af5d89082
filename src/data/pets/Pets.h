// The kinds of pet, the experience they need, and the tasks they can be sent on.
#pragma once

#include "core/shared/Animal.h"
#include "core/text/Gettext.h"
#include "data/util/Formula.h"
#include "data/util/SingletonDict.h"

#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct Pet {
    std::string Type;
    Gettext Name;
    int VehicleEntityType = 0; ///< The animal whose model and saddle it uses.
    bool IsRidable = false;
    bool IsFightable = false;
    bool IsReinifiable = false;
    bool IsCraft = false; ///< Offered on the creative island.
    SNAKE_FIELDS(Type, Name, VehicleEntityType, IsRidable, IsFightable, IsReinifiable, IsCraft)
};

/// By the pet's entity type.
struct Pets : Util::SingletonDict<Pets, int, Pet> {};

struct PetExpTable {
    Formula RequiredExp;
    SNAKE_FIELDS(RequiredExp)

    int GetRequiredExp(int level) const { return RequiredExp.Evaluate<int>({{"level", level}}); }
};

/// By the pet's entity type.
struct PetExp : Util::SingletonDict<PetExp, int, PetExpTable> {};

struct PetTask {
    Formula ProductQuantity;
    Shared::Animal::PetTaskType Type{};
    Gettext Name;
    std::string Icon;
    float Duration = 0;
    int Exp = 0;
    float HungryRequired = 0;
    OrderedMap<std::string, std::vector<float>> ProducedPrototype; ///< The keys are the items that it always yields.
    OrderedMap<std::string, std::vector<float>> RandomPrototype;   ///< The keys are the items that it may yield.
    int UnlockLevel = 0;
    SNAKE_FIELDS(ProductQuantity, Type, Name, Icon, Duration, Exp, HungryRequired, ProducedPrototype, RandomPrototype,
                 UnlockLevel)

    int GetProductQuantity(float animalProductQuantity) const;
};

struct PetTasks : Util::SingletonDict<PetTasks, std::string, PetTask> {};

} // namespace Tarvish::Yaml
