/*
 * Rotates a hit bone and a few of its parents by a random jerk that follows a strength curve, then
 * eases the hands and feet back to where the animation had them. TakeBoneFlinching records the
 * chain and the start time, and ApplyFlinch turns the chain in the late update. Each bone is
 * remembered just before it is moved, and the next OnUpdate undoes those moves, so the jerk does
 * not pile up from frame to frame.
 */
#include "actors/model/BoneFlinchingController.h"

#include "actors/character/CharacterBehavior.h"
#include "core/maths/Maths.h"
#include "core/scene/QUtility.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"

namespace Tarvish {
namespace {

constexpr Vector2 DefaultFlinchingLerpSample[] = {{0, 0},        {0.06f, 1},     {0.125f, 0.9f}, {0.18f, 1},
                                                  {0.25f, 0.9f}, {0.31f, 0.95f}, {0.7f, 0},      {1, 0}};
constexpr std::string_view LimbBoneNames[] = {"Bip001_L_Foot", "Bip001_R_Foot", "Bip001_L_Hand", "Bip001_R_Hand"};
constexpr float RadiansPerFlinchDegree = 0.2f;
/// How much of a bone's jerk its parent gets.
constexpr float ChainFalloff = 0.7f;

bool HasGrandparent(const Node& bone) {
    return bone.Parent() && bone.Parent()->Parent();
}

// Ends the chain at the pelvis, the belly, attachments, nodes without "Bip001_" in their names and
// nodes too near the top of the tree.
bool IsProhibited(const Node& bone) {
    const auto contains = [&](std::string_view text) { return bone.Name.find(text) != std::string::npos; };
    return !HasGrandparent(bone) || bone.Name == "Bip001_Pelvis" || contains("Bip001_Belly") ||
           contains("Attachment") || !contains("Bip001_");
}

} // namespace

DEFINE_COMPONENT(BoneFlinchingController, _isLimbCanceling, _numIter, _cullDistance, _flinchDeg, _flinchDuration);

void BoneFlinchingController::OnStart() {
    _characterOwner = GetNode()->Get<CharacterBehavior>();
    for (const auto name : LimbBoneNames) {
        if (Node* bone = QUtility::FindObjectByName(GetNode(), name, Inactive::Include)) _limbBones.emplace_back(bone);
    }
}

// A clip rewrites only what it keys, so whatever else the flinch moved would drift further with every frame.
void BoneFlinchingController::OnUpdate() {
    // Undone back to front, because a bone may be listed twice, as a limb's parent and as part of
    // the hit chain; its earliest entry must be applied last.
    for (; !_animatedPlaces.empty(); _animatedPlaces.pop_back()) {
        const auto& [bone, position, rotation] = _animatedPlaces.back();
        if (bone) bone->SetLocal(position, rotation, bone->LocalScale());
    }
}

void BoneFlinchingController::Remember(Node& bone) {
    _animatedPlaces.push_back({&bone, bone.LocalPosition(), bone.LocalRotation()});
}

void BoneFlinchingController::TakeBoneFlinching(Node* hitBone) {
    _boneFlinchBeginTime = Time::Now();
    _boneFlinchList.clear();
    if (!hitBone) return;
    if (_isLimbCanceling) ListCancelingLimbs(*hitBone);

    // With _flinchDeg at 2 the argument is 0.4 radians, turned into about 22.9 degrees. The hit
    // bone gets the whole vector, its parent 0.7 of it and the next one 0.49.
    Vector3 displacement = Maths::RandomSignVector(glm::degrees(_flinchDeg * RadiansPerFlinchDegree));
    for (Node* bone = hitBone; std::ssize(_boneFlinchList) < _numIter; bone = bone->Parent()) {
        _boneFlinchList.push_back({bone, displacement});
        // HasGrandparent comes first, as it also proves that the parent dereferenced after it
        // exists.
        if (!HasGrandparent(*bone) || IsProhibited(*bone->Parent())) break;
        displacement *= ChainFalloff;
    }
}

void BoneFlinchingController::ListCancelingLimbs(const Node& hitBone) {
    _cancelingLimbBones.clear();
    for (Node* limb : _limbBones) {
        if (!limb || limb->Name == hitBone.Name) continue;
        // The parent goes in ahead of its limb, since moving it afterwards would carry the limb
        // away again.
        if (limb->Parent()) _cancelingLimbBones.push_back({limb->Parent(), 0.5f});
        _cancelingLimbBones.push_back({limb, 1});
    }
}

void BoneFlinchingController::ApplyFlinch() {
    // The clock runs on while the character is out of sight, so a flinch that comes into view late
    // joins the curve partway.
    if (!_boneFlinchBeginTime || !_characterOwner || !_characterOwner->IsSeenWithin(_cullDistance)) return;
    const auto elapsed = static_cast<float>(Time::Now() - *_boneFlinchBeginTime);
    if (elapsed >= _flinchDuration) {
        _boneFlinchBeginTime.reset();
        _boneFlinchList.clear();
        return;
    }

    std::erase_if(_cancelingLimbBones, [](const auto& limb) { return !limb.Bone; });
    // These world places must be read before the chain turns, as they are what the limbs return
    // to.
    for (auto& limb : _cancelingLimbBones) {
        Remember(*limb.Bone);
        limb.Position = limb.Bone->Position();
        limb.Rotation = limb.Bone->Rotation();
    }
    const float strength = SampleFlinching(elapsed / _flinchDuration);
    for (const auto& [bone, displacement] : _boneFlinchList) {
        if (!bone) continue;
        Remember(*bone);
        bone->SetLocalRotation(bone->LocalRotation() * FromEuler(displacement * strength));
    }
    for (const auto& limb : _cancelingLimbBones) {
        limb.Bone->SetPosition(Lerp(limb.Bone->Position(), limb.Position, limb.CancelingWeight));
        limb.Bone->SetRotation(glm::slerp(limb.Bone->Rotation(), limb.Rotation, limb.CancelingWeight));
    }
}

float BoneFlinchingController::SampleFlinching(float fraction, std::span<const Vector2> curve) {
    if (curve.empty()) curve = DefaultFlinchingLerpSample;
    for (std::size_t next = 1; next < curve.size(); ++next) {
        const Vector2 from = curve[next - 1];
        const Vector2 to = curve[next];
        // At fraction 0.03 the default curve is halfway from (0, 0) to (0.06, 1), which gives 0.5.
        if (fraction < to.x && to.x > from.x) return Lerp(from.y, to.y, InverseLerp(from.x, to.x, fraction));
    }
    return curve.back().y;
}

} // namespace Tarvish
