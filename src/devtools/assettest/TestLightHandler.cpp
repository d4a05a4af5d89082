/*
 * Plays a day over the test scene's lights. Each frame one angle is advanced and drives everything
 * else: as a fraction of a turn it picks rotations and colours, and through a sine it gives the
 * day-night factor that shapes the bloom. The results are written to the lights first and then
 * copied from them into the shader's global values. The point lights and the bloom's volume are
 * looked up once, at the start.
 */
#include "devtools/assettest/TestLightHandler.h"

#include "devtools/assettest/TestLight.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/render/shading/PropertyValues.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "render/screen/PostProcessVolume.h"

#include <cmath>

namespace Tarvish::AssetTest_PC {

DEFINE_COMPONENT(TestLightHandler, mainLight, subLight, mainLightGradient, subLightGradient, pointsLightGradient,
                 _rotationSpeed, _lightCurveX, _lightCurveY, _dayAngleOffset, _bloomModifier, _isAutoPlaying, _angle);

namespace {

constexpr float FullTurn = 360;
constexpr float SubLightPitch = 120;
constexpr float SubLightYaw = 100;
constexpr float MainLightYawBehind = 30;

} // namespace

SimpleBloom SimpleBloom::Lerp(const SimpleBloom& a, const SimpleBloom& b, float t) {
    return {Tarvish::Lerp(a.Intensity, b.Intensity, t), Tarvish::Lerp(a.Threshold, b.Threshold, t)};
}

SimpleBloom BloomData::At(float factor) const {
    const float start = StartModifyingTime, length = ModifyingTimeLength;
    // Divides by the length, which must be above 0; ApplyBloom checks that before it calls.
    if (factor < start || factor > start + 2 * length) return Default;
    float x = (factor - start) / length;
    // Folds the second half back, so the bloom rises to Modified and returns. With a start of 0.4
    // and a length of 0.2, a factor of 0.5 is halfway up, 0.6 is the peak and 0.7 is halfway down.
    if (x > 1) x = 2 - x;
    return SimpleBloom::Lerp(Default, Modified, x);
}

// Takes off whole turns, so 750 becomes 30. A negative angle comes back unchanged, which is why
// SetAngle raises it to 0 first.
float TestLightHandler::WrapAngle(float degrees) {
    if (degrees >= FullTurn) {
        do degrees -= FullTurn;
        while (degrees >= FullTurn);
    }
    return degrees;
}

void TestLightHandler::SetAngle(float degrees) {
    _angle = WrapAngle(std::max(degrees, 0.f));
}

void TestLightHandler::SetDayNightFactor(float factor) {
    _dayNightFactor = Clamp01(factor);
}

void TestLightHandler::OnStart() {
    // Inactive point lights are included and switched on here. The list is not built again, so a
    // point light added later is not driven by this handler.
    for (TestLight* light : Scene::FindAll<TestLight>(Inactive::Include)) {
        if (light->Kind != TestLight::LightKind::Point) continue;
        _pointLights.emplace_back(light);
        light->GetNode()->SetActive(true);
    }
    if (auto* volume = Scene::Find<PostProcessVolume>()) _ppProfile = volume;
}

void TestLightHandler::OnUpdate() {
    // The main light is used below without another check. Without it the whole update is left out,
    // and the shader's values stay as they were.
    if (!mainLight) return;
    if (_isAutoPlaying) _angle = WrapAngle(_angle + Time::Delta() * _rotationSpeed);
    // Brings the sine from -1 to 1 into 0 to 1: with the offset added, 90 degrees give 1, 270 give
    // 0, and 0 or 180 give a half.
    SetDayNightFactor((std::sin(glm::radians(_angle + _dayAngleOffset)) + 1) / 2);
    // Taken from the angle without the day offset, so an angle of 90 reads the gradients and
    // curves at 0.25 whatever the offset is.
    const float dayFraction = _angle / FullTurn;
    TurnLights(dayFraction);
    mainLight->LightColor = mainLightGradient.Evaluate(dayFraction);
    if (subLight) subLight->LightColor = subLightGradient.Evaluate(dayFraction);
    for (const Ref<TestLight>& light : _pointLights)
        if (light) light->LightColor = pointsLightGradient.Evaluate(dayFraction);
    ApplyBloom();
    // Comes after the turning and colouring, because it reads the lights' present directions and
    // colours.
    Publish();
}

void TestLightHandler::TurnLights(float dayFraction) {
    // The curves count only as a pair: if either has no keys, the main light follows the plain
    // angle.
    const bool curved = !_lightCurveX.Keys.empty() && !_lightCurveY.Keys.empty();
    // A curve's value is a share of a full turn, so 0.25 means 90 degrees. Without curves an angle
    // of 90 gives a pitch of 90 and a yaw of 60.
    const Vector3 main = curved ? Vector3(_lightCurveX.Evaluate(dayFraction) * FullTurn,
                                          _lightCurveY.Evaluate(dayFraction) * FullTurn, 0)
                                : Vector3(_angle, _angle - MainLightYawBehind, 0);
    mainLight->GetNode()->SetLocalRotation(FromEuler(main));
    if (subLight) subLight->GetNode()->SetLocalRotation(FromEuler({_angle + SubLightPitch, _angle + SubLightYaw, 0}));
}

void TestLightHandler::ApplyBloom() {
    if (!_ppProfile || !_ppProfile->Bloom.Enabled || _bloomModifier.ModifyingTimeLength <= 0) return;
    // The day-night factor rises and falls within each turn, so the bloom's range is crossed once
    // on the way up and once on the way down.
    const SimpleBloom bloom = _bloomModifier.At(_dayNightFactor);
    _ppProfile->Bloom.Intensity = bloom.Intensity;
    _ppProfile->Bloom.Threshold = bloom.Threshold;
}

void TestLightHandler::Publish() const {
    static const PropertyId MainDirection = "_AssetMainLightDir", MainColor = "_AssetMainLightColor",
                            SubDirection = "_AssetSubLightDir", SubColor = "_AssetSubLightColor";
    static const PropertyId PointPlaces[MaxPointLights] = {"_AssetPointLight0", "_AssetPointLight1",
                                                           "_AssetPointLight2", "_AssetPointLight3"};
    static const PropertyId PointColors[MaxPointLights] = {"_AssetPointColor0", "_AssetPointColor1",
                                                           "_AssetPointColor2", "_AssetPointColor3"};
    PropertyValues& globals = ShaderGlobals();
    // A light shines along its z axis; the shader wants the way toward it.
    const auto publishDirectional = [&](const TestLight* light, PropertyId direction, PropertyId color) {
        // A missing or inactive light is published as a zero direction and black, so that its last
        // values do not go on lighting the scene.
        const bool lit = light && light->GetNode()->IsActive();
        globals.SetVector(direction, lit ? -light->GetNode()->Forward() : Vector3());
        globals.SetColor(color, lit ? light->Radiance() : Colors::Black);
    };
    publishDirectional(mainLight.Get(), MainDirection, MainColor);
    publishDirectional(subLight.Get(), SubDirection, SubColor);
    int slot = 0;
    for (const Ref<TestLight>& light : _pointLights) {
        // Lights that are gone or inactive take up no slot, and those beyond MaxPointLights are
        // left out in the order of the list.
        if (!light || !light->GetNode()->IsActive() || slot == MaxPointLights) continue;
        // The fourth component carries the light's range.
        globals.SetVector(PointPlaces[slot], Vector4(light->GetNode()->Position(), light->Range));
        globals.SetColor(PointColors[slot], light->Radiance());
        ++slot;
    }
    // Clears the place and range of the slots left over, which may still hold a light from an
    // earlier frame.
    for (; slot < MaxPointLights; ++slot) globals.SetVector(PointPlaces[slot], Vector4());
}

} // namespace Tarvish::AssetTest_PC
