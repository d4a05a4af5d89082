// When in an attack's clip a blow lands, and the area that it covers.
#pragma once

#include "core/shared/Battle.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Fields.h"

#include <string>

namespace Tarvish {

struct AttackInfo {
    int frame = 0;
    std::string sub_action_id;
    Shared::Battle::DamageType damage_type = Shared::Battle::DamageType::Melee;
    float radius = 100;
    float radius_min = 0;
    Vector2 angles;
    Vector2 rect_half_size;
    Vector2 offset;
    float damage_angle = 0;
    bool use_target_origin = false;

    FIELDS(frame, sub_action_id, damage_type, radius, radius_min, angles, rect_half_size, offset, damage_angle,
           use_target_origin)
};

} // namespace Tarvish
