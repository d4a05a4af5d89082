// The taming cage's screen against the online world: opened from its ring on a rein of a wild animal; the taming is
// started, the animal fed from the bag while it runs, and once it ends by itself the result is seen and the tamed
// animal taken into the bag. The free place offers the reins of the bag.
#include "actors/structures/Artifact.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "core/time/Times.h"
#include "engine/scene/Node.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "logic/inventory/InventorySystem.h"
#include "net/messages/pets/PetCages.h"
#include "support/client/journey/Road.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/screens/pets/DomesticCageGroup.h"
#include "ui/screens/pets/DomesticCagePetInfoWidget.h"
#include "ui/screens/pets/DomesticCagePetListWidget.h"
#include "ui/screens/pets/DomesticationRewardPopup.h"
#include "ui/screens/pets/PetItemInteractionPopup.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;

constexpr uint16_t TamingPen = 6037;
constexpr uint16_t Reedrunner = 2002;
// Serves both as the rein's TotalTime and as the distance from DomesticateSince to
// DomesticateUntil, so the two agree. It has to be long enough to feed the animal while the taming
// runs, and short enough to end within the 20 that the wait for the result allows.
constexpr double TamingSeconds = 6;

// Null when no such screen is found. The first wait tests for that, and the calls after it count
// on the screen staying open.
DomesticCageGroup* Screen() {
    return UIManager::FindScript<DomesticCageGroup>();
}

// Pushes the pen's whole state as the server would: a copy of the present one with only the cage
// replaced, so its other fields stay as they were. Each rein takes two of the four places, so one
// rein leaves 2 and none leaves 4. Pass at most two: a third would make 4 - 6, which wraps round
// to 254 in a uint8_t.
void PushPen(Online::OnlineWorld& world, const Artifact& pen, std::vector<Messages::DomesticationInfo> reins) {
    Messages::ArtifactState state = pen.ArtifactState;
    // Worked out before the list is moved into the cage below, after which its size can no longer
    // be relied on.
    const auto taken = static_cast<uint8_t>(reins.size() * 2);
    state.DomesticCage =
        Messages::DomesticCage{.Size = 4, .RemainSize = static_cast<uint8_t>(4 - taken), .Reins = std::move(reins)};
    world.Push(state);
}

} // namespace

// The journey plays the server's part for the pen: it pushes the rein at rest, then the same rein
// with its taming under way, and at last an empty cage. The latter two are pushed only after the
// request that leads to them has been granted.
JOURNEY(online_domestic_cage) {
    Online::OnlineWorld world(Online::Fixture::Named("domestic_cage"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    // Counts how often a request of this name has reached the server, whether or not it was
    // granted.
    const auto heard = [&](const char* name) { return std::ranges::count(world.FrontendHeard(), std::string(name)); };

    player.Step("a taming pen with a wild animal in reins");
    // Just above the player on the screen, where an upright screen shows it whole too.
    Artifact& pen = StructureRing::PushAt(player, world, "pen-1", TamingPen, "domestic_cage", {3, 3}, {1, 1});
    // The success rate starts at half of its maximum, which leaves room for food to raise it. The
    // feeding step looks for that chance in the popup's text.
    Messages::DomesticationInfo rein{.ItemId = "rein-1",
                                     .EntityType = Reedrunner,
                                     .PetEntityType = 3002,
                                     .Level = 6,
                                     .TotalTime = TamingSeconds,
                                     .DomesticateSuccessRate = 0.4f,
                                     .DomesticationSuccessMaxRate = 0.8f,
                                     .EatableTags = {"feed_herb"}};
    PushPen(world, pen, {rein});
    // The ring is opened only after the pushed state has arrived, since the screen is then
    // expected to have the rein chosen already.
    player.WaitUntil("the pen's state", [&] { return pen.ArtifactState.DomesticCage.has_value(); });
    player.Wait(1);
    StructureRing::Choose(player, pen, Interaction::OpenDomesticCage, "taming_pen_ring");
    player.WaitUntil("the taming pen screen", [] { return Screen() && Screen()->IsOpened(); });
    player.WaitUntil("its rein chosen", [] { return Screen()->SelectedRein() == "rein-1"; });
    player.Expect(Screen()->Panel().DomesticateButton().GetNode()->IsActive() &&
                      Screen()->Panel().TakeOutButton().GetNode()->IsActive(),
                  "a wild animal can be tamed or taken out");
    player.Wait(1);
    player.Look("taming_pen");

    player.Step("starting the taming");
    player.ClickAt(Player::CenterOf(*Screen()->Panel().DomesticateButton().GetNode()));
    player.WaitUntil("the taming started, as the server grants it",
                     [&] { return world.TimesGranted("StartDomestication") == 1; });
    // Taken from the server's clock and only once the start is granted, so the pushed times span
    // the full six seconds: a start at 1000 ends at 1006.
    const double since = Times::ServerNow();
    rein.DomesticationInProgress = true;
    rein.DomesticateSince = since;
    rein.DomesticateUntil = since + TamingSeconds;
    PushPen(world, pen, {rein});
    player.WaitUntil("the taming running", [] { return Screen()->Panel().FeedButton().GetNode()->IsActive(); });
    player.Look("taming_pen_running");

    player.Step("feeding the animal while it is tamed");
    player.ClickAt(Player::CenterOf(*Screen()->Panel().FeedButton().GetNode()));
    // May be null, or a popup that is found but hidden, so waits test IsVisible as well. The last
    // step uses it again, because the choice of reins opens in the same kind of popup.
    const auto feeding = [] { return UIManager::Popup()->FindTooltip<PetItemInteractionPopup>(); };
    player.WaitUntil("the feeding popup", [&] { return feeding() && feeding()->IsVisible(); });
    player.WaitUntil("the food that speeds the taming",
                     [&] { return feeding()->Grid()->FindIcon("leaf-0") != nullptr; });
    player.ClickAt(Player::CenterOf(*feeding()->Grid()->FindIcon("leaf-0")->GetNode()));
    player.Wait(0.3);
    player.Look("taming_pen_feeding");
    // The height shows that the text takes more than one line. At a font size of 20 it has to be
    // over 30 high, which one line of about the font's size does not reach.
    const UILabel& info = feeding()->InfoLabel();
    player.Expect(Strings::Contains(info.GetText(), L10N::T::_("길들이기 성공률")) &&
                      info.PrintedSize().y > 1.5f * static_cast<float>(info.GetFontSize()),
                  "the taming chance that the leaf would raise, on a line of its own under the animal's level");
    player.ClickAt(Player::CenterOf(*feeding()->ConfirmButton().GetNode()));
    player.WaitUntil("the leaf gone from the bag into the pen",
                     [] { return !InventorySystem::Instance()->FindItem("leaf-0"); });

    player.Step("the taming ends by itself, and its result is seen");
    // Nothing is pushed for the end. The last state already says when the taming is over, and the
    // screen has to offer the result once that time has passed.
    player.WaitUntil("the result offered", [] { return Screen()->Panel().ActionButton().GetNode()->IsActive(); }, 20);
    player.Look("taming_pen_done");
    player.ClickAt(Player::CenterOf(*Screen()->Panel().ActionButton().GetNode()));
    const auto reward = [] { return UIManager::Popup()->FindTooltip<DomesticationRewardPopup>(); };
    player.WaitUntil("the tamed animal shown", [&] { return reward() && reward()->IsVisible(); }, 10);
    player.Wait(1);
    player.Look("taming_pen_result");
    player.ClickAt(Player::CenterOf(*reward()->ConfirmButton().GetNode()));
    player.WaitUntil("the animal taken into the bag", [&] { return heard("TakeOutReinFromCage") == 1; });

    player.Step("the free place offers the reins of the bag");
    // The pen empties as the server says, once it has granted the taking out.
    player.Wait(0.5);
    // The wait above ends when the request is heard, which comes before any grant. If it was not
    // granted the pen keeps its rein, and the wait for an empty pen is not met.
    if (world.TimesGranted("TakeOutReinFromCage") == 1) PushPen(world, pen, {});
    player.WaitUntil("the pen empty", [] { return !Screen()->Panel().ShowsContents(); });
    // With no rein in the pen, the first entry of the list is a free place, and a tap on it asks
    // which rein to put there.
    player.ClickAt(Player::CenterOf(*Screen()->List().Entries().front()->GetNode()));
    player.WaitUntil("the rein choice", [&] { return feeding() && feeding()->IsVisible(); });
    player.Wait(0.5);
    player.Look("taming_pen_reins");
}

} // namespace Tarvish::Testing
