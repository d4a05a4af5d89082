// Sailing to a friend's personal island from a harbour: the player search in its single-choice form picks the friend,
// and the game asks to visit that player's island, and lands there once the server has taken the player across.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "logic/explore/Region.h"
#include "logic/interaction/InteractionObject.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/search/PlayerSearchGroup.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;
using L10N::T::_;

constexpr uint16_t HarbourType = 6063;

} // namespace

// Each step waits for the state that the next one dereferences, so the waits can't be dropped or
// reordered: the lookups after them are used without a null check.
JOURNEY(online_personal_sailing) {
    Online::OnlineWorld world(Online::Fixture::Named("personal_sailing"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    if (player.IsMobile()) Road::CloseMenu(player);

    player.Step("a harbour beside the player");
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    // Two tiles along x and one along y from the player's tile: from (10, 20) the harbour goes to
    // (12, 21).
    world.Push(Ring::Structure("harbour", HarbourType, "harbour", here + Point2(2, 1)));
    player.WaitUntil("the harbour", [] { return ArtifactManager::Instance()->Find("harbour") != nullptr; });
    player.Wait(1);
    const Node* harbour = ArtifactManager::Instance()->Find("harbour")->GetNode();
    // Measured once and used for both the hover and the click, so nothing between them may move
    // the player or the camera.
    const Vector2 onScreen(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(harbour)));
    if (!player.IsMobile()) {
        player.Point(onScreen, false);
        player.Wait(0.2);
    }
    player.ClickAt(onScreen);
    player.WaitUntil("the entry to a personal island",
                     [] { return Ring::Entry(Interaction::SailingPersonalRegion) != nullptr; });
    // The entry is looked up again after this pause, so the click goes to where it stands by then,
    // not to where it first appeared.
    player.Wait(0.6);
    player.ClickAt(Player::CenterOf(*Ring::Entry(Interaction::SailingPersonalRegion)->GetNode()));

    player.Step("choosing a friend's island");
    // Quoted segments match shown text: captions of the interface go through the translation,
    // while the friend's name is matched as it stands.
    player.WaitFor(Concat("PlayerSearchGroup/Title/'", _("개인섬 항해"), "'"));
    const Node* bar = UIManager::FindScript<PlayerSearchGroup>()->GetNode()->Find("Content/Bar");
    // A missing bar fails here as well, so a changed node path can't pass for a hidden
    // confirmation.
    player.Expect(bar && !bar->IsActive(), "no confirmation before a player is chosen");
    player.Click(Concat("PlayerSearchGroup/Tabs/'", _("내 친구"), "'"));
    player.WaitFor("PlayerSearchGroup/Rows/'Mira'");
    player.Click("PlayerSearchGroup/Rows/'Mira'");
    player.WaitFor("PlayerSearchGroup/Bar/Confirm");
    player.Wait(0.3);
    player.Look("sailing_pick");
    player.Click("PlayerSearchGroup/Bar/Confirm");
    player.WaitUntilGone("PlayerSearchGroup/Rows");
    // Exactly one grant: zero means the visit was not granted, two that it was granted twice. The
    // count is read at once, without waiting.
    player.Expect(world.TimesGranted("VisitEstate") == 1, "the visit to Mira's island");

    player.Step("arriving on Mira's island");
    Road::LandOn(player, "9");
    // Checked only after the landing, since the region read here is the current one.
    player.Expect(GameManager::Region->ShownName() == "Mira's island", "the island named as its owner's");
    player.Wait(1);
    player.Look("sailing_arrived");
    if (player.IsMobile()) Road::CloseMenu(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
