// The interaction ring around a shelter, and the context action bar, as the island would fill them.
#include "Samples.h"

#include "actors/ObjectIdentifier.h"
#include "actors/animals/AnimalBehavior.h"
#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/base/Time.h"
#include "engine/scene/Frame.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/gathering/GatheringData.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/interaction/LowEnergyWarning.h"
#include "net/Packet.h"
#include "net/messages/crafting/Crafting.h"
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
    ShowRing(screen, "목욕 오두막", {Interaction::Rest, Interaction::Wash, Interaction::DestructArtifact}, false);
});

/// An animal that offers only a fight: the PC ring shows one large battle entry in place of the wheel.
const bool battle = AddSample(
    "ui/screens/interaction/InteractionGroup",
    [](Node& screen) {
        auto* boar = Node::Create("Boar")->Add<AnimalBehavior>();
        boar->GetNode()->Tag = ObjectIdentifier::CreatureTag;
        boar->SetAlive(true, true);
        InteractionSystem::Instance()->LastInteractionTarget = InteractionObject(boar->GetNode());
        ShowRing(screen, "이끼등", {Interaction::Attack}, false);
        InteractionSystem::Instance()->LastInteractionTarget.reset();
    },
    "battle");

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

/// The longest names that a ring shows, each on two lines.
const bool longNames = AddSample(
    "ui/screens/interaction/InteractionGroup",
    [](Node& screen) {
        ShowRing(screen, "무전소",
                 {Interaction::CancelAllMissions, Interaction::GiveClothesRepairKit50,
                  Interaction::SailingRoutesOfParty, Interaction::ParticipateAcceleration, Interaction::SailingWithdraw,
                  Interaction::Rest},
                 false);
    },
    "long_names");

/// Another player's ring: the name, with the level that the client adds on its own line.
const bool player = AddSample(
    "ui/screens/interaction/InteractionGroup",
    [](Node& screen) {
        FillMenu("", {Interaction::GetProfile, Interaction::Whisper}, false);
        InteractionSystem::Instance()->MenuList().Name = L10N::T::Format("Oskar\n[ffb040]{0:lv:}[-]", 60);
        auto* ring = screen.Get<InteractionGroup>()->InteractionMenu();
        ring->Show();
        InteractionSystem::Instance()->MenuList().Apply();
        for (int frame = 0; frame < 30; ++frame) Frame::Step(0.05);
    },
    "player");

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

/// A tree's logs, three of them reserved after the one under way, and branches of a higher level that want a better
/// axe.
const bool gathering = AddSample(
    "ui/screens/interaction/InteractionGroup",
    [](Node& screen) {
        const auto collect = [](const char* id, const char* name, const char* icon, int amount, int performance) {
            auto data =
                std::make_shared<GatheringData>(Messages::Generator{.Id = id,
                                                                    .Level = std::string_view(id) == "branch" ? 4 : 2,
                                                                    .Icon = icon,
                                                                    .Amount = amount,
                                                                    .Duration = 3,
                                                                    .ToolRequirements = {{"axe", 2}},
                                                                    .Enabled = true},
                                                std::string_view(id) == "log");
            data->Name = L10N::T::_(name);
            data->BestPerformance = performance;
            InteractionMenuData entry(Interaction::Collect);
            entry.Id = id;
            entry.Count = amount;
            entry.Duration = data->Duration;
            entry.SetIcon({.Main = icon});
            // As the island names them: the branches stand two levels above the tree, and say so.
            if (data->Level > 2)
                entry.SetName(L10N::T::_("{0} <weak>{1:lv:}</weak>", data->Name, data->Level));
            else
                entry.SetName(data->Name);
            entry.GatheringData = data;
            return entry;
        };
        const InteractionMenuData logs = collect("log", "통나무", "icon_item_log", 5, 2);
        auto* ring = screen.Get<InteractionGroup>()->InteractionMenu();
        InteractionMenuList& list = InteractionSystem::Instance()->MenuList();
        list.Reset();
        list.Add(logs);
        list.Add(collect("branch", "나뭇가지", "icon_item_branch", 4, 0));
        list.Name = L10N::T::_("큰 나무");
        ring->Show();
        list.Apply();
        InteractionSystem::CurrentMenu = logs;
        InteractionSystem::Instance()->ReservationQueue().Push(logs, 3);
        for (int frame = 0; frame < 30; ++frame) Frame::Step(0.05);
        InteractionSystem::CurrentMenu = {};
    },
    "reserved");

/// A workbench with three logs made, an axe under way and a free slot in its queue.
void ShowWorkbench(Node& screen) {
    Yaml::Util::Loader::Load();
    RecipeSystem::Instance()->BuildCatalogue();
    InteractionSystem& system = *InteractionSystem::Instance();
    Node* bench = Node::Create("Workbench", &screen);
    const auto log = [](const char* id) { return Messages::Item{.Id = id, .Prototype = "log", .Level = 1, .Size = 3}; };
    system.MenuList().Reset();
    system.MenuList().Add(Interaction::Craft);
    system.MenuList().Add(Interaction::Dye);
    system.MenuList().Add(Interaction::DestructArtifact);
    system.MenuList().Name = L10N::T::_("작업대");
    system.ShowClientMenuList(bench);
    system.LastTouched = {.EntityId = system.Target()->EntityId()};
    system.LastTouched.Workbench = Messages::Workbench{
        .Capacity = 3,
        .Craftings = {{.Id = "running", .RecipeId = "axe_stone", .Since = Time::Unix(), .Duration = 556}},
        .Crafteds = {{.Id = "made", .Items = {log("a"), log("b"), log("c")}}}};
    auto* ring = screen.Get<InteractionGroup>()->InteractionMenu();
    ring->Show();
    system.MenuList().Apply();
    for (int frame = 0; frame < 30; ++frame) Frame::Step(0.05);
}

/// The ring follows the last thing touched, asking a world camera each frame where it stands, and so would make one
/// on request in every later sample: the bench goes, and the ring lets go of it.
void ForgetWorkbench(Node& screen) {
    InteractionSystem& system = *InteractionSystem::Instance();
    system.SetInteractionTarget(std::nullopt);
    system.LastInteractionTarget.reset();
    if (Node* bench = screen.Find("Workbench")) bench->DestroyNow();
}

const bool workbench = Samples()
                           .emplace_back(Sample{.Template = "ui/screens/interaction/InteractionGroup",
                                                .Variant = "workbench",
                                                .Fill = ShowWorkbench,
                                                .Tidy = ForgetWorkbench})
                           .Fill != nullptr;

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
