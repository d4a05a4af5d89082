// The parts of a human's look that have a model, a colour or both.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish {

/// `Head` is headwear. Skin, eyes and lips are colours only.
ENUM(CostumeType, Body, Head, Skin, Hair, Beard, Eye, Lip, TotalCount);

constexpr int ToRequiredColorCount(CostumeType type) {
    return type == CostumeType::Body || type == CostumeType::Head ? 3 : 1;
}

} // namespace Tarvish
