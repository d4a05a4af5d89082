// The cheat columns of debug builds: up to three columns of buttons that run developer cheats without typing them.
// The menu comes from the resource "cheat_menu_buttons"; a parent button opens a panel in the next column.
#pragma once

#include "ui/framework/screens/UIBase.h"
#include "ui/screens/devtools/cheats/CheatCommandButton.h"

#include <map>
#include <string>
#include <vector>

namespace Tarvish {

namespace Messages {
struct CheatFlags;
}
namespace Yaml {
struct RegionTemplate;
}

class Inventory;

class CheatCommandPanel;
class CheatCommandPanelContainer;
class QScrollView;

class CommandButtonGroup : public UIBase {
    COMPONENT(CommandButtonGroup, UIBase)

public:
    static constexpr int ColumnCount = 3;
    static constexpr const char* ClearInventoryMacro = "#ClearInventory2#";

    /// The panel in which the island template's button goes.
    static std::string RegionToPanelName(const Yaml::RegionTemplate& region);
    /// The items that the macro which empties the bag throws away: all but the gear, the locked items and those of no
    /// known category.
    static std::vector<std::string> DiscardedByMacro(const Inventory& inventory);
    /// The first column's panel of that name, or null.
    CheatCommandPanel* FindPanel(const std::string& name) const;
    CheatCommandPanelContainer& Column(int index) const;

protected:
    bool TryOpen() override;
    bool TryClose() override;

private:
    void OnAwake() override;
    void ReadMenu();
    void AddFirstOpenButtons();
    void AddIslandButtons();
    /// Asks for the server's switches, which set the toggles.
    void RequestFlags();
    void AddSkillButtons(const std::string& skills);
    void OnCheatFlags(const Messages::CheatFlags& flags);
    void RefreshPanelContainers(int column, const std::string& panelName);
    void ShowColumns(bool shown);
    void panel_ButtonClicked(CheatCommandPanel& panel, CheatCommandButton& button, int count);
    void OpenChild(CheatCommandPanel& panel, CheatCommandButton& button);
    void OpenPage(CheatCommandPanel& panel, const std::string& page);
    void ClearInventoryWithoutTools();

    Link<QScrollView> _mainScroll;
    Link<Node> _touchBox;
    std::vector<Ref<CheatCommandPanelContainer>> _panelContainers;
    std::map<std::string, int> _pagePanelNames;
    bool _initializedDynamicMenuButtons = false;
    std::string _commandForAfterConfirm;
    std::string _commandFormatForInputNumber;
};

} // namespace Tarvish
