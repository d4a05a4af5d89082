/*
 * Plays a tree's felling. OnLoot disables the collider, starts the crash effects, sets a stump
 * behind the tree and starts a routine that tilts and fades the sprite, lands it once, fades the
 * stump and finally releases the sprite. All angles come from TiltAt, a function of elapsed time
 * alone. OnDisable removes the stump if the node goes inactive.
 */
#include "actors/naturals/TreeComponent.h"

#include "audio/SoundManager.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "render/camera/MainCamera.h"
#include "render/particles/ParticleManager.h"
#include "world/sprites/Sprite.h"
#include "world/sprites/SpriteManager.h"

namespace Tarvish {
namespace {

/// It falls a little past its resting angle, bounces a little short of it, and settles.
constexpr float FallenAngle = 45, Bouncing1Angle = 0.5f, Bouncing2Angle = -0.2f;
constexpr float Bouncing1Time = 4, Bouncing2Time = 4.2f, Bouncing3Time = 4.3f;
constexpr float CurveFactor = 6;
constexpr float FadingOutTime = 6, StumpFadingTime = 2;

constexpr const char* TreeFellingSound = "Prop_tree_felling_01";
constexpr const char* TreeBouncingSound = "Prop_tree_fallground_01";

constexpr float ParticleEmitHeight = 300;
// The point at ParticleEmitHeight on a trunk tilted by 45 degrees: 300 * cos 45 is 212.13 up, and
// 150 along x with -150 along z is again 212.13 across.
constexpr Vector3 FallenCrownOffset{150, 212.13203f, -150};

void EmitInFront(const char* path, Vector3 position, Quaternion rotation = {}) {
    ParticleManager::DoEmit({.Path = path, .Position = position, .Rotation = rotation, .ComeForwardToCamera = true});
}

} // namespace

DEFINE_COMPONENT(TreeComponent);

float TreeComponent::TiltAt(float seconds) {
    // The sixth power makes a slow start and a fast end: after 2 of the 4 seconds the tilt is 45.5
    // / 64, about 0.7 degrees. It then goes from 45.5 back to 44.8 at 4.2 seconds, and to 45 at
    // 4.3.
    if (seconds < Bouncing1Time) return (FallenAngle + Bouncing1Angle) * std::pow(seconds / Bouncing1Time, CurveFactor);
    if (seconds < Bouncing2Time)
        return FallenAngle + Lerp(Bouncing1Angle, Bouncing2Angle, InverseLerp(Bouncing1Time, Bouncing2Time, seconds));
    return FallenAngle + Lerp(Bouncing2Angle, 0.0f, InverseLerp(Bouncing2Time, Bouncing3Time, seconds));
}

void TreeComponent::OnAwake() {
    SoundManager::PrepareEvent(TreeFellingSound);
    SoundManager::PrepareEvent(TreeBouncingSound);
}

void TreeComponent::OnDisable() {
    // Its chunk may be recycled in the middle of the fall.
    if (_stumpSprite) _stumpSprite->GetNode()->Destroy();
}

void TreeComponent::OnLoot() {
    if (!GetNode()->IsActive()) return;
    // It is no longer there to be picked.
    if (auto* collider = GetNode()->Get<Collider>()) collider->SetEnabled(false);
    EmitInFront("Particle/Tree_Crash_01.prefab", Position() + Axis::Up * ParticleEmitHeight);
    SoundManager::PlayEvent(TreeFellingSound, SoundPosition::Fix(Position()));
    AddStump();
    StartRoutine(Fall());
}

void TreeComponent::BeginShake(bool emitParticle) {
    if (emitParticle) EmitInFront("Particle/LeafParticle.prefab", Position() + Axis::Up * SpriteHeight);
}

void TreeComponent::AddStump() {
    // A second stump would replace the reference to the first, which OnDisable could then no
    // longer destroy.
    if (GetSprite().StumpName().empty() || _stumpSprite) return;
    const auto manager = SpriteManager::Instance();
    _stumpSprite = manager->CreateSprite(SpriteObjectType::Shrub, GetSprite().StumpName());
    _stumpSprite->GetNode()->Name = "Stump";
    // Just behind the tree.
    _stumpSprite->SetTransformParams({.Position = {Position().x, Position().z + 0.1f}, .BrightnessRatio = 1});
    _stumpSprite->UpdateTransform();
    manager->SpriteCollectionLoaded.Add(_stumpSprite.Get(), &Sprite::CheckLoaded);
}

Routine TreeComponent::Fall() {
    bool hasLanded = false;
    for (const double start = Time::Real();; co_await NextFrame()) {
        // Tilt and alpha are worked out from the time since the start, not added up per frame, so
        // a slow frame skips ahead without lengthening the fall.
        const auto seconds = float(Time::Real() - start);
        // True on the first frame at or past the landing, even if no frame falls exactly on it;
        // the exchange keeps it from happening twice.
        if (seconds >= Bouncing1Time && !std::exchange(hasLanded, true)) HitGround();
        // A third of the alpha is left on landing, at 4 of 6 seconds.
        GetSprite().SetAlpha(Clamp01(1 - seconds / FadingOutTime));
        GetNode()->SetLocalRotation(FromEuler({0, Sprite::FacingYaw, -TiltAt(seconds)}));
        if (seconds >= FadingOutTime) break;
    }
    // The stump starts to fade only when the tree has vanished. The sprite is released last, since
    // NaturalSpriteObject leaves that to this routine.
    co_await RemoveStump();
    GetSprite().Release();
}

void TreeComponent::HitGround() {
    SoundManager::PlayEvent(TreeBouncingSound, SoundPosition::Fix(Position()));
    const Vector3 away = MainCamera::Instance()->GetNode()->Forward() * ParticleManager::TowardCameraDistance;
    EmitInFront("Particle/FX_Prop_Tree_Fallground_01.prefab", Position() + FallenCrownOffset + away,
                FromEuler({270, 180, 0}));
}

Routine TreeComponent::RemoveStump() {
    // The stump is checked again after each frame's wait. The last pass takes `remaining` below
    // zero, which the clamp turns into an alpha of exactly 0.
    for (float remaining = StumpFadingTime; _stumpSprite && remaining >= 0; co_await NextFrame()) {
        remaining -= Time::Delta();
        _stumpSprite->SetAlpha(Clamp01(remaining / StumpFadingTime));
    }
}

} // namespace Tarvish
