#include "engine/particles/ParticleRecipe.h"

#include "engine/base/Random.h"
#include "engine/reflect/FieldText.h"

namespace Tarvish {

FloatRange FloatRange::FromText(std::string_view text) {
    const std::vector<float> numbers = Reflect::ParseFloats(text, 1, 2);
    return {numbers.front(), numbers.back()};
}

float FloatRange::Pick() const {
    return Min == Max ? Min : Min + (Max - Min) * Random::Value();
}

} // namespace Tarvish
