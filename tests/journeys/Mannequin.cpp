// Dressing a mannequin on the creative island: clothes and a hat chosen from the bag in the item selector go on the
// figure, the body's clothes come off again by its slot under the ring, what it wears is there after a restart, and
// the hat then comes off by the head's slot.
#include "actors/structures/parts/Mannequin.h"
#include "actors/model/costume/CostumableModel.h"
#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "journeys/Journey.h"
#include "journeys/StructureSteps.h"
#include "logic/interaction/InteractionSystem.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "support/client/journey/Road.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"

#include <algorithm>
#include <vector>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;
using namespace StructureSteps;

// Looks the figure up afresh by id on each call, so callers keep the id and never a pointer, which
// a restart would leave dangling. Null if the artifact is not found or has no mannequin part.
const CostumableModel* FigureOf(const std::string& id) {
    const Artifact* mannequin = Find(id);
    const auto* part = mannequin ? mannequin->GetArtifactComponent<Mannequin>() : nullptr;
    return part ? part->Costumable() : nullptr;
}

// Compares part of the costume's name, not the item's: the item hat_straw is recognized on the
// figure by "strawhat". Without a figure the answer is false, so a wait simply goes on until one
// is there.
bool Wears(const std::string& id, CostumeType type, std::string_view file) {
    const CostumableModel* figure = FigureOf(id);
    return figure && Strings::Contains(figure->GetCostumeName(type), file);
}

// Confirms the item found in the grid without checking which it is; the caller then waits for the
// expected costume on the figure. Returns once the selector's button is gone, so the next step
// does not meet a closing popup.
void Choose(Player& player, std::string_view look) {
    player.WaitFor("PopupItemSelector/Grid/View/Item");
    player.Wait(0.5);
    player.Look(look);
    player.Click("PopupItemSelector/Grid/View/Item");
    player.Click("PopupItemSelector/Footer/Confirm");
    player.WaitUntilGone("PopupItemSelector/Footer/Confirm");
}

} // namespace

JOURNEY(mannequin) {
    Road::ReachIsland(player);
    player.Expect(GameManager::ClusterMode == ClusterMode::Editable, "to be on the creative island");

    player.Step("a bare mannequin");
    const std::string mannequin = Build(player, 6052);
    // A bare body is a costume with a name of its own, so it can be waited for like any clothes.
    player.WaitUntil("the canvas figure", [&] { return Wears(mannequin, CostumeType::Body, "m_body_mannequin"); });
    player.Wait(0.5);
    player.Look("mannequin_bare");

    player.Step("putting clothes on it");
    // Both items are asked for before the first selector opens. Nothing waits for them here;
    // Choose waits for an item to show in the grid.
    Connections::Frontend().Send(Messages::Cheat{"it clothes_farmer 1"});
    Connections::Frontend().Send(Messages::Cheat{"it hat_straw 1"});
    Use(player, mannequin, Interaction::ChangeMannequinBody, "mannequin_ring");
    Choose(player, "mannequin_clothes_choice");
    player.WaitUntil("the farmer's clothes on it",
                     [&] { return Wears(mannequin, CostumeType::Body, "m_body_farmer"); });

    player.Step("putting a hat on it");
    Use(player, mannequin, Interaction::ChangeMannequinHead);
    Choose(player, "mannequin_hat_choice");
    player.WaitUntil("the straw hat on it", [&] { return Wears(mannequin, CostumeType::Head, "strawhat"); });
    player.Wait(1);
    player.Look("mannequin_dressed");

    player.Step("taking the clothes off by the body's slot");
    // The listener writes here by reference. Being declared before its owner, the list outlives
    // it.
    std::vector<Interaction> undressing;
    const Owner listeningToBody;
    InteractionSystem::Instance()->Executed.Add(&listeningToBody,
                                                [&](Interaction code) { undressing.push_back(code); });
    // Where there is a mouse, the pointer is brought onto the mannequin before the click; on
    // mobile there is only the tap.
    if (!player.IsMobile()) player.Point(OnScreen(*Find(mannequin)->GetNode()), false);
    player.ClickAt(OnScreen(*Find(mannequin)->GetNode()));
    player.WaitFor("InteractionGroup/Ring/Mannequin/Body/Item");
    player.Wait(0.6);
    player.Look("mannequin_slots");
    player.Click("InteractionGroup/Ring/Mannequin/Body");
    player.WaitUntil("the bare figure again", [&] { return Wears(mannequin, CostumeType::Body, "m_body_mannequin"); });
    // The body's slot must take off the body's clothes alone.
    player.Expect(Wears(mannequin, CostumeType::Head, "strawhat"), "the hat still on");
    // Other interactions may have been recorded on the way, so only this code is counted, and it
    // must have run exactly once.
    player.Expect(std::ranges::count(undressing, Interaction::TakeOffMannequinBody) == 1,
                  "the slot to take the clothes off");

    player.Step("coming back");
    player.Restart();
    Road::ReachIsland(player);
    // The hat is awaited first because it tells a restored mannequin from a new one. A bare body
    // alone would look the same on both, so it is checked only once the hat is there.
    player.WaitUntil("the mannequin with its hat", [&] { return Wears(mannequin, CostumeType::Head, "strawhat"); });
    player.Expect(Wears(mannequin, CostumeType::Body, "m_body_mannequin"), "the bare body still bare");
    player.Look("mannequin_after_restart");

    player.Step("taking the hat off by the head's slot");
    // A list of its own, so that only what is chosen after the restart counts.
    std::vector<Interaction> chosen;
    const Owner listening;
    InteractionSystem::Instance()->Executed.Add(&listening, [&](Interaction code) { chosen.push_back(code); });
    if (!player.IsMobile()) player.Point(OnScreen(*Find(mannequin)->GetNode()), false);
    player.ClickAt(OnScreen(*Find(mannequin)->GetNode()));
    player.WaitFor("InteractionGroup/Ring/Mannequin/Head/Item");
    player.Wait(0.6);
    player.Click("InteractionGroup/Ring/Mannequin/Head");
    // Unlike the body, the head is not checked for a bare costume's name; it is enough that the
    // straw hat is no longer worn.
    player.WaitUntil("the bare head again", [&] { return !Wears(mannequin, CostumeType::Head, "strawhat"); });
    player.Expect(std::ranges::count(chosen, Interaction::TakeOffMannequinHead) == 1, "the slot to take the hat off");
    player.Look("mannequin_hat_off");
}

} // namespace Tarvish::Testing
