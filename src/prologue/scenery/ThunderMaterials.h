// The materials of the train that a flash of lightning lights up: those whose names say "thunder", on the meshes
// that the scene names. The train and the rear car, which the T-rex's rig carries, each hold their own.
#pragma once

#include "engine/base/Ref.h"

#include <memory>
#include <span>
#include <vector>

namespace Tarvish {

class Material;
class Renderer;

class ThunderMaterials {
public:
    void Init(std::span<const Link<Renderer>> meshes);
    /// At 0 the meshes are not drawn at all: they only add light, and add none then.
    void SetIntensity(float intensity);

private:
    std::vector<Ref<Renderer>> _meshes;
    std::vector<std::shared_ptr<Material>> _materials;
};

} // namespace Tarvish
