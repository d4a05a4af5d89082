// A shader with the values it draws with.
#pragma once

#include "engine/base/Callback.h"
#include "engine/render/shading/PropertyValues.h"

#include <memory>
#include <string>
#include <string_view>

namespace Tarvish {

class RenderTexture;
class Shader;

namespace RenderQueue {

constexpr int OfShader = -1;
constexpr int Opaque = 2000;
/// Up to here things are drawn front to back; after it, back to front.
constexpr int LastOpaque = 2500;
constexpr int Transparent = 3000;

} // namespace RenderQueue

/// Starts with the defaults of the shader's properties. A material with no shader draws nothing.
class Material : public PropertyValues {
public:
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    static std::shared_ptr<Material> Create(std::shared_ptr<Shader> shader);
    /// "materials/x" for a .material file, or a description such as "shader: Tarvish/Unlit; _Color: #ffcc88". One
    /// instance is shared by all who load the same text. Logs an error and returns null when it is faulty.
    static std::shared_ptr<Material> Load(std::string_view pathOrDescription);

    explicit Material(std::shared_ptr<Shader> shader);
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::shared_ptr<Shader>& GetShader() const { return _shader; }
    /// Keeps the values, and adds the defaults of properties that had none.
    void SetShader(std::shared_ptr<Shader> shader);
    /// Whether the shader declares it.
    bool HasProperty(PropertyId id) const;

    int Queue() const;
    void SetQueue(int queue) { _queue = queue; }

    /// "_Color" and "_MainTex".
    Color MainColor() const;
    void SetMainColor(const Color& color);
    std::shared_ptr<Texture> MainTexture() const;
    void SetMainTexture(std::shared_ptr<Texture> texture);

    Vector2 TextureScale(PropertyId texture) const;
    Vector2 TextureOffset(PropertyId texture) const;
    void SetTextureScale(PropertyId texture, const Vector2& scale);
    void SetTextureOffset(PropertyId texture, const Vector2& offset);

    std::string Name;
    /// Called amid a camera's drawing, right before this material draws, with the camera's target (null for the
    /// screen): for a shader that needs what lies under it.
    Callback<void(Material&, RenderTexture* target)> BeforeDraw;

private:
    std::shared_ptr<Shader> _shader;
    int _queue = RenderQueue::OfShader;
};

} // namespace Tarvish
