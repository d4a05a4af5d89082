/*
 * Takes a single cloud quad through an endless routine: wait for the player, place the cloud at
 * random around them, fade in, drift, fade out, rest. Each late update, Publish turns the quad's
 * transform, picture and tint into the colour correction effect's Cloud, or lets the quad draw
 * itself where there is no such effect. HoldOver ends the routine and pins the cloud to one place.
 */
#include "world/environment/CloudUpdater.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "render/screen/CustomColorCorrectionEffect.h"
#include "world/terrain/TerrainBase.h"

namespace Tarvish {
namespace {

/// Half the side of the square around the player in which a cloud shows up.
constexpr float Radius = 5000;
constexpr float SizeSpread = 0.2f;
constexpr const char* AlphaRatio = "_AlphaRatio";
constexpr const char* ShadowPicture = "_MainTex";
constexpr const char* ShadowColor = "_Color";

} // namespace

DEFINE_COMPONENT(CloudUpdater, _cloud, _appearPeriod, _runTime, _speed, _fadeSpeed);

void CloudUpdater::OnStart() {
    _cloud->GetNode()->SetActive(true);
    // Hidden at first, so that the cloud does not show before Drift has placed it.
    _cloud->OwnMaterial()->SetFloat(AlphaRatio, 1);
    // A level heading, drawn once and kept for all later clouds.
    _flowDir = AngleAxis(Random::Range(0.0f, 360.0f), Axis::Up) * Axis::Right;
    // Reappear scales from this stored size and not from the last cloud's, so the random spread
    // cannot build up.
    _initialScale = _cloud->GetNode()->LocalScale().x;
    StartRoutine(Drift());
}

void CloudUpdater::OnLateUpdate() {
    Publish();
}

void CloudUpdater::OnDisable() {
    // No late update runs while this is disabled, so the last cloud would otherwise stay in the
    // effect.
    if (CustomColorCorrectionEffect::HasInstance()) CustomColorCorrectionEffect::Instance()->Cloud.reset();
}

void CloudUpdater::Publish() {
    if (!CustomColorCorrectionEffect::HasInstance()) return _cloud->SetEnabled(true);
    _cloud->SetEnabled(false);
    const auto& material = _cloud->OwnMaterial();
    const Color color = material->GetColor(ShadowColor);
    // A tint alpha of 0.6 at a ratio of 0.25 gives 0.6 * 0.75 = 0.45. At a ratio of 1 nothing is
    // left, and the effect's cloud is cleared instead.
    const float strength = color.a * (1 - material->GetFloat(AlphaRatio));
    auto& cloud = CustomColorCorrectionEffect::Instance()->Cloud;
    if (strength <= 0 || !_cloud->GetNode()->IsActive()) return cloud.reset();
    cloud = {.QuadToWorld = _cloud->GetNode()->LocalToWorld(),
             .Picture = material->GetTexture(ShadowPicture),
             .Tint = color.WithAlpha(strength)};
}

Routine CloudUpdater::Drift() {
    for (;;) {
        co_await Until(&TerrainBase::IsPlayerInitialized);
        Reappear();
        co_await Fade(0);
        // Fade moves the cloud as well, so it drifts through both fades and _runTime covers only
        // the time between them.
        for (float elapsed = 0; elapsed < _runTime; elapsed += Time::Delta()) {
            Move();
            co_await NextFrame();
        }
        co_await Fade(1);
        co_await Seconds(_appearPeriod);
    }
}

void CloudUpdater::Reappear() {
    Node& cloud = *_cloud->GetNode();
    const Vector3 offset(Random::Range(-Radius, Radius), 0, Random::Range(-Radius, Radius));
    const float size = _initialScale * (1 + Random::Range(-SizeSpread, SizeSpread));
    cloud.SetPosition(TerrainBase::Instance()->PlayerPosition + offset);
    // Tipped by 90 degrees the quad lies flat, so its local x and y, which are scaled below, span
    // the ground.
    cloud.SetRotation(FromEuler({90, Random::Range(0, 360), 0}));
    cloud.SetLocalScale({size, size, 1});
}

Routine CloudUpdater::Fade(float target) {
    const auto material = _cloud->OwnMaterial();
    // The exact comparison can end the loop because MoveTowards stops on the target itself. At a
    // _fadeSpeed of 1 a full fade takes a second.
    while (material->GetFloat(AlphaRatio) != target) {
        Move();
        material->SetFloat(AlphaRatio, MoveTowards(material->GetFloat(AlphaRatio), target, _fadeSpeed * Time::Delta()));
        co_await NextFrame();
    }
}

void CloudUpdater::HoldOver(const Vector3& place) {
    // Must come first, or Drift would go on to move and fade the cloud that is pinned here.
    StopAllRoutines();
    Node& cloud = *_cloud->GetNode();
    cloud.SetActive(true);
    cloud.SetPosition(place);
    cloud.SetRotation(FromEuler({90, 0, 0}));
    cloud.SetLocalScale({_initialScale, _initialScale, 1});
    _cloud->OwnMaterial()->SetFloat(AlphaRatio, 0);
    Publish();
}

void CloudUpdater::Move() {
    _cloud->GetNode()->SetPosition(_cloud->GetNode()->Position() + _flowDir * _speed * Time::Delta());
}

} // namespace Tarvish
