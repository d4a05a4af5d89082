/*
 * Kicks interface parts away from their rest poses and lets damped springs bring them back. A
 * shake sets the pose of each fitting part at once, measured from its Destination, and Updated
 * then has to run with the frame time to move Target home. Controllers and Items differ just in
 * who gives the direction.
 */
#include "ui/screens/minigames/ShakableUI.h"

#include "core/maths/Curves.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace Tarvish {

namespace {

/// Kicks are written in interface units; positions are in the world.
float UnitScale(const Node& node) {
    // A part with no parent uses 1. Under a parent scaled to 0.01, an intensity of 3 moves the
    // part by 0.03 in the world.
    return node.Parent() ? node.Parent()->WorldScale().x : 1;
}

} // namespace

void ShakableUI::Shake(std::vector<Shakable>& parts, Vector3 direction, Shakable::Mode mode) {
    for (Shakable& part : parts) {
        // A part lacking either node is passed over before the random direction is drawn.
        if (!part.Target || !part.Destination) continue;
        // Written back to the parameter, so the parts that follow reuse the direction drawn for
        // the first one.
        if (direction == Vector3(0)) direction = Vector3(Random::InsideUnitCircle(), 0);
        // The draw itself could be zero, and normalizing a zero vector divides by zero.
        if (direction != Vector3(0)) direction = glm::normalize(direction);
        // A part scales only if both the call and its own ShakeMode ask for it. The new scale
        // starts from Destination, so quick repeated kicks don't add up.
        if (HasFlag(mode & part.ShakeMode, Shakable::Mode::Scale))
            part.Target->SetLocalScale(part.Destination->LocalScale() + Vector3(part.Intensity));
        if (HasFlag(mode & part.ShakeMode, Shakable::Mode::Translate))
            part.Target->SetPosition(part.Destination->Position() +
                                     direction * part.Intensity * UnitScale(*part.Target));
    }
}

void ShakableUI::ShakeControllers(Vector2 direction, Shakable::Mode mode) {
    Shake(Controllers, Vector3(direction, 0), mode);
}

void ShakableUI::ShakeItems(Shakable::Mode mode) {
    Shake(Items, Vector3(0), mode);
}

void ShakableUI::Updated(float deltaTime) {
    for (Shakable& part : Controllers) part.UpdateSpring(deltaTime);
    for (Shakable& part : Items) part.UpdateSpring(deltaTime);
}

void ShakableUI::Shakable::UpdateSpring(float deltaTime) {
    if (!Target || !Destination) return;
    // The spring is skipped once the part is exactly at rest.
    if (Target->Position() != Destination->Position() && HasFlag(ShakeMode, Mode::Translate)) {
        const Vector2 next = Maths::CalculateSpring(Vector2(Target->Position()), Vector2(Destination->Position()),
                                                    Veclocty, DampingRatio, Frequency, deltaTime);
        // Depth stays where the interface puts it.
        Target->SetPosition(Vector3(next, Target->Position().z));
    }
    if (Target->LocalScale() != Destination->LocalScale() && HasFlag(ShakeMode, Mode::Scale)) {
        const Vector2 next = Maths::CalculateSpring(Vector2(Target->LocalScale()), Vector2(Destination->LocalScale()),
                                                    Veclocty, DampingRatio, Frequency, deltaTime);
        Target->SetLocalScale(Vector3(next, Target->LocalScale().z));
    }
}

} // namespace Tarvish
