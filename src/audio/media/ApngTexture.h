// Shows a picture of several frames on its object, a mesh or an interface texture: each frame is laid on a canvas of
// one size once, and then shown for its delay, perhaps cross-fading into the next.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Tarvish {

class AnimatedPng;
class Material;
class MeshRenderer;
class Texture;
class UITexture;

class ApngTexture : public Component {
    COMPONENT(ApngTexture, Component)

public:
    struct ImageStruct {
        std::shared_ptr<Tarvish::Texture> Texture;
        /// Seconds the frame stays.
        float Duration = 0;
        /// Where the frame lies on the canvas, in fractions of it, from the bottom left.
        Tarvish::Rect Rect{0, 0, 1, 1};
    };

    /// The picture that is already shown, as a board sets again each time it is chosen, keeps its frames and where
    /// they have got to: laying every frame on its canvas again is the costly part.
    void Set(const AnimatedPng& picture);
    void Set(const std::vector<ImageStruct>& images);
    void Set(const std::vector<std::shared_ptr<Texture>>& textures, float seconds);
    void Set(std::shared_ptr<Texture> texture, Rect uv = {0, 0, 1, 1});
    /// The whole part picks the frame; the fraction blends toward the next, and the last toward the first.
    void SetFrame(float frame, bool refresh = false);

    int FrameLength() const { return static_cast<int>(_frames.size()); }
    int FrameIndex() const { return _frameIndex; }
    /// The frame whose pictures are bound now, and how far it has blended toward the next.
    int BoundFrame() const { return _index; }
    float BlendRatio() const { return _ratio; }
    bool IsVisible() const;
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color);
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }

    /// Canvas size of every frame; 0 takes the largest of the pictures given.
    int TextureWidth = 0;
    int TextureHeight = 0;
    Color Background{0, 0, 0, 0};
    /// Seconds of the cross-fade between two frames; none or less cuts.
    float TransitionPeriod = 0;

private:
    void Init();
    void OnUpdate() override;
    void PlayRoutine(float deltaTime);
    void Advance();
    void SetMaterialFrame(Material& material, int index, int next) const;

    Color _color{1, 1, 1, 1};
    float _nextFrameTimer = 0;
    float _transitionTimer = 0;
    int _frameIndex = 0;
    bool _isTransition = false;
    bool _isUITexture = false;
    Ref<UITexture> _textureWidget;
    Ref<MeshRenderer> _meshRenderer;
    std::shared_ptr<Material> _material;
    std::vector<ImageStruct> _frames;
    /// A digest of the picture that the frames were made from; none when they came otherwise.
    std::optional<std::uint64_t> _image;
    int _index = -1;
    float _ratio = 0;
    bool _isInit = false;
};

} // namespace Tarvish
