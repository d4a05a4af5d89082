// One compiled variant of a shader pass, with the uniform values it was last given.
#pragma once

#include "engine/math/Vector.h"
#include "engine/render/gl/GpuHandle.h"
#include "engine/render/shading/ShaderSource.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Tarvish {

class PropertyValues;
class Texture;

/// What the prelude's uniforms say of the camera.
struct ViewUniforms {
    Matrix4 View{1};
    Matrix4 Projection{1};
    Matrix4 ViewProjection{1};
    Matrix4 CameraToWorld{1};
    Vector2 TargetSize{1, 1};
    float Time = 0;
};

/// What they say of the object.
struct ObjectUniforms {
    Matrix4 Model{1};
    std::span<const Vector4> BoneRows; ///< Three rows a bone, from the mesh's space to the world.
    Texture* MainTexture = nullptr;    ///< In place of the material's.
};

class ShaderProgram {
public:
    static constexpr uint32_t SkinnedVariant = 1u << 30;
    static constexpr uint32_t BatchedVariant = 1u << 31;

    /// False when the variant does not compile.
    bool Prepare(const ShaderSource& source, int pass, uint32_t variant);
    void Use(const PropertyValues& material, const ViewUniforms& view, const ObjectUniforms& object);

private:
    enum class Feed : uint8_t;

    struct Uniform {
        PropertyId Id;
        Feed From{};
        int Location = 0;
        unsigned Type = 0;
        int TextureUnit = 0;
        std::shared_ptr<Texture> DefaultTexture;
        std::optional<Matrix4> Sent; ///< A vector is its first column.
    };

    void FindUniforms(const ShaderSource& source);
    static void SendProperty(Uniform& uniform, const PropertyValues& material, const ObjectUniforms& object);
    static void Send(Uniform& uniform, const Vector4& value);
    static void Send(Uniform& uniform, const Matrix4& value);

    GpuHandle _program{GpuHandle::Kind::Program};
    bool _linked = false;
    std::vector<Uniform> _uniforms;
};

} // namespace Tarvish
