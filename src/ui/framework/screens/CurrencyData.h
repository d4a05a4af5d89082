// One of the balances that the title bar shows for a screen.
#pragma once

#include "core/shared/Economy.h"
#include "engine/reflect/Fields.h"

namespace Tarvish {

struct CurrencyData {
    Shared::Economy::Currency CurrencyType = Shared::Economy::Currency::Invalid;
    bool IsSkillPoint = false;

    bool operator==(const CurrencyData&) const = default;
    FIELDS(CurrencyType, IsSkillPoint)
};

} // namespace Tarvish
