// A field: the crop that grows on it, drawn as a sprite over the plot; the growth's timer gauge over its middle;
// a smoke while it is fertilised enough; a darker plot while it holds the water it needs; and the plant's name.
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

    bool FertilizedEnough() const { return _fertilizedEnough; }
    /// A change starts or stops the smoke.
    void SetFertilizedEnough(bool fertilized);
    const std::string& CropSpriteName() const { return _cropSpriteName; }
    Sprite* CropSprite() const { return _cropSprite.Get(); }
    const Logic::Timer::TimerPtr& GrowTimer() const { return _growTimer; }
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

private:
    void InitCropSprite(Point2 size);
    void CentreCropSprite();
    void UpdateSpriteTransformParams();
    void UpdateGrowTimer();
    void UpdateFertilizedEnough();
    void EmitFertilizerPaticle();
    void StopFertilizerParticle();

    Ref<Sprite> _cropSprite;
    std::string _cropSpriteName;
    Point2 _size;
    Logic::Timer::TimerPtr _growTimer;
    int _fertilizerParticleId = 0;
    bool _fertilizedEnough = false;
};

} // namespace Tarvish
