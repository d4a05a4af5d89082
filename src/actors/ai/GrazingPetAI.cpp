/*
 * Drives a grazing pet's body through two states, idling and roaming, which hand over to each
 * other by random rolls. Attach puts the AI on a loaded model, and Init then fills the body from
 * the pet's record. The state routines choose clips and move the body across the ground, while
 * OnUpdate sets its height separately.
 */
#include "actors/ai/GrazingPetAI.h"

#include "actors/ObjectIdentifier.h"
#include "actors/ai/GrazingPetManager.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalFrameworkResource.h"
#include "actors/pets/PetExtension.h"
#include "core/scene/Collisions.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "ui/toolkit/TesselTools.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TerrainWater.h"
#include "world/terrain/Util.h"

#include <glm/geometric.hpp>

namespace Tarvish {

DEFINE_COMPONENT(GrazingPetAI);

GrazingPetAI* GrazingPetAI::Attach(Node& model) {
    // Refusing a model without a body here is what lets Init and the state routines use
    // TargetAnimal without a test.
    if (!model.Get<AnimalBehavior>()) return nullptr;
    // Touched as any creature is, and told apart as a pet.
    model.Tag = ObjectIdentifier::CreatureTag;
    return TesselTools::AddMissingComponent<GrazingPetAI>(&model);
}

void GrazingPetAI::Init(Messages::Pet pet, float yaw) {
    // The argument is moved from, so everything below reads the member. TargetAnimal must already
    // be set, which OnAIAwake does.
    Pet = std::move(pet);
    AnimalBehavior& body = *TargetAnimal;
    body.EntityId = Pet.EntityId;
    body.EntityTypeId = Pet.EntityType;
    body.SetAlive(true, true);
    body.SetName(Pet.Name);
    body.TurnToYaw(yaw, true);
    body.Level = Pet.Statistics.Level;
    body.SetSurvivalGauge(Pet.Stat.Life, std::nullopt);
    body.SetOld(Pet.Stat.IsOld);
    if (PetExtension::HasEyeTrail(Pet)) body.ShowEyeTrail(true);
}

void GrazingPetAI::DefineStates() {
    AddState(State::Idle, {.Doing = [this] { return OnIdle(); }});
    AddState(State::Roming, {.Doing = [this] { return OnRoming(); }});
}

void GrazingPetAI::OnAIAwake() {
    TargetAnimal = GetNode()->Get<AnimalBehavior>();
    // OnRoming works out each step from the motion's speed, so the clip must not move the body
    // too.
    if (TargetAnimal) TargetAnimal->SetActivateRootMotion(false);
}

Routine GrazingPetAI::OnAIStart() {
    TransitionTo(State::Idle);
    co_return;
}

void GrazingPetAI::OnUpdate() {
    if (!TargetAnimal) return;
    Vector3 position = TargetAnimal->CurrentPosition();
    // Only the height is replaced; the steps taken in OnRoming are level.
    position.y = TargetAnimal->ProcessWaterDepth(position);
    TargetAnimal->SetCurrentPosition(position);
}

float GrazingPetAI::PlayElement(std::string_view key) {
    const AnimalFrameworkResource* resource = TargetAnimal->FrameworkResource();
    const auto* element = resource ? dynamic_cast<const AnimationElem*>(resource->GetAnimationElements(key)) : nullptr;
    if (!element || !element->motion.Asset) return 0;
    // Converts the clip's length to real time: 3 seconds at a rate of 1.5 last 2.
    return TargetAnimal->Play(element->motion.Name(), true, 0, PlaybackRate()) / PlaybackRate();
}

Routine GrazingPetAI::OnIdle() {
    // One roll decides everything: above 0.5 the pet wanders off, below 0.2 it plays the idle clip
    // once, and in between it stands for one to three lengths of the clip. With no clip to play it
    // waits 1 second.
    const float roll = Random::Value();
    if (roll > 0.5f) {
        TransitionTo(State::Roming);
        co_return;
    }
    double wait = 1;
    if (roll < 0.2f) {
        if (const float length = PlayElement("idle"); length > 0) wait = length;
    } else if (const float length = PlayElement("stand"); length > 0) {
        wait = Random::Range(length, 3 * length);
    }
    co_await Seconds(wait);
}

Routine GrazingPetAI::OnRoming() {
    while (!IsInterrupted) {
        // Rolled before each leg, so about three times in ten the pet rests instead of setting out
        // again.
        if (Random::Value() > 0.7f) {
            TransitionTo(State::Idle);
            co_return;
        }
        const AnimalFrameworkResource* resource = TargetAnimal->FrameworkResource();
        const auto* sets =
            resource ? dynamic_cast<const AnimationElemMoveSet*>(resource->GetAnimationElements("move_motion_sets"))
                     : nullptr;
        const MoveMotionInfo* motion = sets && !sets->elems.empty() ? sets->elems.front().GetMoveMotion(0) : nullptr;
        if (!motion) {
            // With no move motion available the loop must still yield, or it would spin within a
            // single frame.
            co_await NextFrame();
            continue;
        }

        TargetAnimal->SetRotateSpeed(motion->rot_speed > 0 ? motion->rot_speed : DefaultRotateSpeed);
        TargetAnimal->Play(motion->motion.Name(), true, 0, PlaybackRate());
        const float speed = motion->base_move_speed;
        float legTime = Random::Range(2.0f, 7.0f);
        TargetAnimal->TurnToYaw(Random::Value() * 360, false);

        while (legTime > 0) {
            const float delta = Time::Delta();
            // Read anew each frame, so the path follows the body as it turns. Yaw 0 walks along +z
            // and yaw 90 along +x.
            const float yaw = glm::radians(TargetAnimal->CurrentYaw());
            const Vector3 position = TargetAnimal->CurrentPosition();
            const Vector3 step = Vector3(std::sin(yaw), 0, std::cos(yaw)) * speed * delta;
            const Vector3 next = ProcessCollisionWithSliding(position, step);
            // Tested before the position is set, so the pet stays at its last good spot. For a
            // step of 0.1, sliding that leaves 0.06 ends the leg, while 0.08 goes on. A step of
            // zero length counts as free.
            if (GrazingPetManager::IsTooDeep(next) || !IsFreeStep(glm::length(next - position), glm::length(step))) {
                TransitionTo(State::Idle);
                co_return;
            }
            TargetAnimal->SetCurrentPosition(next);
            legTime -= delta;
            co_await NextFrame();
        }
        co_await NextFrame();
    }
}

Vector3 GrazingPetAI::ProcessCollisionWithSliding(Vector3 beginPos, Vector3 delta) {
    // A zero delta has no direction to test for collisions.
    if (delta == Vector3(0)) return beginPos;
    return beginPos + Collisions::ProcessSimpleSliding(Collisions::CreateCollisionParam(beginPos, delta));
}

} // namespace Tarvish
