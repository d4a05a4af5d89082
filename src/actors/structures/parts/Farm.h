// A field: the crop that grows on it, drawn as a sprite over the plot and standing taller at each stage of its
// growth; the growth's timer gauge over its middle; a smoke while it is fertilised enough; a darker plot while it
// holds the water it needs; and the plant's name.
#pragma once

#include "actors/structures/ArtifactComponent.h"
#include "logic/timers/Timer.h"

namespace Tarvish {

class Sprite;

class Farm : public ArtifactComponent {
public:
    static constexpr const char* FertilizerParticlePath = "Particle/FX_Smoke_Fertilizer_01.prefab";
    /// A watered plot is drawn this much darker.
    static constexpr Tarvish::Color WateredColor{0.6f, 0.6f, 0.6f, 1};
    /// The growth gauge hangs so far over the plot.
    static constexpr float GaugeHeight = 50;
    /// A growing crop is drawn at these shares of its full size, a stage each for an equal part of its growing
    /// time: a sprout, a young plant, then nearly grown. A ripe crop, or one whose growth is not told, is drawn whole.
    static constexpr float StageScales[] = {0.35f, 0.6f, 0.85f};

    /// The share of its full size at which a crop grown from `from` until `until` is drawn at `now`.
    static float GrowthScale(double from, double until, double now);

    bool FertilizedEnough() const { return _fertilizedEnough; }
    /// A change starts or stops the smoke.
    void SetFertilizedEnough(bool fertilized);
    const std::string& CropSpriteName() const { return _cropSpriteName; }
    Sprite* CropSprite() const { return _cropSprite.Get(); }
    const Logic::Timer::TimerPtr& GrowTimer() const { return _growTimer; }
    float CropScale() const { return _cropScale; }
    int FertilizerParticleId() const { return _fertilizerParticleId; }

    void PreInit(const std::string& blueprintId, Point2 worldTile, Shared::Etc::Rotation rotation,
                 Point2 size) override;
    void PostInit(const std::string& blueprintId, Point2 worldTile, Shared::Etc::Rotation rotation,
                  Point2 size) override;
    bool OnUpdateDisplay(const Messages::ArtifactDisplay& display) override;
    bool OnUpdateState(double eventTime) override;
    std::optional<std::string> GetName() const override;
    void OnRemoved() override;
    void ArtifactPlaced() override;
    Tarvish::Color GetColor() const override;
    void Update() override;

private:
    void InitCropSprite(Point2 size);
    void CentreCropSprite();
    void CropTransformUpdated();
    void UpdateCropScale();
    void UpdateSpriteTransformParams();
    void UpdateGrowTimer();
    void UpdateFertilizedEnough();
    void EmitFertilizerPaticle();
    void StopFertilizerParticle();

    Ref<Sprite> _cropSprite;
    std::string _cropSpriteName;
    Point2 _size;
    Logic::Timer::TimerPtr _growTimer;
    /// The span of server time the crop grows over; empty unless it is growing.
    std::optional<std::pair<double, double>> _growing;
    float _cropScale = 1;
    int _fertilizerParticleId = 0;
    bool _fertilizedEnough = false;
};

} // namespace Tarvish
