/*
 * Lays a human figure down in a pose picked by its tile. OnSetEntity decides from the entity type
 * how it will leave, and OnRemoved acts on that: straight back to the pool, or first through a
 * routine that stands it up, shows the message and walks it away. The tile's key feeds costume,
 * pose, portrait and direction, so the same tile gives the same result.
 */
#include "actors/naturals/RescueTarget.h"

#include "actors/animals/HumanBehavior.h"
#include "actors/animation/PlayerAnimationClipManager.h"
#include "core/maths/Maths.h"
#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"

namespace Tarvish {
namespace {

constexpr auto StandUpClip = "Barehand_Stand_Tired";
constexpr auto WalkAwayClip = "Barehand_Walk_Tired";

} // namespace

DEFINE_COMPONENT(RescueTarget, _actTypes);

void RescueTarget::OnAwake() {
    NaturalPrefabObject::OnAwake();
    _humanBehavior = GetNode()->Get<HumanBehavior>();
}

int RescueTarget::TileKey() const {
    return QUtility::GetRandomHash(WorldTile.x, WorldTile.y);
}

void RescueTarget::OnSetEntity() {
    // The node is pooled: a routine left from its previous use would move the new figure and send
    // it back to the pool.
    _rescued.Stop();
    const auto pair = std::ranges::find(_actTypes, static_cast<int>(EntityType), &ActPair::EntityType);
    // An entity type that is not in the table counts as dead, and so leaves without the routine.
    _actType = pair != _actTypes.end() ? pair->Act : ActType::Dead;
    if (!_humanBehavior) return;
    const int key = TileKey();
    _humanBehavior->EntityTypeId = EntityType;
    _humanBehavior->LoadCostume(key);
    FallDown(key);
}

void RescueTarget::OnUpdateEntityId() {
    if (_humanBehavior) _humanBehavior->EntityId = EntityId;
}

void RescueTarget::FallDown(int randomKey) {
    // The index must stay within the six poses: a key of 13 gives 1, "Onehand_Die_A".
    const int pose = Maths::Mod(randomKey, static_cast<int>(_fallDownMotions.size()));
    if (_humanBehavior) _humanBehavior->PlayToLast(_fallDownMotions[pose]);
}

void RescueTarget::OnRemoved(bool fastRemove) {
    // CoRescued uses the human without a check until its walk begins, so a missing one must be
    // turned away here.
    if (fastRemove || _actType == ActType::Dead || !_humanBehavior) return ReturnToPoolAndDeactive();
    _rescued = StartRoutine(CoRescued());
}

Routine RescueTarget::CoRescued() {
    const PlayerAnimationClipInfo* standUp =
        PlayerAnimationClipManager::Instance()->GetPlayerAnimationClipInfo(StandUpClip);
    const float standFade = standUp && standUp->FadeInTime >= 0 ? standUp->FadeInTime : -1;
    const float standLength = _humanBehavior->CrossFade(StandUpClip, standFade, false, 0, 1);
    const float fadeOut = standUp ? std::max(0.0f, standUp->FadeOutTime) : 0;
    // Waits until the fade-out is due, so that the walk blends in before the clip ends: a length
    // of 2 with a fade-out of 0.3 waits 1.7. Without clip info the length from CrossFade is waited
    // in full.
    co_await Seconds(std::max(0.0f, (standUp ? standUp->Length : standLength) - fadeOut));

    ShowMessage();
    // It turns from where the tile laid it, not from where its body last faced.
    _humanBehavior->TurnToYaw(_humanBehavior->CurrentYaw(), true);
    _humanBehavior->CrossFade(WalkAwayClip, -1, true, 0, 1);
    const int key = TileKey();
    const auto yaw = static_cast<float>(QUtility::GetRandomHashRange(0, 360, key));
    const Vector3 direction = AngleAxis(yaw, Axis::Up) * Axis::Forward;
    for (float elapsed = 0; elapsed < WalkSeconds; elapsed += Time::Delta()) {
        // The figure may be gone after any frame's wait, hence the check on each pass. A full walk
        // covers about 180 * 10 = 1800 units, and either way the node goes back to the pool.
        if (!_humanBehavior) break;
        _humanBehavior->TurnToYaw(yaw, false);
        _humanBehavior->SetCurrentPosition(_humanBehavior->CurrentPosition() + direction * Time::Delta() * WalkSpeed);
        co_await NextFrame();
    }
    ReturnToPoolAndDeactive();
}

void RescueTarget::ShowMessage() {
    if (!SocialSystem::HasInstance()) return;
    std::shared_ptr<ChatableBase> chatter = _humanBehavior->SharedChatableBase();
    // Must come before the pointer is moved into the line. A chatter of another type keeps its
    // portrait as it is.
    if (auto* human = dynamic_cast<ChatableHuman*>(chatter.get())) human->RefreshPortrait(TileKey(), false);
    auto line = std::make_shared<Logic::Social::ChatStruct>();
    line->EntityId = _humanBehavior->EntityId;
    line->Chatter = std::move(chatter);
    line->Body = Messages::RadioNotice{L10N::T::_("고맙습니다. 살 것 같아요.")};
    line->Name = GetName();
    line->Emotion = PortraitEmotion::Smile;
    line->Duration = ThanksSeconds;
    line->Type = Shared::Chat::ChannelType::System;
    line->IsVolatile = true;
    SocialSystem::Instance()->AddChat(std::move(line));
}

} // namespace Tarvish
