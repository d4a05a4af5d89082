// How a player's character plays its clips: one is asked for, starts in the late update, and is current after its fade.
#include "actors/animation/PlayerAnimationClipManager.h"
#include "actors/character/RootMotionMovable.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerBehaviorParts.h"
#include "actors/player/RidingStabilizer.h"
#include "actors/projectiles/PlayerProjectiles.h"
#include "actors/projectiles/ProjectileController.h"
#include "actors/vehicles/Driver.h"
#include "core/enums/Enums.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Time.h"
#include "net/messages/players/Movement.h"

namespace Tarvish {

// Points into the parts' own storage, so what it shows changes when the next clip becomes current;
// copy it to keep it. Null before the first clip.
const PlayerAnimationClipInfo* PlayerBehavior::CurrentPlayerClipInfo() const {
    return _parts->Clip ? &*_parts->Clip : nullptr;
}

// During a fade this is the clip being faded to, and otherwise the current one.
const PlayerAnimationClipInfo* PlayerBehavior::LastPlayerClipInfo() const {
    return _parts->NextClip ? &*_parts->NextClip : CurrentPlayerClipInfo();
}
namespace {

constexpr float DefaultTransitionTime = PlayerAnimationClipManager::DefaultTransitionTime;
constexpr float DeadBodyDraught = 30;
constexpr float BobHeight = 5;
// At 2 radians a second, one full rise and fall takes about 3.14 seconds.
constexpr double BobRadiansPerSecond = 2;

const PlayerAnimationClipInfo* FindClip(std::string_view name) {
    return PlayerAnimationClipManager::Instance()->GetPlayerAnimationClipInfo(name);
}

// A fade-in time of 0 demands a hard cut, whatever the old clip says. Otherwise the longer time
// wins, and negative times count as not set: 0.3 out and 0.1 in give 0.3, while -1 and -1 give the
// default.
float FadeTime(const PlayerAnimationClipInfo* from, const PlayerAnimationClipInfo& to) {
    if (to.FadeInTime == 0) return 0;
    const float longer = std::max(from ? from->FadeOutTime : -1, to.FadeInTime);
    return longer < 0 ? DefaultTransitionTime : longer;
}

} // namespace

void PlayerBehavior::ChangeWeaponType(WeaponFramework framework) {
    // The motion condition is reported only when the framework really differs, so repeated weapon
    // data does not disturb the clip that is playing.
    if (std::exchange(_currentWeaponFramework, framework) != framework) OnMotionConditionChanged();
}

void PlayerBehavior::SetWeaponData(const Messages::WeaponDisplayInfo& weapon) {
    PlayerProjectiles::Of(*this).SetWeaponData(weapon);
    const std::string name = weapon.WeaponFramework.value_or("");
    // A missing name and an empty one both mean NONE, and neither reaches ToEnum.
    ChangeWeaponType(name.empty() ? WeaponFramework::NONE : ToEnum(name, WeaponFramework::ONEHAND));
}

// Only files a request; LateMotionUpdate starts the animation. A second request before then
// replaces the first. When the figure has no such clip it returns false and changes nothing.
bool PlayerBehavior::TryPlayClip(const PlayerAnimationClipInfo& clip, float playbackRate) {
    const std::string name = MotionPrefix() + clip.Clip;
    if (!_anim || !_anim->GetClip(name)) return false;

    // A figure that will not be rendered needs no fade, so its clip becomes current at once.
    const float fade = WillBeRendered() ? FadeTime(CurrentPlayerClipInfo(), clip) : 0;
    // A playback rate that is infinite or not a number is replaced by 1 before it can reach the
    // animation state.
    _playClipArgument = {name, clip.IsLoop, clip.HasAnimTag(PlayerAnimationClipTag::SpineStabilize),
                         std::isfinite(playbackRate) ? playbackRate : 1, fade};
    SetCurrentAnimClipName(name);
    _parts->NextClip = clip;
    _motionFadeTimer = fade;
    // Must precede the finish below, which refreshes the hand from the state that this call
    // advances.
    _parts->Equipment.AnimMotionChanged();
    // CheckMotionState ignores a timer of 0, so a clip without a fade has to be finished here or
    // it would stay the next clip.
    if (fade == 0) OnMotionChangeFinished();
    return true;
}

void PlayerBehavior::MovementProcessed(const Messages::Movement& movement) {
    PlayMotionForcely(movement.MotionName, movement.PlaybackRate);
}

// Looks the clip up by state and weapon framework; a pair without one plays DefaultMotion.
void PlayerBehavior::PlayStateForcely(std::string_view state, float playbackRate, bool immediately) {
    const std::string clip =
        PlayerAnimationClipManager::Instance()->GetPlayerAnimationClip(state, _currentWeaponFramework);
    PlayMotionForcely(clip.empty() ? DefaultMotion : clip, playbackRate, immediately);
}

// Unknown clip names are ignored. With `immediately`, the request is started now instead of in the
// late update.
void PlayerBehavior::PlayMotionForcely(std::string_view clip, float playbackRate, bool immediately) {
    const auto* info = FindClip(clip);
    if (!info) return;
    TryPlayClip(*info, playbackRate);
    if (immediately) LateMotionUpdate();
}

void PlayerBehavior::PlayMotionsForcely(float playbackRate, std::vector<std::string> clips) {
    _parts->ClipSeries.Start(this, PlayInTurn(playbackRate, std::move(clips)));
}

// The list is taken by value because a coroutine keeps its parameters in its frame: a reference
// could dangle after the first wait.
Routine PlayerBehavior::PlayInTurn(float playbackRate, std::vector<std::string> clips) {
    // Names that are unknown or cannot play are passed over without a wait. A clip of 2 seconds
    // with a fade-out of 0.3 hands over after 1.7, so that the next one fades in over its end.
    for (const std::string& name : clips) {
        const auto* clip = FindClip(name);
        // A fade-out time that is not set is negative, and must not prolong the wait.
        if (clip && TryPlayClip(*clip, playbackRate))
            co_await Seconds(clip->Length - std::max(clip->FadeOutTime, 0.0f));
    }
}

void PlayerBehavior::LateMotionUpdate() {
    // Taking the request out makes it play once, however often this runs.
    const auto request = std::exchange(_playClipArgument, std::nullopt);
    if (!request) return;
    _motionStarted = true;
    // The request is already consumed here, so a clip asked for during a cut scene is dropped, not
    // postponed.
    if (IsCutScenePlaying()) return;
    PlayAnim(request->Name, request->IsLoop, 0, request->PlaybackRate, request->TransitionTime);
    if (_ridingStabilizer) _ridingStabilizer->SetActive(request->StabilizesSpine);
}

// Returns the clip's length, or 0 when there is no such state.
float PlayerBehavior::PlayAnim(const std::string& name, bool loop, float beginTime, float playbackRate,
                               float transitionTime) {
    AnimationState* state = _anim ? _anim->State(name) : nullptr;
    if (!state) return 0;
    state->Wrap = loop ? WrapMode::Loop : WrapMode::Default;
    // A clip that does not loop is stopped first, so that asking for it again begins it anew; a
    // loop that is already running is not interrupted.
    if (!loop) _anim->Stop(name);
    _anim->CrossFade(name, transitionTime);
    state->Speed = playbackRate;
    if (beginTime > 0) state->Time = beginTime;
    return state->Length();
}

void PlayerBehavior::CheckMotionState() {
    // Fires once per fade, on the step that brings the timer to 0 or below; after that the first
    // test fails. From 0.25 with steps of 0.1, that is the third call.
    if (_motionFadeTimer > 0 && (_motionFadeTimer -= Time::Delta()) <= 0) OnMotionChangeFinished();
}

void PlayerBehavior::OnMotionChangeFinished() {
    // A clip's own command can call this as well as the timer, so whichever comes second finds no
    // next clip and does nothing.
    if (!_parts->NextClip) return;
    _parts->Clip = std::exchange(_parts->NextClip, std::nullopt);
    // Model before animation, because the animation is looked up on the model now in the hand.
    RefreshEquipmentModel();
    RefreshEquipmentAnimation();
}

// Judges by the clip last asked for, so a tag counts from the request on, before the fade has
// ended.
bool PlayerBehavior::HasAnimTag(PlayerAnimationClipTag tag) const {
    return LastPlayerClipInfo() && LastPlayerClipInfo()->HasAnimTag(tag);
}

bool PlayerBehavior::IsAnimPlaying() const {
    return _anim && _anim->IsPlaying();
}

void PlayerBehavior::ProcessRootMotionMovements() {
    const auto movesRoot = [](const auto& clip) {
        return clip && clip->HasAnimTag(PlayerAnimationClipTag::RootMotion);
    };
    // The fade timer runs out a frame before the engine's fade does, while the root is still on its way back.
    const bool isRootAway = Bip001Transform() && !AttachedReady && Bip001Transform()->LocalPosition().z != 0;
    // During a fade either clip may be the one that moves the root, so both are asked. The last
    // condition keeps following the root until the bone or the mesh object is back at z 0.
    if (movesRoot(_parts->Clip) || movesRoot(_parts->NextClip) ||
        (isRootAway && MeshObjectTransform()->LocalPosition().z != 0))
        GetRootMotionMovable().LateUpdateRootMotion();
    else
        GetRootMotionMovable().ResetRootMotionOffset();
}

float PlayerBehavior::ProcessWaterDepth(Vector3 position) {
    if (Driver && Driver->IsHovering()) return 0;
    const float height = CharacterBehavior::ProcessWaterDepth(position);
    // The living, and the dead in water shallower than Swim, keep the height found by the base
    // class.
    if (IsAlive() || WaterDepthLevel.Value() < TerrainWater::WaterDepthLevel::Swim) return height;
    const bool liesStill = HasAnimTag(PlayerAnimationClipTag::Dead) && GetCurrentAnimationClipInfo().Time() == 0;
    if (!liesStill) return height;
    // A body lying still floats lower and bobs: from a height of 100 it moves between 65 and 75.
    return height - DeadBodyDraught - BobHeight * static_cast<float>(std::sin(BobRadiansPerSecond * Time::Now()));
}

// Clips by their full names, past the tables

AnimationState* PlayerBehavior::GetCurAnimState() {
    return _anim ? _anim->State(CurrentAnimClipName()) : nullptr;
}

// Goes around TryPlayClip: no next clip or fade timer is set, so the clip info and its tags remain
// those of the last table clip.
float PlayerBehavior::Play(const std::string& motionName, bool loop, float beginTime, float playbackRate) {
    SetCurrentAnimClipName(motionName);
    _parts->Equipment.ResetMotionEquipment();
    return PlayAnim(motionName, loop, beginTime, playbackRate, 0);
}

float PlayerBehavior::CrossFade(const std::string& motionName, float, bool loop, float beginTime, float playbackRate) {
    SetCurrentAnimClipName(motionName);
    _parts->Equipment.ResetMotionEquipment();
    return PlayAnim(motionName, loop, beginTime, playbackRate, DefaultTransitionTime);
}

// Reads the clip's own wrap mode, not the one that PlayAnim sets on the state.
WrapMode PlayerBehavior::GetWrapMode(const std::string& motionName) {
    const auto clip = _anim ? _anim->GetClip(motionName) : nullptr;
    return clip ? clip->Wrap : WrapMode::Default;
}

void PlayerBehavior::SetActivateRootMotion(bool active) {
    GetRootMotionMovable().SetActivateRootMotion(active);
}

// The name changes with the request but the state starts in the late update, so the info may be
// empty in between.
AnimationClipInfo PlayerBehavior::GetCurrentAnimationClipInfo() {
    AnimationState* state = GetCurAnimState();
    if (!state || !state->Enabled) return {};
    return {CurrentAnimKeyName(), state};
}

// Commands arrive by exact name, and a name that matches nothing is ignored. The table holds those
// without an argument; the others are tested one by one below.
void PlayerBehavior::OnAnimationCommand(std::string_view name, const std::string& argument) {
    static constexpr std::pair<std::string_view, void (PlayerBehavior::*)()> commands[] = {
        {"Cmd_PutOnInnerCostume", &PlayerBehavior::PutOnInnerCostume},
        {"Cmd_PutOnCurrentCostume", &PlayerBehavior::PutOnCurrentCostume},
        {"OnMotionChangeFinished", &PlayerBehavior::OnMotionChangeFinished},
        {"OnMotionConditionChanged", &PlayerBehavior::OnMotionConditionChanged},
        {"Cmd_AttachToProp", &PlayerBehavior::AttachToProp},
        {"Cmd_DetachFromProp", &PlayerBehavior::DetachFromProp},
    };
    for (const auto& [command, method] : commands) {
        if (command == name) (this->*method)();
    }
    if (name == "Cmd_PlayPropAnimation") PlayPropAnimation(argument);
    // The bow's clips load and loose the arrow; the hit itself is the server's.
    if (name == "OnChargedProjectile") PlayerProjectiles::Of(*this).ChargedProjectile();
    if (name == "OnShootProjectile") PlayerProjectiles::Of(*this).ShootProjectile();
}

} // namespace Tarvish
