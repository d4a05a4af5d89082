// The values and keywords that a material, or the global scope, hands to shaders.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/shading/PropertyId.h"

#include <memory>
#include <variant>
#include <vector>

namespace Tarvish {

class DrawSignature;
class Texture;

class PropertyValues {
public:
    /// Floats and colours are kept as vectors.
    using Value = std::variant<Vector4, Matrix4, std::shared_ptr<Texture>>;

    void SetFloat(PropertyId id, float value) { Set(id, Vector4(value, 0, 0, 0)); }
    void SetVector(PropertyId id, const Vector4& value) { Set(id, value); }
    void SetVector(PropertyId id, const Vector3& value) { Set(id, Vector4(value, 0)); }
    void SetColor(PropertyId id, const Color& value) { Set(id, Vector4(value.r, value.g, value.b, value.a)); }
    void SetMatrix(PropertyId id, const Matrix4& value) { Set(id, value); }
    /// Null gives the shader's default texture.
    void SetTexture(PropertyId id, std::shared_ptr<Texture> value) { Set(id, std::move(value)); }

    /// Zero, the identity or null for a value that is absent or of another kind.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Vector4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    Matrix4 GetMatrix(PropertyId id) const;
    std::shared_ptr<Texture> GetTexture(PropertyId id) const;
    /// Whether any of the values is this picture.
    bool HoldsTexture(const Texture& texture) const;
    const Value* Find(PropertyId id) const;

    void SetKeyword(PropertyId keyword, bool enabled);
    bool HasKeyword(PropertyId keyword) const;
    const std::vector<PropertyId>& Keywords() const { return _keywords; }

    /// Writes out every value and keyword, a texture as itself and its revision.
    void AddTo(DrawSignature& signature) const;

    /// Takes over all the values and keywords of another set, keeping the values that it lacks.
    void CopyPropertiesFrom(const PropertyValues& other);

private:
    void Set(PropertyId id, Value value);

    std::vector<PropertyId> _ids; ///< Apart from the values, for a short scan at every draw.
    std::vector<Value> _values;
    std::vector<PropertyId> _keywords;
};

/// What every shader sees, wherever the material has no value of that name.
PropertyValues& ShaderGlobals();

} // namespace Tarvish
