// Grades the world camera's picture for the hour, the weather, the altitude and being indoors.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/scene/Singleton.h"
#include "core/time/SimpleTimer.h"
#include "engine/math/Rect.h"
#include "render/camera/CameraHook.h"
#include "render/particles/ParticleType.h"
#include "render/screen/CorrectionSet.h"

namespace Tarvish {

class Material;
class ScreenCover;

class CustomColorCorrectionEffect : public CameraHook<Singleton<CustomColorCorrectionEffect>> {
    COMPONENT(CustomColorCorrectionEffect, CameraHook)
public:
    /// The fraction of the day that is graded for. It follows the island's clock unless paused.
    float Time = 0.5f;
    bool PauseTime = false;
    float Cloudiness = 0;
    /// Above 0, it replaces the strength of the night.
    float NightTimeOverride = -1;
    float NightEffectMin = 0;
    /// The lens textures are drawn only while both hold.
    bool UseOverlayAndDirtTexture = true;
    bool EnableOverlayAndDirtTexture = true;
    bool DisableIndoorEffect = false;
    /// A darkening of the edges, of that colour, its alpha the strength, for the grading pass to lay over its result
    /// when nothing comes after it: that spares a pass over the whole screen. Set before each frame.
    std::optional<Color> Vignetting;

    /// A cloud's shadow, which the grading pass lays over the world before grading it just as a quad blended over
    /// everything would: that spares a pass over the screen. Set before each frame.
    struct CloudShadow {
        /// The place of a unit quad that faces -z, with its picture's bottom-left corner at (-0.5, -0.5).
        Matrix4 QuadToWorld;
        std::shared_ptr<Texture> Picture;
        /// Its alpha is the strength.
        Color Tint;
    };
    std::optional<CloudShadow> Cloud;
    /// Set before each frame by whoever lays a look over the graded picture, which must then be graded where it is.
    bool LookLaidOver = false;

    /// Whether the last frame's grading darkened the edges.
    bool VignettingTaken() const { return _vignettingTaken; }
    /// Whether this frame's world picture is graded on its way to the screen, by GradeOntoScreen, rather than where it
    /// is: when nothing but the overlay camera draws over it and nobody reads it, that spares a pass over the screen.
    bool GradesOntoScreen() const { return _overlayLayer != nullptr; }
    /// Where the overlay camera draws, over the world's depth, while the grading waits for the screen; else null.
    const std::shared_ptr<RenderTexture>& OverlayLayer() const { return _overlayLayer; }
    /// Whether the overlay camera drew anything into that layer this frame: if not, it is not read.
    bool OverlayLayerDrawn = true;
    /// The pixels of the layer that the overlay camera may have drawn into, which alone are cleared before it draws
    /// again (the few glows and sparks of a frame take little of the screen); none for all of them.
    std::optional<std::vector<Rect>> OverlayLayerDrawnAreas;
    /// Grades the world's picture onto the screen, and lays what the overlay camera drew over it, and then the
    /// interface's picture (`CameraLayer`) when one is given, on the cells that the interface's draws may cover when
    /// those are given. Each layer is read only on its cells: a read of a picture at every pixel of the screen costs a
    /// software rasteriser about as much as a pass of its own.
    void GradeOntoScreen(RenderTexture& picture, const std::shared_ptr<RenderTexture>& interface = nullptr,
                         const ScreenCover* interfaceCover = nullptr);

    const CorrectionSet& CurrentSet() const { return _currentSet; }
    Color LightColor() const { return _lightColor; }
    Material& GetMaterial();

    /// Chooses the set of the current island.
    void ApplyTileSet();
    /// 0 is the default set, n the n-th override.
    void ChangeCurrentSet(int index);
    void OnCorrectionSetChanged();
    /// The look of flying high, with clouds around the player.
    void SetAtmosphereEffect(bool on);
    /// How far the look of flying high has faded in, from 0 to 1.
    float AtmosphereRatio() const { return _curAtmosphereRatio; }
    void RefreshIndoorEffect();
    /// Hands the tone curves of the hour and the altitude to the pass; unless forced, at most once a second.
    void ShapeTones(bool force);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPostRender() override;

    float NightStrength() const;
    void StepAtmosphere();
    void PublishLight();
    void UpdateMaterial();
    /// Lays the cloud's shadow on when it shades the screen, with `lens` the lens's picture that the pass reads, if
    /// any.
    void LayCloud(Material& material, const std::shared_ptr<Texture>& lens);
    /// The lens's picture with the cloud's shape beside it, at the lens's size, for the pass to read the two at once: a
    /// read of a picture at every pixel of the screen costs a software rasteriser far more than painting this here
    /// does, and a pass of its own would hold a program more. The glow is copied texel for texel into the red, and the
    /// green is the cloud's shape under the middle of each texel, read by the nearest texel as the pass read it.
    const std::shared_ptr<Texture>& PaintLensAndCloud(const glm::mat3& screenToQuad,
                                                      const std::shared_ptr<Texture>& lens);
    /// For a part of the pass that changes nothing while what it reads is empty or its strength 0 (a layer, a cloud,
    /// the lamps' mask, the indoor look): once wanted, its keyword stays on for as long as the shader would keep the
    /// program without it, so a part that comes and goes draws with one program, not two. Never on unless `allowed`.
    void KeepKeyword(Material& material, const std::string& keyword, bool wanted, bool allowed = true);
    /// Only the night's program darkens the edges: a darkening by day is left to its own pass.
    bool CanTakeVignetting();
    bool CanGradeOntoScreen(const RenderTexture& picture) const;
    /// Makes the overlay's layer for the picture unless it has one; true when it is new, and clear.
    bool KeepOverlayLayer(const std::shared_ptr<RenderTexture>& picture);
    /// Lets go of a layer that nothing has drawn into, nor filtered through, for as long as the grading keeps a variant
    /// it no longer draws with: a screenful of pixels in the driver, which most islands never draw over. The layer made
    /// in its place takes its pixels, clear, only when something draws into it.
    void LetGoOfIdleOverlayLayer();
    /// A clear layer for the overlay camera over the picture's depth.
    void PrepareOverlayLayer(const std::shared_ptr<RenderTexture>& picture);
    /// As Graphics::Filter, but through the overlay's layer, which is idle while the picture is graded where it is: so
    /// no other picture of the screen's size is held for it.
    void FilterThroughLayer(const std::shared_ptr<RenderTexture>& picture, Material& material);
    /// Where it is, for whoever reads or draws over it after.
    void Grade(const std::shared_ptr<RenderTexture>& picture);

    std::shared_ptr<Shader> _shader;
    CorrectionSet _defaultSet;
    std::vector<CorrectionSet> _overrideSets;
    CorrectionFilter _atmosphereFilter;
    float _atmosphereFadeTime = 1;
    ParticleType _cloudFogParticle;
    float _indoorEffectFadeSpeed = 2;

    CorrectionSet _currentSet;
    std::shared_ptr<Material> _material;
    SimpleTimer _toneTimer{1};
    Color _lightColor = Colors::White;
    float _nightFactorNormalized = 0;
    bool _atmosphericEffectOn = false;
    float _curAtmosphereRatio = 0;
    int _cloudFogId = 0;
    float _targetIndoorEffectRatio = 0;
    float _curIndoorEffectRatio = 0;
    bool _vignettingTaken = false;
    std::shared_ptr<RenderTexture> _overlayLayer, _keptOverlayLayer;
    /// The frame in which the kept layer was last drawn into or filtered through; none while it holds no pixels.
    std::optional<int> _overlayLayerUsedFrame;
    std::shared_ptr<Texture> _lensAndCloud;
    /// The frame in which each kept keyword was last wanted.
    std::map<std::string, int> _keywordsWanted;
};

} // namespace Tarvish
