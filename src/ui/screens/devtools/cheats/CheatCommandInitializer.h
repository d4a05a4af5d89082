// The names of the cheat menu: its panels, and the button types of the resource "cheat_menu_buttons".
#pragma once

#include "engine/reflect/Fields.h"

#include <string>

namespace Tarvish::CheatCommandInitializer {

// Read as a list of columns, each mapping panel names to lists of ButtonDefine.
inline constexpr const char* MenuResource = "devtools/cheat_menu_buttons";

// This name and the item, animal, collectible and market ones also serve as page names: a Page
// button's command is looked up among them to find the tab to open.
inline constexpr const char* BlueprintPanelName = "#Blueprint#";
inline constexpr const char* CollectiblePanelName = "#Collectible#";
inline constexpr const char* ItemPanelName = "#Item#";
inline constexpr const char* AnimalPanelName = "#Animal#";
inline constexpr const char* MarketPanelName = "#Market#";
inline constexpr const char* EmigratePanelName = "#Emigrate#";
// The skill list is requested only when the menu has a panel of this name.
inline constexpr const char* SkillLearningPanelName = "#SkillLearning#";
inline constexpr const char* ClearInventoryWithoutToolPanelName = "#ClearInventory2#";

// The island names from here on are results of RegionToPanelName. A region whose panel the menu
// does not define gets no button.
inline constexpr const char* RiskIslandPanelName = "#Risky#";
inline constexpr const char* UrbanIslandPanelName = "#Urban#";
inline constexpr const char* RuralIslandPanelName = "#Rural#";
inline constexpr const char* ApopeniaIslandPanelName = "#Apopenia#";
inline constexpr const char* PersoanlIslandPanelName = "#Persoanl#";
inline constexpr const char* TotorialIslandPanelName = "#Tutorial#";
inline constexpr const char* SeasonalIslandPanelName = "#Seasonal#";
inline constexpr const char* OutpostIslandPanelName = "#Outpost#";
inline constexpr const char* RaidIslandPanelName = "#Raid#";
inline constexpr const char* MiscIslandPanelName = "#Misc#";

// Compared exactly, case included, with ButtonDefine::type. Select and separator buttons have no
// name here, so the resource cannot ask for them.
inline constexpr const char* ButtonTypeParent = "Parent";
inline constexpr const char* ButtonTypePush = "Push";
inline constexpr const char* ButtonTypeToggle = "Toggle";
inline constexpr const char* ButtonTypeInput = "Input";
inline constexpr const char* ButtonTypeConfirm = "Confirm";
inline constexpr const char* ButtonTypePage = "Page";
inline constexpr const char* ButtonTypeMacro = "Macro";

/// One button of the resource.
struct ButtonDefine {
    // AddButton unpacks this struct by position. Swapping two of the strings would still compile
    // there but mix up their meanings.
    std::string type;
    std::string text;
    std::string command;
    // Used by Input as the prompt and by Confirm as the question; the other types ignore it.
    std::string message;
    bool disabled = false;
    FIELDS(type, text, command, message, disabled)
};

} // namespace Tarvish::CheatCommandInitializer
