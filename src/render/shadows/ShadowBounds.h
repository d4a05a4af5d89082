// For meshes whose planar shadow reaches beyond them: the point that their bounds must hold, for each quarter turn.
#pragma once

#include "engine/math/Vector.h"
#include "engine/reflect/Fields.h"
#include "ui/toolkit/ResourceSingleton.h"

#include <string>
#include <vector>

namespace Tarvish {

class Mesh;

struct ShadowBounds : ResourceSingleton<ShadowBounds> {
    static constexpr auto ResourcePath = "shadow_bounds";

    struct MeshExpandTargets {
        std::string MeshName;
        /// In the mesh's space.
        std::vector<Vector3> ExpandTargets;

        FIELDS(MeshName, ExpandTargets)
    };

    /// The first entry of a name counts.
    std::vector<MeshExpandTargets> Infos;

    FIELDS(Infos)

    /// Zero when the table has no point for that mesh and turn.
    Vector3 GetExpandTarget(const Mesh& mesh, Quaternion rotation) const;
};

} // namespace Tarvish
