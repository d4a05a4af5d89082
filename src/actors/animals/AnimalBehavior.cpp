/*
 * Runs an animal's scene body frame by frame. Waking loads the framework's clips into the
 * animation player, and starting gathers the renderers other than the eyes into a proxy. Each
 * update then measures velocity, advances the path, turns and fades the body, and last hands the
 * frame's colours to that proxy. Server moves enter through the path object, whose event comes
 * back as a cross-fade to the movement's motion. Both ways of starting a clip end in one shared
 * step that records the current state and the last motion name. Bones, meshes and the player are
 * looked up on first use and cached.
 */
#include "actors/animals/AnimalBehavior.h"

#include "actors/animals/AnimalFrameworkResource.h"
#include "actors/animation/AnimationBlendingController.h"
#include "actors/character/RootMotionMovable.h"
#include "actors/model/BoneFlinchingController.h"
#include "actors/model/BoneMergeable.h"
#include "actors/movement/MotionOption.h"
#include "actors/movement/PathMovable.h"
#include "actors/naturals/NaturalSpriteObject.h"
#include "actors/naturals/TreeComponent.h"
#include "app/GameManager.h"
#include "core/scene/Collisions.h"
#include "core/scene/LayerHelper.h"
#include "core/scene/QUtility.h"
#include "core/text/Strings.h"
#include "data/pets/Animals.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "logic/combat/DamageableEntity.h"
#include "net/Connections.h"
#include "net/messages/players/Movement.h"
#include "render/materials/RendererProxy.h"
#include "render/particles/ParticleManager.h"
#include "render/shadows/ContactShadowManager.h"

namespace Tarvish {
namespace {

constexpr double ShakeInterval = 1;
// Opacity lost a second: from 1 it takes 1 / 0.2 = 5 s to reach 0 and 2.5 s to reach the half at
// which the eyes are hidden.
constexpr float FadePerSecond = 0.2f;
constexpr double FadeDelay = 0.1;
// Used when the node carries no AnimationBlendingController to ask.
constexpr float DefaultFadeTime = 0.3f;
/// Below this the body is taken to face its goal.
constexpr float TurnedEnough = 1;

// The marking and stun paths are written out again in AnimalBehaviorLooks.cpp, which emits them,
// so a renamed prefab has to be changed in both places.
constexpr const char* PreloadedParticles[] = {"Particle/FX_BloodBurst_Strike_01.prefab",
                                              "Particle/FX_Marking_01.prefab", "Particle/FX_Stunned_01.prefab"};

} // namespace

DEFINE_COMPONENT(AnimalBehavior, _framework, _bodyPartHead, _bodyPartBody, _bodyPartArm, _bodyPartArmR, _bodyPartLeg,
                 _bodyPartLegR, _bodyPartTail, _bodyPartBack, _bodyPartBip001, _processDepth, _closedEyes, _nightEyes,
                 _dieTexture, UIViewScale, _lootableRimMax, _lootableRimMin, _lootableRimIntensity,
                 SkipSelectedProcess);

// The proxy exists from construction on, because GetRendererProxy dereferences it and screens may
// ask for it before OnStart has run.
AnimalBehavior::AnimalBehavior() : _rendererProxy(std::make_unique<RendererProxy>()) {}
// Defined here, where the types held by unique_ptr are complete; the header only forward-declares
// RendererProxy and PathMovable.
AnimalBehavior::~AnimalBehavior() = default;

void AnimalBehavior::OnAwake() {
    CharacterBehavior::OnAwake();
    // Must come before LoadAnimationClips, which does nothing while the resource is null.
    _frameworkResource = AnimalFrameworkResource::Load(_framework);
    LoadAnimationClips();
    // The status starts as Invalid, so this first call is not taken for a repeat and really hides
    // both the closed and the night eyes.
    SetEyeStatus(EyeStatus::Normal, 1);
}

void AnimalBehavior::OnStart() {
    CharacterBehavior::OnStart();
    // Does nothing if a screen has already filled the proxy.
    PrepareRendererProxy();
    if (GameManager::IsPrologueMode && ContactShadowManager::HasInstance())
        ContactShadowManager::Instance()->Create(GetNode(), false, true);
    for (const char* particle : PreloadedParticles) ParticleManager::Cache(particle);
    _boneFlinchingController = GetNode()->Get<BoneFlinchingController>();
    if (AnimationPlayer* anim = Anim()) anim->PosesOnlyWhenVisible = true;
    CurrentVelocity = {};
    _animBlendingController = GetNode()->Get<AnimationBlendingController>();
}

void AnimalBehavior::OnDestroy() {
    Destroyed.Raise(this);
}

void AnimalBehavior::PrepareRendererProxy() {
    // A filled proxy is left alone, so the method may be called any number of times without adding
    // the body's renderers twice.
    if (!_rendererProxy->IsEmpty()) return;
    std::vector<Renderer*> body;
    // Inactive meshes are taken too, so that one shown later is already tinted with the rest.
    for (Renderer* renderer : GetNode()->GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        if (!IsEye(renderer)) body.push_back(renderer);
    }
    _rendererProxy->Add(body, true);
}

// The eyelids and night eyes keep materials of their own, which the blinks and the dark switch, and are shown only now
// and then.
bool AnimalBehavior::IsEye(const Renderer* renderer) const {
    // Closed eyes are listed as renderers and compared directly, while night eyes are listed as
    // nodes, so a renderer anywhere under one counts. An empty entry in either list matches
    // nothing.
    const Node* node = renderer->GetNode();
    return std::ranges::any_of(_closedEyes, [&](const Ref<Renderer>& eye) { return eye.Get() == renderer; }) ||
           std::ranges::any_of(_nightEyes, [&](const Ref<Node>& eye) { return eye && node->IsUnder(eye.Get()); });
}

// Answers from a cached main mesh, the first enabled skinned mesh that is not an eye. OnLateUpdate
// asks this each frame, so the search through the children is run only when the cached mesh no
// longer serves.
bool AnimalBehavior::WillBeRendered() const {
    // Sought again whenever it is gone or hidden: a costume brings its meshes after the body has woken, and changes
    // them.
    if (!_mainRenderer || !_mainRenderer->IsActiveAndEnabled()) {
        _mainRenderer = nullptr;
        for (SkinnedMeshRenderer* renderer : GetNode()->GetAllInChildren<SkinnedMeshRenderer>()) {
            if (!renderer->IsEnabled() || IsEye(renderer)) continue;
            _mainRenderer = renderer;
            break;
        }
    }
    return !_mainRenderer || _mainRenderer->IsVisible();
}

void AnimalBehavior::OnUpdate() {
    const double now = Time::Now();
    if (now - _prevShakeTime > ShakeInterval) {
        ShakeNearbyTrees();
        _prevShakeTime = now;
    }
    // Taken before the path advances, so a shift made later in this frame shows in the velocity of
    // the next one.
    MeasureVelocity();
    GetPathMovable().Process();
    Turn();
    CheckCurrentTile(false);
    Fade();
    // Fade may just have destroyed the node, and the steps below still read it.
    if (!GetNode()) return;
    ProcessSelectedPulse();
    ProcessRimLight();
    ProcessMarkingParticle();
    ProcessAffectNearObject();
    ProcessEyes();
    // The proxy is fed last, so that the fade, pulse and rim light worked out above reach the
    // materials in the same frame.
    _rendererProxy->SetColor(_color);
    _rendererProxy->SetSubColor(_tensionColor);
    _rendererProxy->SetRimLight(_rimLight);
}

void AnimalBehavior::OnLateUpdate() {
    // A body out of view skips both root motion and bone merging for the frame.
    if (!WillBeRendered()) return;
    GetRootMotionMovable().LateUpdateRootMotion();
    // The field is tested rather than calling GetBoneMergeable, which would create the object for
    // a body that never merged anything.
    if (_boneMergeable) _boneMergeable->UpdateBoneMergeSet();
}

// Looks for colliders of the prop layer within the body's X radius and climbs from each to its
// natural object; whatever has no such parent, or one that is not a tree, is passed over.
void AnimalBehavior::ShakeNearbyTrees() {
    bool first = true;
    for (Collider* collider :
         Collisions::OverlapSphere(CurrentPosition(), XRadius(), LayerMask::Of(LayerHelper::PropLayer()))) {
        const auto* natural = collider ? collider->GetNode()->GetInParents<NaturalSpriteObject>() : nullptr;
        auto* tree = natural ? dynamic_cast<TreeComponent*>(natural->GetNaturalComponent()) : nullptr;
        if (tree) tree->BeginShake(first);
        first = false;
    }
}

void AnimalBehavior::MeasureVelocity() {
    const double now = Time::Now();
    if (_prevMoveTime < 0) _prevMoveTime = now;
    const double dt = now - _prevMoveTime;
    _prevMoveTime = now;
    // With no time passed there is nothing to divide by: the last velocity stands, and the
    // position is kept so that the shift counts in the next frame. A shift of 3 units in 0.02 s
    // gives 150 units a second.
    if (dt > 0) {
        CurrentVelocity = (CurrentPosition() - _prevPosition) / static_cast<float>(dt);
        _prevPosition = CurrentPosition();
    }
    IsMoving = glm::dot(CurrentVelocity, CurrentVelocity) > 0;
}

// Moves the shown yaw toward the goal set by TurnToYaw by at most one frame's share of the speed.
// At 300 degrees a second a frame of 1/60 s allows 5 degrees, so a quarter turn from 0 to 90 takes
// 18 frames. A goal less than one degree away is left as it is.
void AnimalBehavior::Turn() {
    const float left = DeltaAngle(_curYaw, _destYaw);
    if (std::abs(left) < TurnedEnough) return;
    const float step = _rotateSpeed * Time::Delta();
    // The last step lands on the goal itself, since a full step would overshoot and make the body
    // swing back and forth around it.
    _curYaw = std::abs(left) <= step ? _destYaw : _curYaw + std::copysign(step, left);
    // The whole rotation is rebuilt from the yaw, so any pitch or roll set elsewhere is lost while
    // the body turns.
    GetNode()->SetRotation(AngleAxis(_curYaw, Axis::Up));
}

// Does nothing until the time set by Disappear has come; a negative time means that no fade is
// wanted. The node is destroyed in the frame that brings the opacity to 0, and the opacity test at
// the top keeps a later call from doing it again.
void AnimalBehavior::Fade() {
    if (_fadeBeginTime < 0 || Time::Now() < _fadeBeginTime || _color.a <= 0) return;
    _color.a = std::max(0.0f, _color.a - FadePerSecond * Time::Delta());
    // The eyes, which do not thin out with the body, go once it is half gone.
    if (_color.a < HalfFaded) {
        for (const Ref<Renderer>& eye : _closedEyes) {
            if (eye) eye->GetNode()->SetActive(false);
        }
        for (const Ref<Node>& eye : _nightEyes) {
            if (eye) eye->SetActive(false);
        }
    }
    if (_color.a <= 0) GetNode()->Destroy();
}

// Only sets the time. Calling it again during a fade pauses the fade for another 0.1 s but does
// not restore the opacity already lost.
void AnimalBehavior::Disappear() {
    _fadeBeginTime = Time::Now() + FadeDelay;
}

void AnimalBehavior::Appear() {
    _fadeBeginTime = -1;
    _color.a = 1;
}

float AnimalBehavior::Opacity() const {
    return _color.a;
}

// Identity and place

std::string AnimalBehavior::GetName() const {
    // A name given by SetName wins over the one from the animal table.
    return _animalName.empty() ? Yaml::AnimalYaml::GetName(EntityTypeId) : _animalName;
}

std::vector<float> AnimalBehavior::GetLifeGaugeRatio() const {
    const Yaml::Animal* animal = Yaml::AnimalYaml::Get(EntityTypeId);
    return animal ? animal->LifeGaugeRatio : std::vector<float>();
}

Vector3 AnimalBehavior::CurrentPosition() const {
    return GetNode()->Position();
}

void AnimalBehavior::SetCurrentPosition(Vector3 position) {
    GetNode()->SetPosition(position);
}

// Without snap only the goal changes and Turn walks there over the next frames. With snap both
// yaws are set, so Turn finds nothing left to do.
void AnimalBehavior::TurnToYaw(float yaw, bool snap) {
    _destYaw = yaw;
    if (!snap) return;
    _curYaw = yaw;
    GetNode()->SetRotation(AngleAxis(yaw, Axis::Up));
}

float AnimalBehavior::ProcessWaterDepth(Vector3 position) {
    // In these two cases the base class is not asked at all and the depth counts as 0.
    if (GameManager::IsPrologueMode || !_processDepth) return 0;
    return CharacterBehavior::ProcessWaterDepth(position);
}

// Model

AnimationPlayer* AnimalBehavior::Anim() const {
    // The cached reference is sought again if it is empty, for instance when the first call came
    // before the model was there. Inactive children count, so a hidden model still yields its
    // player.
    if (!_anim) _anim = GetNode()->GetInChildren<AnimationPlayer>(Inactive::Include);
    return _anim.Get();
}

Node* AnimalBehavior::MeshObject() const {
    if (!_meshObject) {
        if (AnimationPlayer* anim = Anim()) _meshObject = anim->GetNode();
    }
    return _meshObject.Get();
}

// Remembers a bone once it is found. A name that matches nothing is searched for again on each
// call, and an empty name is never searched, which is how a model can declare that it lacks a
// part.
Node* AnimalBehavior::FindBone(const std::string& name, Ref<Node>& cache) const {
    if (!cache && !name.empty()) cache = FindTransformByName(name);
    return cache.Get();
}

Node* AnimalBehavior::Bip001Transform() const {
    return FindBone(_bodyPartBip001, _bip001Transform);
}

BoneMergeable& AnimalBehavior::GetBoneMergeable() {
    // Built once from the mesh object and root bone found at this moment; later calls return the
    // same object even if the model has changed.
    if (!_boneMergeable) _boneMergeable = std::make_unique<BoneMergeable>(GetNode(), MeshObject(), Bip001Transform());
    return *_boneMergeable;
}

// Resolves a part to a bone and, unless the caller allows null, falls back to the body's own node,
// so that by default the result can be used without a test.
Node* AnimalBehavior::GetBodyPartTransform(BodyPart part, bool allowNull, Vector3 nearPos) const {
    using enum Shared::Battle::BodyPart;
    const auto nearer = [&](const std::string& leftName, Ref<Node>& left, const std::string& rightName,
                            Ref<Node>& right) {
        // A zero vector stands for no position given, and then the side is drawn at random.
        if (nearPos == Vector3()) return Random::Value() > 0.5f ? FindBone(leftName, left) : FindBone(rightName, right);
        Node* l = FindBone(leftName, left);
        Node* r = FindBone(rightName, right);
        // With only one side present that one is taken; with neither the result is null and the
        // fallback at the end decides.
        if (!l || !r) return r ? r : l;
        // With the left bone 30 away and the right one 50, the left is chosen; a tie goes to the
        // right.
        return glm::distance(l->Position(), nearPos) < glm::distance(r->Position(), nearPos) ? l : r;
    };
    Node* bone = nullptr;
    switch (part) {
    // Draws one part from Head to Back, both included, which relies on the named parts lying
    // between these two in the enum. The caller's allowNull and position are dropped, so the side
    // of an arm or leg is random as well.
    case Auto: return GetBodyPartTransform(static_cast<BodyPart>(Random::Range(int(Head), int(Back) + 1)), false, {});
    case Head: bone = FindBone(_bodyPartHead, _headTransform); break;
    case Body: bone = FindBone(_bodyPartBody, _bodyTransform); break;
    case Tail: bone = FindBone(_bodyPartTail, _tailTransform); break;
    case Back: bone = FindBone(_bodyPartBack, _backTransform); break;
    case Arm: bone = nearer(_bodyPartArm, _armTransform, _bodyPartArmR, _armRTransform); break;
    case Leg: bone = nearer(_bodyPartLeg, _legTransform, _bodyPartLegR, _legRTransform); break;
    default: break;
    }
    return bone || allowNull ? bone : GetNode();
}

// Meshes merged onto the body join the proxy, so they fade and take tints along with it;
// OnDetached takes them out again.
void AnimalBehavior::OnAttached(std::span<SkinnedMeshRenderer* const> renderers) {
    std::vector<Renderer*> added(renderers.begin(), renderers.end());
    _rendererProxy->Add(added, true);
}

void AnimalBehavior::OnDetached(std::span<SkinnedMeshRenderer* const> renderers) {
    std::vector<Renderer*> removed(renderers.begin(), renderers.end());
    _rendererProxy->Remove(removed);
}

void AnimalBehavior::SetOld(bool isOld) {
    _isOld = isOld;
    _rendererProxy->SetDamaged(isOld ? 1.0f : 0.0f);
}

// Motions

void AnimalBehavior::LoadAnimationClips() {
    AnimationPlayer* anim = Anim();
    if (!_frameworkResource || !anim) return;
    for (auto& clip : _frameworkResource->AllClips()) anim->AddClip(clip);
}

void AnimalBehavior::ClearAnimationClips() {
    AnimationPlayer* anim = Anim();
    if (!_frameworkResource || !anim) return;
    for (const auto& clip : _frameworkResource->AllClips()) {
        // Asked first, because the player need not hold each clip that the resource lists.
        if (anim->GetClip(clip->Name)) anim->RemoveClip(clip->Name);
    }
}

bool AnimalBehavior::IsAnimPlaying() const {
    const AnimationPlayer* anim = Anim();
    return anim && anim->IsPlaying();
}

float AnimalBehavior::Play(const std::string& motionName, bool loop, float beginTime, float playbackRate) {
    return PlayMotion(false, motionName, 0, loop ? WrapMode::Loop : WrapMode::Default, beginTime, playbackRate);
}

float AnimalBehavior::CrossFade(const std::string& motionName, float fadeTime, bool loop, float beginTime,
                                float playbackRate) {
    // A negative time asks for the blend table's value. It has to be read before PlayMotion, which
    // overwrites the last motion name that the table is asked with.
    if (fadeTime < 0) fadeTime = GetFadeTime(motionName);
    return PlayMotion(true, motionName, fadeTime, loop ? WrapMode::Loop : WrapMode::Default, beginTime, playbackRate);
}

// Starts the clip, makes its state the current one and returns its length in seconds, or 0 without
// a player or a clip of that name.
float AnimalBehavior::PlayMotion(bool crossFade, const std::string& motionName, float fadeTime, WrapMode wrap,
                                 float beginTime, float playbackRate) {
    AnimationPlayer* anim = Anim();
    if (!anim) return 0;
    // A loop already running under this name is not restarted, so repeated requests do not make it
    // jump back. The new begin time and playback rate are ignored in that case.
    if (wrap == WrapMode::Loop && motionName == _lastMotionName && _curAnimState && anim->IsPlaying())
        return _curAnimState->Length();

    if (crossFade)
        anim->CrossFade(motionName, fadeTime);
    else
        anim->Play(motionName);
    _lastMotionName = motionName;
    // ProcessEyes keeps the eyes shut for as long as this is set.
    _isSleepMotion = Strings::ContainsIgnoreCase(motionName, "sleep");
    anim->Wrap = wrap;
    AnimationState* state = anim->GetClip(motionName) ? anim->State(motionName) : nullptr;
    // Also done for a missing clip: the state becomes null, and so the next request for the same
    // loop is not mistaken for one already running.
    SetCurAnimState(state);
    if (!state) return 0;

    state->Enabled = true;
    state->Wrap = wrap;
    // A one-shot clip is held to its end, a loop is not: with a length of 2 s, a begin time of 5
    // puts a one-shot at 2 and a loop at 5.
    state->Time = wrap == WrapMode::Loop ? beginTime : std::min(beginTime, state->Length());
    state->Speed = playbackRate;
    return state->Length();
}

void AnimalBehavior::SetCurAnimState(AnimationState* state) {
    _curAnimState = state;
    SetCurrentAnimClipName(state ? state->Name : std::string());
}

WrapMode AnimalBehavior::GetWrapMode(const std::string& motionName) {
    AnimationPlayer* anim = Anim();
    const auto clip = anim ? anim->GetClip(motionName) : nullptr;
    return clip ? clip->Wrap : WrapMode::Default;
}

void AnimalBehavior::SetActivateRootMotion(bool active) {
    GetRootMotionMovable().SetActivateRootMotion(active);
}

AnimationClipInfo AnimalBehavior::GetCurrentAnimationClipInfo() {
    // Without a state the last known info is returned; a state that has been disabled gives an
    // empty one but leaves the remembered info alone.
    if (!_curAnimState) return _curInfo;
    if (!_curAnimState->Enabled) return {};
    return _curInfo = {CurrentAnimKeyName(), _curAnimState};
}

float AnimalBehavior::GetFadeTime(const std::string& motionName) const {
    return _animBlendingController ? _animBlendingController->GetFadeTime(motionName, _lastMotionName)
                                   : DefaultFadeTime;
}

void AnimalBehavior::PlayToLast(const std::string& motionName) {
    Play(motionName, false, 0, 1);
    AnimationPlayer* anim = Anim();
    // The name is empty when Play found no clip, so it is checked against the player's clips
    // before the state is moved.
    AnimationState* state = anim ? anim->State(CurrentAnimClipName()) : nullptr;
    if (!state || !anim->GetClip(CurrentAnimClipName())) return;
    state->SetNormalizedTime(1);
    // Applies the pose at once, so the last frame shows without waiting for the player's next
    // update.
    anim->Sample();
}

void AnimalBehavior::PlayAndFitLocation(const std::string& motionName, bool loop, float beginTime, float playbackRate) {
    // Restarting the same loop would shift the body for nothing.
    if (loop && _curAnimState && _curAnimState->Name == motionName) return;
    Node* root = Bip001Transform();
    const Vector3 before = root ? root->Position() : Vector3();
    Play(motionName, loop, beginTime, playbackRate);
    // The new clip's pose must be on the bones before the root's position is read again, or the
    // difference would come out as zero.
    if (AnimationPlayer* anim = Anim()) anim->Sample();
    if (!root) return;
    Vector3 shift = before - root->Position();
    // Height is left out, so the clip may still raise or lower the root. A root that went from x 3
    // to x 1 moves the body by +2 along x.
    shift.y = 0;
    SetCurrentPosition(CurrentPosition() + shift);
}

void AnimalBehavior::PlayAnimationMovement(const std::string& motionName, std::uint8_t motionOption, float playbackRate,
                                           double sequenceBeginTick) {
    if (!Anim() || motionName.empty()) return;
    // Time since the movement began, in clip seconds: begun at 10 with the clock at 12.5 and a
    // rate of 2, the clip starts at 5. A movement that lies in the future starts at 0.
    const auto beginTime = static_cast<float>(std::max(0.0, GetMoveServerTime() - sequenceBeginTick) * playbackRate);
    CrossFade(motionName, GetFadeTime(motionName), motionOption & MotionOption::LOOPING, beginTime, playbackRate);
    // Set again after CrossFade, because a loop that was already running keeps its old speed
    // there, and because reversing is not something PlayMotion knows about.
    if (_curAnimState) _curAnimState->Speed = motionOption & MotionOption::REVERSE ? -1 : playbackRate;
    RootMotionMovable& rootMotion = GetRootMotionMovable();
    rootMotion.SetInPlaceMotionMode(motionOption & MotionOption::IN_PLACE_MOTION);
    rootMotion.SetLocalRootMotionYawMode(motionOption & MotionOption::USE_LOCAL_ROOT_YAW);
}

void AnimalBehavior::ResetRootMotionOffset() {
    GetRootMotionMovable().ResetRootMotionOffset();
}

// Paths

PathMovable& AnimalBehavior::GetPathMovable() {
    // Created on first need, with a handler that turns each processed movement into a turning
    // speed and a motion. The object belongs to this body, so the captured pointer stays valid for
    // as long as it can raise the event.
    if (!_pathMovable) {
        _pathMovable = std::make_unique<PathMovable>(*this);
        _pathMovable->MovementProcessed.Add(this, [this](const Messages::Movement& movement) {
            SetRotateSpeed(movement.RotSpeed);
            const double begin = movement.Path.empty() ? 0 : movement.Path.front().Time;
            PlayAnimationMovement(movement.MotionName, movement.MotionOption, movement.PlaybackRate, begin);
        });
    }
    return *_pathMovable;
}

void AnimalBehavior::HandleMoveMsg(const Messages::Move& move) {
    GetPathMovable().HandleMoveMsg(move);
}

bool AnimalBehavior::HasMovingPath() const {
    // Asks without creating the path object; a body that has none is not moving along a path.
    return _pathMovable && _pathMovable->HasMovingPath();
}

// Life

void AnimalBehavior::OnTakeDamage(const Messages::Damage& damage, const Attacker& attacker) {
    CharacterBehavior::OnTakeDamage(damage, attacker);
    TakeBoneFlinching(BodyPart::Body);
    BlinkSoon();
}

// A body that plays no clip, such as a carcass held at its last frame, lies still when struck.
void AnimalBehavior::TakeBoneFlinching(BodyPart part) {
    if (_boneFlinchingController && IsAnimPlaying())
        _boneFlinchingController->TakeBoneFlinching(GetBodyPartTransform(part));
}

void AnimalBehavior::OnDie(bool fromInit) {
    CharacterBehavior::OnDie(fromInit);
    // A dead body moves to the prop layer, and OnRevive brings it back to the default one.
    LayerHelper::SetLayer(GetNode(), LayerHelper::PropLayer());
    const Node* killer = LastAttacker() ? LastAttacker()->SceneObject() : nullptr;
    if (auto* character = killer ? killer->Get<CharacterBehavior>() : nullptr) character->OnKilledAnimal(this);
    // A body that was already dead when it appeared gets the dissolved look in one step, while one
    // dying now takes a second.
    if (_dieTexture) StartDissolve(fromInit ? 0.0f : 1.0f, 0, 1);
}

void AnimalBehavior::OnRevive() {
    CharacterBehavior::OnRevive();
    LayerHelper::SetLayer(GetNode(), LayerHelper::DefaultLayer());
    if (_dieTexture) StartDissolve(1, 1, 0);
}

void AnimalBehavior::SetAsDead() {
    // The alive flag is cleared even when there is no framework or no such clip; only the pose is
    // then left out.
    SetAlive(false, true);
    if (!_frameworkResource) return;
    if (const std::string dead = _frameworkResource->FirstClipOf("dead"); !dead.empty()) PlayToLast(dead);
}

void AnimalBehavior::Select(bool selected, Color outlineColor, float outlineWidth) {
    // On the change from selected to unselected the pulse's brightness is dropped at once, but the
    // alpha is kept, since it carries the fade.
    if (std::exchange(_selected, selected) != selected && !selected) _color = Colors::White.WithAlpha(_color.a);
    CharacterBehavior::Select(selected, outlineColor, outlineWidth);
}

} // namespace Tarvish
