/*
 * Gives a material its shader and fills in a value for each property that the shader declares.
 * Textures get a companion vector, named after them, with the scale in x and y and the offset in z
 * and w. The scale and offset methods read and write halves of that vector, and the main colour
 * and texture are shorthands for two fixed property names.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"

namespace Tarvish {
namespace {

const PropertyId MainColorId = "_Color";
const PropertyId MainTextureId = "_MainTex";
constexpr Vector4 PlainTransform{1, 1, 0, 0};

// For example, "_MainTex" gives "_MainTexTransform".
PropertyId TransformOf(PropertyId texture) {
    return texture.Name() + "Transform";
}

} // namespace

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    return Create(Shader::Find(shaderName));
}

std::shared_ptr<Material> Material::Create(std::shared_ptr<Shader> shader) {
    return std::make_shared<Material>(std::move(shader));
}

Material::Material(std::shared_ptr<Shader> shader) {
    SetShader(std::move(shader));
    // The name is taken at construction; a later SetShader leaves it alone.
    if (_shader) Name = _shader->Name();
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    _shader = std::move(shader);
    if (!_shader) return;
    for (const ShaderProperty& property : _shader->Source().Properties) {
        // Values already present survive a change of shader, and only missing ones get the
        // defaults.
        if (Find(property.Id)) continue;
        if (property.Type == ShaderProperty::Kind::Texture) {
            SetTexture(property.Id, nullptr);
            SetVector(TransformOf(property.Id), PlainTransform);
        } else {
            const auto [x, y, z, w] = property.Default;
            SetVector(property.Id, Vector4(x, y, z, w));
        }
    }
}

bool Material::HasProperty(PropertyId id) const {
    return _shader && _shader->FindProperty(id);
}

int Material::Queue() const {
    // A negative _queue means none was chosen here, so the shader's applies, or Opaque without a
    // shader.
    return _queue >= 0 ? _queue : _shader ? _shader->Queue() : RenderQueue::Opaque;
}

Color Material::MainColor() const {
    return GetColor(MainColorId);
}

void Material::SetMainColor(const Color& color) {
    SetColor(MainColorId, color);
}

std::shared_ptr<Texture> Material::MainTexture() const {
    return GetTexture(MainTextureId);
}

void Material::SetMainTexture(std::shared_ptr<Texture> texture) {
    SetTexture(MainTextureId, std::move(texture));
}

Vector2 Material::TextureScale(PropertyId texture) const {
    const PropertyId transform = TransformOf(texture);
    // A texture with no transform stored counts as unscaled, (1, 1).
    return Find(transform) ? Vector2(GetVector(transform)) : Vector2(PlainTransform);
}

Vector2 Material::TextureOffset(PropertyId texture) const {
    const Vector4 transform = GetVector(TransformOf(texture));
    return {transform.z, transform.w};
}

void Material::SetTextureScale(PropertyId texture, const Vector2& scale) {
    // The vector is written whole, so the other half is read back first: scale (2, 2) with offset
    // (0.5, 0) stores (2, 2, 0.5, 0).
    SetVector(TransformOf(texture), Vector4(scale, TextureOffset(texture)));
}

void Material::SetTextureOffset(PropertyId texture, const Vector2& offset) {
    SetVector(TransformOf(texture), Vector4(TextureScale(texture), offset));
}

} // namespace Tarvish
