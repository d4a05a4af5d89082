// A field that names a particle effect by the asset path of its template; empty for none.
#pragma once

#include "engine/reflect/Fields.h"

#include <string>
#include <string_view>

namespace Tarvish {

struct ParticleType {
    std::string Path;
    FIELDS(Path)

    static ParticleType FromText(std::string_view path) { return {std::string(path)}; }
    operator std::string_view() const { return Path; }
    bool operator==(const ParticleType&) const = default;
};

} // namespace Tarvish
