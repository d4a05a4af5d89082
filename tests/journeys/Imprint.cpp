// Against the online world: a tamed animal's reins in the bag are bound to the player. The question shows the animal
// and names it, the binding is asked for only once the player agrees, and when the server grants it the player is told
// and the pet screen opens on that pet.
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "journeys/Bag.h"
#include "journeys/Journey.h"
#include "logic/inventory/InventorySystem.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/pets/PetGroup.h"

namespace Tarvish::Testing {

JOURNEY(online_imprint) {
    Online::OnlineWorld world(Online::Fixture::Named("imprint"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("choosing the tamed animal's reins in the bag");
    Bag::Use(player, "rein-7");

    player.Step("asked, with the animal shown");
    player.WaitFor(Concat("MessageBox/", Player::Label("네")));
    player.WaitUntil("the question naming the animal",
                     [&] { return player.Read("MessageBox").find("Moss") != std::string::npos; });
    player.Wait(1);
    player.Look("imprint_question");
    player.Expect(world.TimesHeard("UseItem") == 0, "nothing asked before the player agrees");
    player.Click(Concat("MessageBox/", Player::Label("네")));

    player.Step("bound, and the pet screen on it");
    player.WaitUntil("the binding granted", [&] { return world.TimesGranted("UseItem") == 1; });
    player.WaitUntil("the player told", [] { return Road::Announces(L10N::T::_("{0:을} 귀속했습니다!", "Moss")); });
    player.WaitUntil(
        "the pet screen on Moss",
        [] {
            const PetGroup* pets = UIManager::FindScript<PetGroup>();
            return pets && pets->IsOpened() && pets->SelectedPetId() == "online-pet-moss";
        },
        10);
    player.Wait(0.5);
    player.Look("imprinted");
    player.Expect(InventorySystem::Instance()->PlayerInventory().Find("rein-7") == nullptr,
                  "the reins gone from the bag");
}

} // namespace Tarvish::Testing
