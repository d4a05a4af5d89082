// An estate's warphole against the online world: its ring first activates it, and once active offers the way to the
// player's personal island and to their town island. Each warp goes the map system's way (its message and timer),
// and the player lands on that island.
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "logic/map/MapSystem.h"
#include "logic/timers/PredictTimer.h"
#include "support/client/journey/Road.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/alarms/AlarmMessageWidget.h"
#include "ui/screens/alarms/MessageClearance.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;
constexpr uint16_t WarpholeType = 6074;

/// The estate's warphole beside the player, pushed on an island that does not have it yet; the server gives it the same
/// id on every island.
const Artifact& Warphole(Player& player, Online::OnlineWorld& world) {
    if (const Artifact* there = ArtifactManager::Instance()->Find("estate-hole")) return *there;
    return StructureRing::PushBeside(player, world, "estate-hole", WarpholeType, "cargo_warphole", {2, 1});
}

/// Whether the system message shown with that text stands in the clear of the open ring's name and entries.
bool MessageClearOfRing(const std::string& text) {
    const auto* group = UIManager::FindScript<InteractionGroup>();
    const auto* alarms = UIManager::FindScript<AlarmGroup>();
    std::vector<const UIWidget*> ring;
    for (const UIWidget* widget : MessageClearance::Shown())
        if (group && widget->GetNode()->IsUnder(group->GetNode())) ring.push_back(widget);
    if (ring.empty() || !alarms) return false;
    for (const AlarmMessageWidget* box : alarms->GetNode()->GetAllInChildren<AlarmMessageWidget>()) {
        if (!box->GetNode()->IsActive() || box->Text != text) continue;
        const auto* frame = box->GetNode()->Get<UIWidget>();
        if (!frame || frame->GetNode()->LocalPosition() != box->TargetPosition) return false;
        const Bounds own = frame->CalculateBounds(box->GetNode());
        return std::ranges::all_of(ring, [&](const UIWidget* widget) {
            const Bounds around = widget->CalculateBounds(box->GetNode());
            return around.Min.y >= own.Max.y || around.Max.y <= own.Min.y || around.Min.x >= own.Max.x ||
                   around.Max.x <= own.Min.x;
        });
    }
    return false;
}

/// Chooses that warp in the warphole's ring and waits through its message and timer to the arrival.
void WarpBy(Player& player, Online::OnlineWorld& world, Interaction entry, MapSystem::WarpTo to,
            const std::string& regionId, std::string_view look) {
    const std::string request(EnumName(entry));
    // A notice that comes while the ring is open leaves its name and entries readable.
    const auto noticeClear = [&] {
        const std::string notice = L10N::T::_("요청을 처리하지 못했습니다.");
        UIManager::SystemMsg(notice, 10);
        player.WaitUntil("the notice clear of the ring", [&] { return MessageClearOfRing(notice); });
        player.Wait(0.5);
        player.Look(Concat(look, "_ring_notice"));
    };
    StructureRing::Choose(player, Warphole(player, world), entry, Concat(look, "_ring"), false, noticeClear);
    player.WaitUntil(Concat("the request ", request),
                     [&] { return std::ranges::count(world.FrontendHeard(), request) == 1; });
    const std::string message = MapSystem::GetWarpMsg({}, to);
    player.WaitUntil(Concat("the warp's message: ", message),
                     [&] { return player.Read().find(message) != std::string::npos; });
    player.WaitUntil("the warp's timer", [] { return MapSystem::Instance()->WarpTimer->GetRatio() > 0; });
    player.Wait(0.5);
    player.Look(Concat(look, "_timer"));
    Road::LandOn(player, regionId);
    player.Wait(1);
    player.Look(look);
    if (player.IsMobile()) Road::CloseMenu(player);
}

} // namespace

JOURNEY(online_estate_warpholes) {
    Online::OnlineWorld world(Online::Fixture::Named("estate_warpholes"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("activating the estate's warphole");
    const Artifact& hole = Warphole(player, world);
    StructureRing::Choose(player, hole, Interaction::ActivatePersonalRegionWarphole, "estate_warphole_inactive");
    player.WaitUntil("the activation asked for",
                     [&] { return std::ranges::count(world.FrontendHeard(), "ActivePersonalRegionWarphole") == 1; });
    player.WaitUntil("the ring to go", [] { return StructureRing::FirstEntry() == nullptr; });

    player.Step("through it to the personal island");
    WarpBy(player, world, Interaction::WarpToPersonalRegion, MapSystem::WarpTo::PersonalEstate, "cove",
           "estate_warphole_personal");

    player.Step("and on to the town island");
    WarpBy(player, world, Interaction::WarpToUrbanRegion, MapSystem::WarpTo::UrbanEstate, "town1",
           "estate_warphole_urban");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
