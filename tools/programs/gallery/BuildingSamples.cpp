// The creative island's build panel in the recipe selector, the build placement screen with its word on what to do,
// and the god-mode screen with add-ons in the strip and one of them in hand.
#include "SampleWorld.h"
#include "Samples.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/items/Prototypes.h"
#include "data/items/Tags.h"
#include "data/util/Loader.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/RecipeContainer.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/crafting/Recipes.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/building/ArtifactAddonSelector.h"
#include "ui/screens/building/ArtifactGodModeGroup.h"
#include "ui/screens/building/BuildGridGroupBase.h"
#include "ui/screens/crafting/RecipeSelectorGroup.h"
#include "ui/toolkit/widgets/UIRect.h"

namespace Tarvish::Gallery {

namespace {

using L10N::T::_;

constexpr const char* AddOns[] = {"door_02_plank",     "door_03_curtain",     "window_01_lattice",
                                  "window_02_shutter", "wall_deco_01_wreath", "wall_deco_02_torch"};

void ShowPlacement(Node& screen) {
    auto& placement = *screen.Get<BuildGridGroupBase>();
    placement.SetComment(L10N::T::Format(_("[size=32]{0}[/size]{1}[D9D9DB]{2}[-]"), _("건설 부지를 선택하세요."),
                                         std::string("\n"), _("건물이 온전히 사유지 안에 있어야 보호를 받습니다.")));
}

void FillBagWithAddOns() {
    Yaml::Util::Loader::Load();
    Inventory& bag = InventorySystem::Instance()->PlayerInventory();
    bag.Items.clear();
    for (const char* id : AddOns) {
        const auto* levels = Yaml::PrototypeYaml::Get(id);
        if (!levels || levels->empty()) continue;
        const Yaml::Prototype& prototype = levels->front();
        auto item = std::make_shared<ItemData>();
        item->Id = std::string("sample_") + id;
        item->PrototypeId = id;
        item->Prototype = &prototype;
        item->Name = prototype.Name;
        item->Icon = {prototype.Icon, "", {}};
        std::vector<TagData> tags;
        for (const char* type : {"door", "window", "wall_deco"}) {
            if (std::string_view(id).starts_with(type)) tags.emplace_back(type, 1, Yaml::TagYaml::GetOrEmpty(type));
        }
        item->SetTags(std::move(tags));
        bag.Items.push_back(std::move(item));
    }
}

void ShowGodMode(Node& screen) {
    FillBagWithAddOns();
    auto& godMode = *screen.Get<ArtifactGodModeGroup>();
    // It opens only beside a building; the studio has none, so it shows its parts as they would stand.
    godMode.GetRect()->SetEnabled(true);
    godMode.SetChildrenActive(true);
    Part<ArtifactAddonSelector>(screen, "Strip").ResetAddonList();
    const std::string name = InventorySystem::Instance()->PlayerItemList().front()->Name;
    godMode.SetSelectedAddonName(&name);
}

/// The recipe selector of the creative island, which shows the build panel for a blueprint.
/// The creative island's build panel, open on a blueprint.
void ShowBuildPanelOn(Node& screen, const std::string& blueprint) {
    LoadModels();
    UnlockBlueprints();
    const ClusterMode wasMode = std::exchange(GameManager::ClusterMode, ClusterMode::Editable);
    auto& selector = *screen.Get<RecipeSelectorGroup>();
    selector.Close();
    selector.UIBase::Open();
    selector.Open(Crafting::CategoryItem::Kind::Building, blueprint);
    GameManager::ClusterMode = wasMode;
    AwaitModel(screen.Find("Content/Detail/BuildCheat/Body/View/Preview/Model"));
}

void ShowBuildPanel(Node& screen) {
    ShowBuildPanelOn(screen, "house_modular");
}

/// The bath hut, which shelters and washes.
void ShowBathHut(Node& screen) {
    ShowBuildPanelOn(screen, "bathhouse");
}

/// The campfire, whose cooking a local island does not offer.
void ShowCampfire(Node& screen) {
    ShowBuildPanelOn(screen, "campfire");
}

/// The workbench, on which a local island crafts nothing.
void ShowWorkbench(Node& screen) {
    ShowBuildPanelOn(screen, "workbench");
}

/// Z over the recipes, with nothing lately come into the bag: the passing notice stands over the search line.
void NoticeOverRecipes(Node& screen) {
    ShowWorkbench(screen);
    UIManager::SystemMsg(L10N::T::_("최근 가방에 들어온 물건이 없습니다."), 10);
}

/// The creative island's natural objects on the build panel, after the structures under their category's name.
/// The build panel on a blueprint without a picture of its model.
void ShowUnpicturedPanelOn(Node& screen, const std::string& blueprint) {
    const ClusterMode wasMode = std::exchange(GameManager::ClusterMode, ClusterMode::Editable);
    UnlockBlueprints();
    auto& selector = *screen.Get<RecipeSelectorGroup>();
    selector.Close();
    selector.UIBase::Open();
    selector.Open(Crafting::CategoryItem::Kind::Building, blueprint);
    GameManager::ClusterMode = wasMode;
}

void ShowNaturalPanel(Node& screen) {
    ShowUnpicturedPanelOn(screen, "natural_10004");
}

/// A piece of road, which is only built.
void ShowRoadPanel(Node& screen) {
    ShowUnpicturedPanelOn(screen, "road_dirt");
}

const bool registered = AddSample("ui/screens/building/BuildGridGroup", ShowPlacement) &&
                        AddSample("ui/screens/crafting/RecipeSelectorGroup", ShowNaturalPanel, "natural_panel") &&
                        AddSample("ui/screens/crafting/RecipeSelectorGroup", ShowRoadPanel, "road_panel") &&
                        AddSample("ui/screens/crafting/RecipeSelectorGroup", ShowBuildPanel, "build_panel") &&
                        AddSample("ui/screens/crafting/RecipeSelectorGroup", ShowBathHut, "bath_hut") &&
                        AddSample("ui/screens/crafting/RecipeSelectorGroup", ShowCampfire, "campfire") &&
                        AddSample("ui/screens/crafting/RecipeSelectorGroup", ShowWorkbench, "workbench") &&
                        AddSample("ui/screens/crafting/RecipeSelectorGroup", NoticeOverRecipes, "notice") &&
                        AddSample("ui/screens/building/ArtifactGodModeGroup", ShowGodMode);

} // namespace

} // namespace Tarvish::Gallery
