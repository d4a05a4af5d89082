/*
 * Reads the short text forms of ranges and bursts, and picks random values from ranges.
 */
#include "engine/particles/ParticleRecipe.h"

#include "engine/base/Random.h"
#include "engine/reflect/FieldText.h"
#include "engine/reflect/TypeOf.h"

namespace Tarvish {

FloatRange FloatRange::FromText(std::string_view text) {
    const std::vector<float> numbers = Reflect::ParseFloats(text, 1, 2);
    // A single number is both front and back.
    return {numbers.front(), numbers.back()};
}

ParticleBurst ParticleBurst::FromText(std::string_view text) {
    const size_t mark = text.find('@');
    return {mark == text.npos ? 0 : Reflect::ParseText<float>(text.substr(mark + 1)),
            Reflect::ParseText<int>(text.substr(0, mark))};
}

float FloatRange::Pick() const {
    return Min == Max ? Min : Min + (Max - Min) * Random::Value();
}

} // namespace Tarvish
