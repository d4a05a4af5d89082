// The local server's own table of what items are good for. It is read on first use.
#pragma once

#include <optional>

#include "core/text/CatalogueText.h"
#include "engine/reflect/Fields.h"

#include <string>
#include <vector>

namespace Tarvish::Offline::PerformanceYaml {

/// A door, window or ornament of a modular building.
struct AddOn {
    std::string AddOnModelKey;
    SNAKE_FIELDS(AddOnModelKey)
};

struct Weapon {
    std::string WeaponFramework;
    std::string Model;
    std::string Slot;
    float Attack = 0;
    float Critical = 0; ///< The chance of a critical hit, 0 to 1.
    SNAKE_FIELDS(WeaponFramework, Model, Slot, Attack, Critical)
};

struct Armor {
    std::vector<std::string> EmotionalMotions;
    std::string FemaleModel;
    std::string MaleModel;
    std::string Slot;
    float Defense = 0;
    SNAKE_FIELDS(EmotionalMotions, FemaleModel, MaleModel, Slot, Defense)
};

struct Instrument {
    std::string Timbre;
    SNAKE_FIELDS(Timbre)
};

struct Rein {
    /// The name of the pet that the reins hold.
    CatalogueText PetName;
    int PetEntityType = 0;
    float PlaybackRate = 0;
    SNAKE_FIELDS(PetName, PetEntityType, PlaybackRate)
};

/// Each is null for a prototype without that performance.
const AddOn* GetAddOn(const std::string& prototypeId);
const Weapon* GetWeapon(const std::string& prototypeId);
const Armor* GetArmor(const std::string& prototypeId);
const Instrument* GetInstrument(const std::string& prototypeId);
const Rein* GetRein(const std::string& prototypeId);
/// The prototype of the reins that bind a pet of that type.
std::optional<std::string> FindReinsOf(int petEntityType);

} // namespace Tarvish::Offline::PerformanceYaml
