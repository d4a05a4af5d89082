#include "render/screen/CustomColorCorrectionEffect.h"

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "engine/math/Scalar.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCover.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "logic/explore/Region.h"
#include "render/camera/MainCamera.h"
#include "render/camera/OverlayCamera.h"
#include "render/particles/ParticleManager.h"
#include "render/screen/BlitScreen.h"
#include "render/screen/LightMaskCamera.h"
#include "render/screen/PostProcessVolume.h"
#include "render/screen/ScreenCapture.h"
#include "render/screen/ToneCurve.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "world/environment/TimeGauge.h"
#include "world/terrain/TerrainMeta.h"

namespace Tarvish {
namespace {

constexpr float Midnight = 0;
constexpr float Noon = 0.5f;
/// The size of the lens's and cloud's picture without a lens picture to take it from.
constexpr int LensAndCloudWidth = 320, LensAndCloudHeight = 180;

bool IsIndoorLookWanted() {
    if (const UIBase* screen = UIBase::CurrentUI()) {
        if (screen->Anchor() == AnchorType::FullscreenMobileOnly || screen->Anchor() == AnchorType::CloneFullscreen)
            return false;
    }
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    return player && player->IsIndoor() && !GameManager::Region->IsPvpIsland();
}

/// Whether any of a unit quad that faces -z, taken to clip space by `toClip`, may lie on the screen: false only when
/// all of it is in front of the camera and its box on the screen lies wholly beside the screen. A cloud's shadow often
/// drifts around the player out of sight, and its part of the grading is then left out.
bool IsQuadOnScreen(const Matrix4& toClip) {
    Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vector2& corner : {Vector2(-0.5f, -0.5f), Vector2(0.5f, -0.5f), Vector2(-0.5f, 0.5f), Vector2(0.5f)}) {
        const Vector4 clip = toClip * Vector4(corner, 0, 1);
        if (clip.w <= 0) return true;
        low = glm::min(low, Vector2(clip) / clip.w);
        high = glm::max(high, Vector2(clip) / clip.w);
    }
    return high.x >= -1 && low.x <= 1 && high.y >= -1 && low.y <= 1;
}

/// Whether the screen's pixels would read any texel of the cloud's picture that shades: the screen's corners taken back
/// to the quad bound what they read, a texel wider for the filtering. Beside the picture they read its edge, which is
/// clear.
bool ShadesTheScreen(const glm::mat3& screenToQuad, const Texture& picture) {
    Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vector2& corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(-1, 1), Vector2(1)}) {
        const glm::vec3 onQuad = screenToQuad * glm::vec3(corner, 1);
        if (onQuad.z <= 0) return true; // The horizon is in sight.
        low = glm::min(low, Vector2(onQuad) / onQuad.z + 0.5f);
        high = glm::max(high, Vector2(onQuad) / onQuad.z + 0.5f);
    }
    const Vector2 size(picture.Width(), picture.Height());
    const auto texel = [&](Vector2 at) {
        return glm::ivec2(glm::floor(glm::clamp(at * size - 0.5f, Vector2(0), size - 1.0f)));
    };
    const glm::ivec2 first = texel(low), last = glm::min(texel(high) + 1, glm::ivec2(size) - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (!picture.IsClearAt(x, y)) return true;
        }
    }
    return false;
}

} // namespace

DEFINE_COMPONENT(CustomColorCorrectionEffect, _shader, _defaultSet, _overrideSets, _atmosphereFilter,
                 _atmosphereFadeTime, _cloudFogParticle, _indoorEffectFadeSpeed);

void CustomColorCorrectionEffect::OnStart() {
    ParticleManager::Cache(_cloudFogParticle);
    ApplyTileSet();
    if (GameManager::HasInstance())
        GameManager::Instance()->PostReconnect.Add(this, &CustomColorCorrectionEffect::ApplyTileSet);
}

Material& CustomColorCorrectionEffect::GetMaterial() {
    if (!_material) _material = Material::Create(_shader);
    return *_material;
}

void CustomColorCorrectionEffect::ApplyTileSet() {
    for (const std::string& name : {TerrainMeta::ColorSet, TerrainMeta::TileSet}) {
        const auto found = std::ranges::find(_overrideSets, name, &CorrectionSet::Name);
        if (found != _overrideSets.end()) return ChangeCurrentSet(static_cast<int>(found - _overrideSets.begin()) + 1);
    }
    ChangeCurrentSet(0);
}

void CustomColorCorrectionEffect::ChangeCurrentSet(int index) {
    _currentSet = index == 0 ? _defaultSet : _overrideSets.at(index - 1);
    for (const auto texture : {&CorrectionSet::RampTex, &CorrectionSet::OverlayTex}) {
        if (!(_currentSet.*texture)) _currentSet.*texture = _defaultSet.*texture;
    }
    if (_currentSet.NightEffectCurve.Keys.size() <= 1) _currentSet.NightEffectCurve = _defaultSet.NightEffectCurve;
    OnCorrectionSetChanged();
}

void CustomColorCorrectionEffect::OnCorrectionSetChanged() {
    ShapeTones(true);
}

void CustomColorCorrectionEffect::ShapeTones(bool force) {
    if (!force && !_toneTimer.CheckTime()) return;
    const auto strength = [&](Vector3 day, Vector3 night, Vector3 atAltitude) {
        return Lerp(day, night, _nightFactorNormalized) + atAltitude * _curAtmosphereRatio;
    };
    const CorrectionSet& set = _currentSet;
    const ToneShape shape = ShapeOf({strength(set.Hilight, set.HilightAtNight, _atmosphereFilter.HilightAdd),
                                     strength(set.MidTone, set.MidToneAtNight, _atmosphereFilter.MidToneAdd),
                                     strength(set.Shadow, set.ShadowAtNight, _atmosphereFilter.ShadowAdd)});
    static const PropertyId knees[] = {"_ToneKnee1", "_ToneKnee2", "_ToneKnee3"};
    static const PropertyId bends[] = {"_ToneBend1", "_ToneBend2", "_ToneBend3"};
    Material& material = GetMaterial();
    material.SetVector("_ToneSlope", shape.Slope);
    material.SetVector("_ToneBase", shape.Base);
    for (int band = 0; band < 3; ++band) {
        material.SetVector(knees[band], shape.Knees[band]);
        material.SetVector(bends[band], shape.Bends[band]);
    }
    material.SetFloat("_Contrast", Lerp(set.Contrast, set.ContrastAtNight, _nightFactorNormalized));
}

void CustomColorCorrectionEffect::SetAtmosphereEffect(bool on) {
    _atmosphericEffectOn = on;
    if (!on) return ParticleManager::Stop(std::exchange(_cloudFogId, 0), false);
    if (_cloudFogId != 0) return;
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player) return;
    _cloudFogId = ParticleManager::DoEmit({.Path = _cloudFogParticle.Path,
                                           .FollowingParent = player->GetNode(),
                                           .UseLocalPosition = true,
                                           .GroundDecal = true});
}

void CustomColorCorrectionEffect::RefreshIndoorEffect() {
    _targetIndoorEffectRatio = IsIndoorLookWanted() ? 1 : 0;
}

void CustomColorCorrectionEffect::OnUpdate() {
    if (!PauseTime) Time = TimeGauge::GetNormalizedTime();
    RefreshIndoorEffect(); // Asked every frame, because the local player comes late and is replaced on reconnecting.
}

void CustomColorCorrectionEffect::OnPostRender() {
    StepAtmosphere();
    _curIndoorEffectRatio =
        MoveTowards(_curIndoorEffectRatio, _targetIndoorEffectRatio, _indoorEffectFadeSpeed * Tarvish::Time::Delta());
    UpdateMaterial();
    PublishLight();
    const std::shared_ptr<RenderTexture>& picture = MainCamera::Instance()->TargetTexture();
    _overlayLayer = nullptr;
    if (!picture) return;
    if (!CanGradeOntoScreen(*picture)) return Grade(picture);
    PrepareOverlayLayer(picture);
    _vignettingTaken = CanTakeVignetting();
}

float CustomColorCorrectionEffect::NightStrength() const {
    if (NightTimeOverride > 0) return Clamp01(NightTimeOverride);
    return Clamp01(std::max(_currentSet.NightEffectCurve.Evaluate(Time), NightEffectMin));
}

void CustomColorCorrectionEffect::StepAtmosphere() {
    const float step = _atmosphereFadeTime > 0 ? Tarvish::Time::Delta() / _atmosphereFadeTime : 1;
    _curAtmosphereRatio = MoveTowards(_curAtmosphereRatio, _atmosphericEffectOn ? 1 : 0, step);
}

void CustomColorCorrectionEffect::PublishLight() {
    if (const auto& column = _currentSet.WorldLightTex ? _currentSet.WorldLightTex : _currentSet.RampTex)
        _lightColor = column->Pixels().Pixel(0, static_cast<int>(Clamp01(Time) * static_cast<float>(column->Height())));
    ShaderGlobals().SetColor("_WorldLightColor", _lightColor);
    ShaderGlobals().SetFloat("_TimeFactor", Time);
    ShaderGlobals().SetKeyword("PORTRAIT_ON", UIManager::IsPortraitScreen());
}

void CustomColorCorrectionEffect::UpdateMaterial() {
    const CorrectionSet& set = _currentSet;
    const float night = NightStrength();
    const float nightMin = set.NightEffectCurve.Evaluate(Noon);
    const float nightScale = set.NightEffectCurve.Evaluate(Midnight) - nightMin;
    _nightFactorNormalized = nightScale > 0 ? Clamp01((night - nightMin) / nightScale) : 0;
    ShapeTones(false);

    const bool lens = UseOverlayAndDirtTexture && EnableOverlayAndDirtTexture;
    const auto lightMask = night > 0 && LightMaskCamera::HasInstance()
                               ? LightMaskCamera::Instance()->Draw(MainCamera::Instance()->TargetTexture())
                               : nullptr;
    if (night <= 0 && LightMaskCamera::HasInstance()) LightMaskCamera::Instance()->LetGo();
    Material& material = GetMaterial();
    material.SetTexture("_RampTex", set.RampTex);
    material.SetTexture("_OverlayTex", lens ? set.OverlayTex : nullptr);
    material.SetTexture("_LightMaskTex", lightMask);
    material.SetFloat("_NightEffect", night);
    material.SetFloat("_DirtFactor", lens ? night * 0.5f + 0.5f : 0);
    material.SetFloat("_Cloudiness", Cloudiness);
    material.SetFloat("_Atmosphere", _curAtmosphereRatio);
    // The pass covers the screen, so it leaves out whatever would change nothing.
    material.SetKeyword("ATMOSPHERIC_ON", _curAtmosphereRatio > 0);
    const bool lensShown = lens && std::max(night, Cloudiness) < 1;
    material.SetKeyword("LENS_ON", lensShown);
    material.SetKeyword("NIGHT_ON", night > 0);
    KeepKeyword(material, "LIGHT_MASK_ON", lightMask != nullptr, night > 0);
    const bool indoor = _curIndoorEffectRatio > 0 && !DisableIndoorEffect;
    KeepKeyword(material, "INDOOR_ON", indoor);
    material.SetFloat("_IndoorEffect", indoor ? _curIndoorEffectRatio : 0);
    LayCloud(material, lensShown ? set.OverlayTex : nullptr);
}

void CustomColorCorrectionEffect::LayCloud(Material& material, const std::shared_ptr<Texture>& lens) {
    const Camera* camera = GetNode()->Get<Camera>();
    const Matrix4 toClip = Cloud && camera ? camera->Projection() * camera->View() * Cloud->QuadToWorld : Matrix4(1);
    bool shown = Cloud && Cloud->Tint.a > 0 && Cloud->Picture && camera && IsQuadOnScreen(toClip);
    // The quad's points (x, y, 0, 1) reach the screen as (x, y, w) through these columns of the whole transform; its
    // inverse takes the screen back to the quad, exactly as the rasteriser would have interpolated over it.
    Matrix4 quadToScreen(0);
    for (int column = 0; column < 3; ++column) {
        const Vector4 from = toClip[column == 2 ? 3 : column];
        quadToScreen[column] = Vector4(from.x, from.y, from.w, 0);
    }
    const glm::mat3 screenToQuad = glm::inverse(glm::mat3(quadToScreen));
    // Its quad is far larger than the screen, which mostly sees none of its shape, if it sees the quad at all.
    shown = shown && ShadesTheScreen(screenToQuad, *Cloud->Picture);
    KeepKeyword(material, "CLOUD_ON", shown);
    if (!shown) {
        // Kept on after the cloud has gone, it lays nothing, whatever the lens's picture holds beside its glow.
        material.SetColor("_CloudColor", Colors::Clear);
        _lensAndCloud.reset();
        return;
    }
    material.SetColor("_CloudColor", Cloud->Tint);
    if (Graphics::IsAvailable()) material.SetTexture("_OverlayTex", PaintLensAndCloud(screenToQuad, lens));
}

const std::shared_ptr<Texture>& CustomColorCorrectionEffect::PaintLensAndCloud(const glm::mat3& screenToQuad,
                                                                               const std::shared_ptr<Texture>& lens) {
    const int width = lens ? lens->Width() : LensAndCloudWidth, height = lens ? lens->Height() : LensAndCloudHeight;
    if (!_lensAndCloud || _lensAndCloud->Width() != width || _lensAndCloud->Height() != height) {
        _lensAndCloud = std::make_shared<Texture>(Image(width, height, Colors::Black),
                                                  TextureSampling{.Filter = TextureFilter::Point});
        _lensAndCloud->Name = "Lens and cloud";
    }
    const Image* glow = lens ? &lens->Pixels() : nullptr;
    const Image& shape = Cloud->Picture->Pixels();
    if (shape.IsEmpty()) return _lensAndCloud;
    const int shapeWidth = shape.Width(), shapeHeight = shape.Height(), shapeBytes = shape.BytesPerPixel();
    const int glowBytes = glow ? glow->BytesPerPixel() : 0;
    // The screen's point under each texel's middle moves by the same step from one texel of a row to the next, and so
    // does the cloud's point before the division.
    const bool portrait = UIManager::IsPortraitScreen();
    const float across = 1.0f / static_cast<float>(width);
    const Vector2 screenStep = portrait ? Vector2(0, -across) : Vector2(across, 0);
    const glm::vec3 step = screenToQuad * glm::vec3(screenStep * 2.0f, 0);
    Image& painted = _lensAndCloud->EditPixels();
    for (int row = 0; row < height; ++row) {
        uint8_t* texel = painted.Row(row);
        const uint8_t* glowTexel = glow && !glow->IsEmpty() ? glow->Row(row) : nullptr;
        // The middle of the row's first texel, on the screen as the grading reads the lens's picture there.
        const Vector2 at(0.5f * across, (static_cast<float>(row) + 0.5f) / static_cast<float>(height));
        const Vector2 screen = portrait ? Vector2(1 - at.y, 1 - at.x) : at;
        const glm::vec3 first = screenToQuad * glm::vec3(screen * 2.0f - 1.0f, 1);
        for (int column = 0; column < width; ++column, texel += 4) {
            const glm::vec3 onQuad = first + static_cast<float>(column) * step;
            texel[0] = glowTexel ? *glowTexel : 0;
            if (glowTexel) glowTexel += glowBytes;
            // Toward the horizon the cloud's point lies far beyond its picture, whose edge is clear.
            if (onQuad.z <= 1e-6f) {
                texel[1] = 0;
                continue;
            }
            // The nearest texel, clamped to the picture's edge, which is clear.
            const float over = 1.0f / onQuad.z;
            const auto x = static_cast<int>(
                std::clamp((onQuad.x * over + 0.5f) * static_cast<float>(shapeWidth), 0.0f, shapeWidth - 1.0f));
            const auto y = static_cast<int>(
                std::clamp((onQuad.y * over + 0.5f) * static_cast<float>(shapeHeight), 0.0f, shapeHeight - 1.0f));
            texel[1] = shape.Row(y)[static_cast<size_t>(x) * shapeBytes];
        }
    }
    return _lensAndCloud;
}

void CustomColorCorrectionEffect::KeepKeyword(Material& material, const std::string& keyword, bool wanted,
                                              bool allowed) {
    const int frame = Tarvish::Time::FrameCount();
    const auto [wantedLast, _] = _keywordsWanted.try_emplace(keyword, frame - Shader::IdleVariantFrames);
    if (wanted) wantedLast->second = frame;
    material.SetKeyword(keyword, allowed && frame - wantedLast->second < Shader::IdleVariantFrames);
}

bool CustomColorCorrectionEffect::CanTakeVignetting() {
    return Vignetting && GetMaterial().HasKeyword("NIGHT_ON");
}

bool CustomColorCorrectionEffect::CanGradeOntoScreen(const RenderTexture& picture) const {
    if (!Graphics::IsAvailable() || picture.Samples() > 1 || LookLaidOver || !BlitScreen::Shows(picture) ||
        !OverlayCamera::HasInstance())
        return false;
    if (ScreenCapture::HasInstance() && ScreenCapture::Instance()->WantsTheWorld()) return false;
    if (const auto* volume = GetNode()->Get<PostProcessVolume>(); volume && volume->IsEnabled() && volume->HasEffects())
        return false;
    const Camera& overlay = OverlayCamera::Instance()->GetCamera();
    if (overlay.ImageFilter) return false;
    const Camera* world = GetNode()->Get<Camera>();
    return std::ranges::none_of(Camera::All(), [&](const Camera* camera) {
        return camera != world && camera != &overlay && camera->Target.get() == &picture;
    });
}

bool CustomColorCorrectionEffect::KeepOverlayLayer(const std::shared_ptr<RenderTexture>& picture) {
    if (_keptOverlayLayer && _keptOverlayLayer->SharesDepthOf(*picture)) return false;
    _keptOverlayLayer = std::make_shared<RenderTexture>(picture);
    _keptOverlayLayer->Name = "Overlay layer";
    _keptOverlayLayer->Sampling.Filter = TextureFilter::Point;
    return true;
}

void CustomColorCorrectionEffect::FilterThroughLayer(const std::shared_ptr<RenderTexture>& picture,
                                                     Material& material) {
    if (picture->Samples() > 1 || !Graphics::IsAvailable()) return Graphics::Filter(*picture, material);
    KeepOverlayLayer(picture);
    _overlayLayerUsedFrame = Tarvish::Time::FrameCount();
    Graphics::Blit(*picture, _keptOverlayLayer.get(), material);
    picture->SwapPixels(*_keptOverlayLayer);
    // It holds the world's last picture now, and is cleared before the overlay camera draws into it again.
    OverlayLayerDrawn = true;
    OverlayLayerDrawnAreas.reset();
}

void CustomColorCorrectionEffect::LetGoOfIdleOverlayLayer() {
    const int frame = Tarvish::Time::FrameCount();
    if (OverlayLayerDrawn) _overlayLayerUsedFrame = frame;
    if (!_overlayLayerUsedFrame || frame - *_overlayLayerUsedFrame <= Shader::IdleVariantFrames) return;
    _keptOverlayLayer.reset();
    _overlayLayerUsedFrame.reset();
}

void CustomColorCorrectionEffect::PrepareOverlayLayer(const std::shared_ptr<RenderTexture>& picture) {
    LetGoOfIdleOverlayLayer();
    const bool fresh = KeepOverlayLayer(picture);
    _overlayLayer = _keptOverlayLayer;
    // A new layer starts clear, and so does one that nothing was drawn into since it was last cleared.
    if (!fresh && OverlayLayerDrawn && OverlayLayerDrawnAreas)
        Graphics::Clear(_overlayLayer.get(), Colors::Clear, *OverlayLayerDrawnAreas);
    else if (!fresh && OverlayLayerDrawn)
        Graphics::Clear(_overlayLayer.get(), Colors::Clear, false);
    OverlayLayerDrawn = false;
    OverlayLayerDrawnAreas.reset();
}

void CustomColorCorrectionEffect::GradeOntoScreen(RenderTexture& picture,
                                                  const std::shared_ptr<RenderTexture>& interface,
                                                  const ScreenCover* interfaceCover) {
    Material& material = GetMaterial();
    material.SetColor("_VignettingColor", _vignettingTaken ? *Vignetting : Colors::Clear);
    // The layers are clear but for the cells that their draws may cover; elsewhere the pass leaves out their reads.
    // The interface is read only within its cells: beyond them it may hold what the interface lays itself, over
    // what is drawn between (the labels over figures).
    const Rect view{0, 0, static_cast<float>(picture.Width()), static_cast<float>(picture.Height())};
    ScreenCover overlay(view), shown(view);
    if (OverlayLayerDrawn && OverlayLayerDrawnAreas)
        for (const Rect& area : *OverlayLayerDrawnAreas) overlay.Add(area);
    else if (OverlayLayerDrawn)
        overlay.Fill();
    if (interface && interfaceCover)
        shown = *interfaceCover;
    else if (interface)
        shown.Fill();
    ScreenCover overlayAlone = overlay, neither(view);
    overlayAlone -= shown;
    neither.Fill();
    neither -= overlay;
    neither -= shown;
    const auto grade = [&](const ScreenCover& cells) {
        if (cells.IsFull())
            Graphics::Blit(picture, nullptr, material);
        else if (!cells.IsEmpty())
            Graphics::Blit(picture, nullptr, material, cells.PixelBoxes(true, picture.Width(), picture.Height()));
    };
    material.SetKeyword("OVERLAY_LAYER_ON", false);
    material.SetKeyword("INTERFACE_ON", false);
    grade(neither);
    if (!overlay.IsEmpty() || !shown.IsEmpty()) {
        KeepKeyword(material, "OVERLAY_LAYER_ON", OverlayLayerDrawn);
        material.SetTexture("_OverlayLayerTex", OverlayLayerDrawn ? _overlayLayer : nullptr);
        KeepKeyword(material, "INTERFACE_ON", interface != nullptr);
        // The same program where the overlay lies alone, reading a clear interface there.
        material.SetTexture("_InterfaceTex", nullptr);
        grade(overlayAlone);
        material.SetTexture("_InterfaceTex", interface);
        grade(shown);
    }
    material.SetKeyword("OVERLAY_LAYER_ON", false);
    material.SetTexture("_OverlayLayerTex", nullptr);
    material.SetKeyword("INTERFACE_ON", false);
    material.SetTexture("_InterfaceTex", nullptr);
}

void CustomColorCorrectionEffect::Grade(const std::shared_ptr<RenderTexture>& picture) {
    _vignettingTaken = CanTakeVignetting();
    Material& material = GetMaterial();
    material.SetColor("_VignettingColor", _vignettingTaken ? *Vignetting : Colors::Clear);
    FilterThroughLayer(picture, material);
}

} // namespace Tarvish
