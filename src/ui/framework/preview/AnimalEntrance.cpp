/*
 * Starts the entering clip and leaves a component on the animal's node to watch it. Each update
 * checks that this clip is still the one playing, fades into the looping state near its end, then
 * switches the component off.
 */
#include "ui/framework/preview/AnimalEntrance.h"

#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalFrameworkResource.h"
#include "engine/animation/AnimationState.h"
#include "engine/scene/Node.h"

namespace Tarvish {

DEFINE_COMPONENT(AnimalEntrance, _enterClip, _stateClip);

void AnimalEntrance::Play(AnimalBehavior& animal, std::string_view enter, std::string_view state) {
    const AnimalFrameworkResource* motions = animal.FrameworkResource();
    if (!motions) return;
    const std::string first = motions->FirstClipOf(enter), then = motions->FirstClipOf(state);
    if (first.empty()) {
        if (!then.empty()) animal.Play(then, true);
        return;
    }
    animal.Play(first, false);
    if (then.empty()) return;
    // One component serves the node: a later entrance overwrites both clips and enables it again.
    auto& entrance = *animal.GetNode()->GetOrAdd<AnimalEntrance>();
    entrance._enterClip = first;
    entrance._stateClip = then;
    entrance.SetEnabled(true);
}

void AnimalEntrance::OnUpdate() {
    auto* animal = GetNode()->Get<AnimalBehavior>();
    const AnimationState* playing = animal ? animal->GetCurAnimState() : nullptr;
    // Whatever was played since has taken the entrance's place.
    if (!playing || playing->Name != _enterClip) return SetEnabled(false);
    // A clip of 2 seconds hands over at 1.7; one shorter than the blend does so at the first
    // update.
    if (playing->Time < playing->Length() - BlendSeconds) return;
    animal->CrossFade(_stateClip, BlendSeconds, true);
    SetEnabled(false);
}

} // namespace Tarvish
