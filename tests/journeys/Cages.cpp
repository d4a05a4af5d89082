// A taming pen against the online world: the animals being tamed in reins roam inside it, and one whose reins are
// taken out leaves it.
#include "actors/animals/AnimalBehavior.h"
#include "actors/structures/parts/Cage.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "net/messages/pets/PetCages.h"
#include "support/client/journey/Road.h"

namespace Tarvish::Testing {
namespace {

constexpr uint16_t TamingPen = 6037;
constexpr uint16_t Mossback = 2001, Reedrunner = 2002;

// An entry can hold an id with no animal behind it, so this can be less than the number of
// entries: two entries, one of them null, give 1.
int Shown(const DomesticCage& cage) {
    int shown = 0;
    for (const auto& [id, animal] : cage.Animals()) shown += animal ? 1 : 0;
    return shown;
}

} // namespace

JOURNEY(online_taming_pen) {
    Online::OnlineWorld world(Online::Fixture::Named("landing"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("a taming pen with two animals in reins");
    Artifact& pen = StructureRing::PushBeside(player, world, "pen-1", TamingPen, "domestic_cage", {3, 3});
    // A copy of the pen's present state, so each push changes the cage and leaves the rest as it
    // was.
    Messages::ArtifactState state = pen.ArtifactState;
    // The room left is kept in step by hand: 4 less two reins is 2, and 3 once a rein is removed
    // below.
    state.DomesticCage = Messages::DomesticCage{
        .Size = 4,
        .RemainSize = 2,
        .Reins = {{.ItemId = "rein-1", .EntityType = Mossback}, {.ItemId = "rein-2", .EntityType = Reedrunner}}};
    world.Push(state);
    const auto* cage = pen.GetArtifactComponent<DomesticCage>();
    player.Expect(cage != nullptr, "the pen to be a taming cage");
    player.WaitUntil("both animals inside the pen", [&] { return Shown(*cage) == 2; });
    // The animals are used without a null test because the wait above saw both present.
    for (const auto& [id, animal] : cage->Animals()) {
        const Vector3 at = animal->GetNode()->Position();
        // Allows one unit beyond the area on each side and leaves height out.
        player.Expect(at.x >= cage->MinArea().x - 1 && at.x <= cage->MaxArea().x + 1 && at.z >= cage->MinArea().z - 1 &&
                          at.z <= cage->MaxArea().z + 1,
                      "each animal to start inside the fence");
    }
    player.Wait(1.5);
    player.Look("taming_pen");

    player.Step("one taken out of the pen");
    state.DomesticCage->Reins.pop_back();
    state.DomesticCage->RemainSize = 3;
    world.Push(state);
    // The first test shows that the entry is gone, the second that the remaining animal still
    // stands there.
    player.WaitUntil("one animal left", [&] { return cage->Animals().size() == 1 && Shown(*cage) == 1; });
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
