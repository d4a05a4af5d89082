// The day and night of the asset test scene: turns its main and second light through the day, colours them and the
// point lights from gradients over the day, and raises the bloom while the day's brightness passes just above a half.
#pragma once

#include "engine/math/ColorRamp.h"
#include "engine/math/Curve.h"
#include "engine/reflect/Fields.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tarvish {

class PostProcessVolume;

namespace AssetTest_PC {

class TestLight;

struct SimpleBloom {
    float Intensity = 0;
    float Threshold = 0;
    FIELDS(Intensity, Threshold)

    static SimpleBloom Lerp(const SimpleBloom& a, const SimpleBloom& b, float t);
    bool operator==(const SimpleBloom&) const = default;
};

/// Times on the day-night factor's scale of 0 to 1.
struct BloomData {
    SimpleBloom Default{2, 1.3f};
    SimpleBloom Modified{3, 1.8f};
    float StartModifyingTime = 0.5f;
    float ModifyingTimeLength = 0.05f;
    FIELDS(Default, Modified, StartModifyingTime, ModifyingTimeLength)

    /// The bloom at a day-night factor: a triangle from Default up to Modified and back over twice the length.
    SimpleBloom At(float dayNightFactor) const;
};

class TestLightHandler : public Component {
    COMPONENT(TestLightHandler, Component)
public:
    /// The shader takes this many point lights; any more are left dark.
    static constexpr int MaxPointLights = 4;

    float Angle() const { return _angle; }
    /// Degrees, kept from 0 to below 360.
    void SetAngle(float degrees);
    float DayNightFactor() const { return _dayNightFactor; }
    void SetDayNightFactor(float factor);
    bool IsAutoPlaying() const { return _isAutoPlaying; }
    void SetAutoPlaying(bool playing) { _isAutoPlaying = playing; }

    /// Within 0 to below 360, taking off 360 at least once from an angle of 360 or more.
    static float WrapAngle(float degrees);

private:
    void OnStart() override;
    void OnUpdate() override;
    void TurnLights(float dayFraction);
    void ApplyBloom();
    /// Hands the lights to the scene's shader.
    void Publish() const;

    Ref<TestLight> mainLight;
    Ref<TestLight> subLight;
    ColorRamp mainLightGradient;
    ColorRamp subLightGradient;
    ColorRamp pointsLightGradient;
    float _rotationSpeed = 5;
    /// Optional: without keys the main light follows the angle itself.
    Curve _lightCurveX;
    Curve _lightCurveY;
    float _dayAngleOffset = 0;
    BloomData _bloomModifier;
    std::vector<Ref<TestLight>> _pointLights;
    Ref<PostProcessVolume> _ppProfile;
    bool _isAutoPlaying = true;
    float _angle = 0;
    float _dayNightFactor = 0;
};

} // namespace AssetTest_PC
} // namespace Tarvish
