// Any human model that can be dressed: a player, a costumed actor, a mannequin.
#pragma once

#include "core/shared/CostumeType.h"
#include "core/values/ItemColor.h"

#include <string>

namespace Tarvish {

class ICostumable {
public:
    virtual bool IsMale() const = 0;
    /// "dirty", "very_dirty", or empty for clean.
    virtual const std::string& SkinEffect() const = 0;
    virtual void SetSkinEffect(const std::string& effect) = 0;

    /// An empty name or "none" takes the part off; the body stays.
    virtual void ChangeCostume(CostumeType type, const std::string& fileName) = 0;
    virtual std::string GetCostumeName(CostumeType type) const = 0;
    virtual void ChangeCostumeColor(CostumeType type, const ItemColor& color) = 0;
    virtual ItemColor GetCostumeColor(CostumeType type) const = 0;

    virtual void ChangeEquipment(const std::string& path) = 0;
    virtual const std::string& GetEquipmentName() const = 0;
    virtual void ChangeEquipmentColor(const ItemColor& color) = 0;
    virtual ItemColor GetEquipmentColor() const = 0;

    virtual void ChangeAccessory(const std::string& bone, const std::string& path) = 0;

protected:
    ~ICostumable() = default;
};

} // namespace Tarvish
