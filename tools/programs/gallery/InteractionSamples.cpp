// The interaction ring around a shelter, and the context action bar, as the island would fill them.
#include "Samples.h"

#include "core/text/L10N.h"
#include "engine/scene/Frame.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/interaction/LowEnergyWarning.h"
#include "net/Packet.h"
#include "net/messages/map/Exploration.h"
#include "ui/screens/interaction/ContextActionGroupBase.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/detector/DetectWarpHoleNearbyMarker.h"
#include "ui/screens/interaction/detector/DetectWarpHoleUI.h"

namespace Tarvish::Gallery {

namespace {

using Interaction = InteractionData::Interaction;

/// Fills the interaction system's list as a Touched reply of a washable shelter would.
void FillMenu(std::string_view name, std::initializer_list<Interaction> codes, bool lastDenied = false) {
    InteractionMenuList& list = InteractionSystem::Instance()->MenuList();
    list.Reset();
    for (const Interaction code : codes) list.Add(code);
    if (lastDenied) {
        InteractionMenuData denied = list[list.Count() - 1];
        denied.Disabled = denied.AccessDenied = true;
        list.Add(denied);
    }
    list.Name = L10N::T::_(name);
}

void ShowRing(Node& screen, std::string_view name, std::initializer_list<Interaction> codes, bool lastDenied) {
    FillMenu(name, codes, lastDenied);
    auto* ring = screen.Get<InteractionGroup>()->InteractionMenu();
    ring->Show();
    InteractionSystem::Instance()->MenuList().Apply();
    for (int frame = 0; frame < 30; ++frame) Frame::Step(0.05);
}

const bool shelter = AddSample("ui/screens/interaction/InteractionGroup", [](Node& screen) {
    ShowRing(screen, "천막", {Interaction::Rest, Interaction::Wash, Interaction::DestructArtifact}, false);
});

const bool paged = AddSample(
    "ui/screens/interaction/InteractionGroup",
    [](Node& screen) {
        ShowRing(screen, "작업대",
                 {Interaction::Craft, Interaction::UseWarehouse, Interaction::Inventory, Interaction::RepairArtifact,
                  Interaction::GetTimeline, Interaction::Capsulate, Interaction::RemodelArtifact,
                  Interaction::DestructArtifact},
                 true);
    },
    "many");

const bool storeys = AddSample(
    "ui/screens/interaction/InteractionGroup",
    [](Node& screen) {
        ShowRing(screen, "천막", {Interaction::ExtendFloor, Interaction::AddOnManage, Interaction::DestructArtifact},
                 false);
        screen.Get<InteractionGroup>()->InteractionMenu()->ShowSubmenus(
            Interaction::ExtendFloor, {Interaction::ExtendFloorWithRoof, Interaction::ExtendFloorWithoutRoof});
        for (int frame = 0; frame < 10; ++frame) Frame::Step(0.05);
    },
    "storeys");

const bool actions = AddSample("ui/screens/interaction/ContextActionGroup", [](Node& screen) {
    std::vector<InteractionMenuData> list{Interaction::ToUpstair, Interaction::WashBody, Interaction::DrinkWater,
                                          Interaction::LookAroundArtifact};
    auto* bar = screen.Get<ContextActionGroupBase>();
    bar->ShowActions(list);
    for (int frame = 0; frame < 10; ++frame) Frame::Step(0.05);
});

const bool lowEnergy = AddSample(
    "Popup/ConfirmPopup",
    [](Node&) {
        Network::PacketHeader warning;
        warning.ReplyOf = 1;
        LowEnergyWarning::Show(warning, {});
    },
    "low_energy");

} // namespace

} // namespace Tarvish::Gallery

namespace Tarvish::Gallery {
namespace {

/// The warp-hole search's radar with its results swept out, and the marker towards a nearby crater.
const bool detector = AddSample("ui/screens/interaction/DetectWarpHoleUI", [](Node& screen) {
    auto* detector = screen.Get<DetectWarpHoleUI>();
    DetectWarpHoleUI::ShowScanner({{.Tile = {30, 60}, .Type = Shared::System::PointOfInterest::Warphole},
                                   {.Tile = {-40, 10}, .Type = Shared::System::PointOfInterest::Port},
                                   {.Tile = {8, -12}, .Type = Shared::System::PointOfInterest::Crater}});
    detector->NearbyMarker().Show(Shared::System::PointOfInterest::Crater, {-3000, 0, 2500});
    detector->Active(DetectWarpHoleUI::EnabledType::NearbyMarker, true);
    for (int frame = 0; frame < 110; ++frame) Frame::Step(0.05);
});

} // namespace
} // namespace Tarvish::Gallery
