#include "journeys/GuideDogSteps.h"

#include "actors/ai/NpcAIDog.h"
#include "actors/animals/AnimalBehavior.h"
#include "engine/base/Strings.h"
#include "engine/window/Screen.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Player.h"

#include <glm/geometric.hpp>

namespace Tarvish::Testing {
namespace {

NpcAIDog* Dog() {
    using Logic::PlayGuide::PlayGuideSystem;
    return PlayGuideSystem::HasInstance() && PlayGuideSystem::Instance()->Command
               ? PlayGuideSystem::Instance()->Command->Dog()
               : nullptr;
}

bool OnScreen(const NpcAIDog& dog) {
    const Vector3 at = MainCamera::WorldToScreenPos(dog.GetNode()->Position());
    return at.z > 0 && at.x > 0 && at.y > 0 && at.x < Screen::Width() && at.y < Screen::Height();
}

} // namespace

void MeetTheGuideDog(Player& player) {
    player.Step("meeting the guide dog, who comes to lead the way");
    // The dog appears a thousand units off and runs to its master; a slow frame only makes it take longer.
    player.WaitUntil(
        "the guide dog beside the player",
        [] {
            const NpcAIDog* dog = Dog();
            return dog && const_cast<NpcAIDog*>(dog)->DistanceToMaster() < 600 && OnScreen(*dog);
        },
        60);
    // It has come; let it go about for a moment before it is looked at.
    player.Wait(1.5);
    player.WaitUntil("the guide dog still there", [] { return Dog() != nullptr; });
    NpcAIDog& dog = *Dog();
    AnimalBehavior& body = *dog.TargetAnimal();
    player.Expect(body.EntityId == "666", "the guide dog to carry the id of the guide's characters");
    player.Expect(body.CurrentAnimClipName().starts_with("Dog_"),
                  Concat("the dog to play one of its own clips, not \"", body.CurrentAnimClipName(), "\""));
    player.Expect(dog.Beacon() && dog.Beacon()->IsActive(), "the beacon over the dog that leads the way");
    player.Look("guide_dog");
}

} // namespace Tarvish::Testing
