/*
 * Builds the cheat menu's columns from a resource and carries out what its buttons ask for.
 * Awakening makes the columns, reads the menu into panels and hides all of it; the first opening
 * adds the island and skill buttons and asks for the toggle states. Each panel reports clicks to
 * panel_ButtonClicked, which runs a command, asks the user first, or changes the panels to the
 * right. Which child panels are open is kept only in the checked state of the ParentMenu buttons,
 * and RefreshPanelContainers follows it from column to column.
 */
#include "ui/screens/devtools/cheats/CommandButtonGroup.h"

#include "app/GameManager.h"
#include "core/json/Json.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "data/islands/RegionTemplates.h"
#include "data/items/Prototypes.h"
#include "devtools/console/Commands.h"
#include "engine/base/Strings.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/session/Developer.h"
#include "net/messages/session/Replies.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/TextInputPopup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/devtools/cheats/CheatCommandInitializer.h"
#include "ui/screens/devtools/cheats/CheatCommandPanel.h"
#include "ui/screens/devtools/cheats/CheatCommandPanelContainer.h"
#include "ui/screens/devtools/make/MakeCheatGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/events/PointerEvents.h"

#include <regex>

namespace Tarvish {

DEFINE_COMPONENT(CommandButtonGroup, _mainScroll, _touchBox);

namespace {

using ButtonType = CheatCommandButton::ButtonType;
using namespace CheatCommandInitializer;
using Menu = std::vector<OrderedMap<std::string, std::vector<ButtonDefine>>>;

constexpr const char* InactiveTemplates = "이하 비활성화 된 템플릿들";
/// Kept in the inventory by the macro that empties it.
constexpr std::string_view KeptCategories[] = {"weapon/tool", "accessory", "clothing"};

// Chooses the panel's Add method by the type's name; a name that matches none adds no button.
void AddButton(CheatCommandPanel& panel, const ButtonDefine& define) {
    // The resource holds source texts, as a template does.
    const auto& [type, source, command, sourceMessage, disabled] = define;
    const std::string text = L10N::T::_(source);
    // An empty message stays empty and is not looked up as a text.
    const std::string message = sourceMessage.empty() ? "" : L10N::T::_(sourceMessage);
    if (type == ButtonTypeParent)
        panel.AddParentMenuButton(text, command, disabled);
    else if (type == ButtonTypePush)
        panel.AddPushButton(text, command, disabled);
    else if (type == ButtonTypeToggle)
        panel.AddToggleButton(text, command, disabled);
    else if (type == ButtonTypeInput)
        panel.AddInputNumberButton(text, message, command, disabled);
    else if (type == ButtonTypeConfirm)
        panel.AddConfirmButton(text, message, command, disabled);
    else if (type == ButtonTypePage)
        panel.AddPageButton(text, command, disabled);
    else if (type == ButtonTypeMacro)
        panel.AddMacroButton(text, command, disabled);
}

} // namespace

// The id's pattern is tried before the role. An id such as "s03_x" is seasonal, "ra01" a raid and
// "ua01" goes to the Apopenia panel. "ub12" fits the two-letter pattern but neither prefix, so its
// role decides.
std::string CommandButtonGroup::RegionToPanelName(const Yaml::RegionTemplate& region) {
    using Shared::Region::Role;
    const std::string& id = region.Id;
    if (id.empty()) return MiscIslandPanelName;
    // Static, so the patterns are compiled once and not for each region.
    static const std::regex seasonal("^[a-z]{1}[0-9]{2}_{1}"), paired("^[a-z]{2}[0-9]{2}");
    if (std::regex_search(id, seasonal)) return SeasonalIslandPanelName;
    if (std::regex_search(id, paired)) {
        if (id.starts_with("ra")) return RaidIslandPanelName;
        if (id.starts_with("ua")) return ApopeniaIslandPanelName;
    }
    switch (region.Role) {
    case Role::Tutorial:
    case Role::Safehouse: return TotorialIslandPanelName;
    case Role::Rural: return RuralIslandPanelName;
    case Role::Risky: return RiskIslandPanelName;
    case Role::Outpost: return OutpostIslandPanelName;
    case Role::Urban: return UrbanIslandPanelName;
    case Role::Personal: return PersoanlIslandPanelName;
    default: return MiscIslandPanelName;
    }
}

CheatCommandPanelContainer& CommandButtonGroup::Column(int index) const {
    // at() throws for an index outside the columns, so callers check the range first.
    return *_panelContainers.at(index);
}

CheatCommandPanel* CommandButtonGroup::FindPanel(const std::string& name) const {
    // Searches from the first column on, so the leftmost panel wins if two columns use one name.
    for (const auto& column : _panelContainers) {
        if (CheatCommandPanel* panel = column->GetPanel(name)) return panel;
    }
    return nullptr;
}

void CommandButtonGroup::OnAwake() {
    UIBase::OnAwake();
    // The columns must exist and be initialised before ReadMenu, which creates panels in them by
    // index.
    _mainScroll->Nodes.Set(ColumnCount);
    for (int index = 0; index < ColumnCount; ++index) {
        auto* column = _mainScroll->Nodes.Get<CheatCommandPanelContainer>(index);
        column->Init(index);
        _panelContainers.emplace_back(column);
    }
    _mainScroll->Reposition();
    PointerEvents::Get(_touchBox.Get())->Pressed.Add(this, [this](Node*, bool down) {
        // Reacts to the release and not to the press, so the menu closes when the pointer is let
        // go.
        if (!down) ForceClose();
    });
    Connections::Frontend().On<Messages::CheatFlags>(this, &CommandButtonGroup::OnCheatFlags);
    OnOpenSucceed.Add(this, &CommandButtonGroup::AddFirstOpenButtons);
    ReadMenu();
    // Shows the first column's unnamed panel while the columns are still being set up; the next
    // line hides the whole until TryOpen.
    RefreshPanelContainers(0, "");
    ShowColumns(false);
    // Maps a Page button's command to a tab of the item-making screen. The tabs are stored as int
    // and cast back in OpenPage.
    _pagePanelNames = {{BlueprintPanelName, int(MakeCheatGroup::Tab::Build)},
                       {ItemPanelName, int(MakeCheatGroup::Tab::Item)},
                       {CollectiblePanelName, int(MakeCheatGroup::Tab::Gathering)},
                       {AnimalPanelName, int(MakeCheatGroup::Tab::Animal)},
                       {MarketPanelName, int(MakeCheatGroup::Tab::Market)}};
}

void CommandButtonGroup::ReadMenu() {
    // An unreadable resource gives an empty menu: the columns stay without panels, and later
    // lookups by FindPanel return null.
    const Menu menu = Json::ReadFromFile<Menu>(MenuResource).value_or(Menu{});
    // Columns of the resource beyond ColumnCount are ignored.
    for (int index = 0; index < std::min<int>(ColumnCount, std::ssize(menu)); ++index) {
        for (const auto& [name, buttons] : menu[index]) {
            CheatCommandPanel& panel = Column(index).CreatePanel(name, "");
            // Subscribed before the buttons are added, which works because the event belongs to
            // the panel.
            panel.ButtonClicked.Add(this, &CommandButtonGroup::panel_ButtonClicked);
            for (const ButtonDefine& define : buttons) AddButton(panel, define);
        }
    }
}

bool CommandButtonGroup::TryOpen() {
    UIBase::TryOpen();
    ShowColumns(true);
    // Each opening starts at the scroll view's initial position again; the panels that were open
    // stay open.
    _mainScroll->ResetPosition();
    return true;
}

bool CommandButtonGroup::TryClose() {
    UIBase::TryClose();
    ShowColumns(false);
    return true;
}

void CommandButtonGroup::ShowColumns(bool shown) {
    _mainScroll->GetNode()->SetActive(shown);
    // The touch box goes with the columns, so it does not catch presses while they are hidden.
    _touchBox->SetActive(shown);
}

// The buttons of the first opening

void CommandButtonGroup::AddFirstOpenButtons() {
    // The exchange returns the old value and sets the flag, so the rest runs at the first opening
    // only. A second run would add each island button again.
    if (std::exchange(_initializedDynamicMenuButtons, true)) return;
    AddIslandButtons();
    if (FindPanel(SkillLearningPanelName)) {
        Connections::Frontend()
            .Send(Messages::Cheat{"sc"})
            .On<Messages::Info>(this, [this](const Messages::Info& info) { AddSkillButtons(info.Text); });
    }
    RequestFlags();
}

// Runs at the first opening and after each click on a toggle, so the check marks follow the
// reported state and not the click itself.
void CommandButtonGroup::RequestFlags() {
    // Only an online server tells its switches. The local server keeps none, so offline the toggles show the client's
    // own switches and nothing else.
    if (GameManager::ClusterMode == ClusterMode::Online)
        Connections::Frontend().Send(Messages::GetCheatFlags{}, true);
    else
        OnCheatFlags({});
}

void CommandButtonGroup::AddIslandButtons() {
    std::vector<const Yaml::RegionTemplate*> active, inactive;
    for (const auto& [id, region] : Yaml::RegionTemplateDict::All())
        (region.Active ? active : inactive).push_back(&region);
    const auto add = [this](const Yaml::RegionTemplate& region) {
        CheatCommandPanel* panel = FindPanel(RegionToPanelName(region));
        // The region "ra01" gets a button labelled "ra01" that runs "em ra01".
        if (panel) panel->AddPushButton(region.Id, Concat("em ", region.Id));
        return panel;
    };
    // Active regions go in first, so that each panel's separator stands between them and the
    // inactive ones.
    for (const auto* region : active) add(*region);
    std::vector<CheatCommandPanel*> marked;
    for (const auto* region : inactive) {
        CheatCommandPanel* panel = FindPanel(RegionToPanelName(*region));
        if (!panel) continue;
        // Remembers the panels that already have a separator: three inactive regions in one panel
        // share a single one, and a panel without inactive regions gets none.
        if (std::ranges::find(marked, panel) == marked.end()) {
            panel->AddSeperatorButton(L10N::T::_(InactiveTemplates));
            marked.push_back(panel);
        }
        add(*region);
    }
}

void CommandButtonGroup::AddSkillButtons(const std::string& skills) {
    CheatCommandPanel* panel = FindPanel(SkillLearningPanelName);
    // Without a panel or a reply text there is nothing to list, and the button for learning all
    // skills is left out as well.
    if (!panel || skills.empty()) return;
    panel->AddPushButton(L10N::T::_("모든 스킬 배우기"), "scl all");
    const std::vector<std::string> lines = Strings::Split(skills, '\n');
    // Starts at 1, so the first line of the reply never becomes a button.
    for (std::size_t index = 1; index < lines.size(); ++index) {
        // substr(2) throws on a line shorter than two characters, and a text that ends in a line
        // break can leave such a line.
        if (lines[index].size() < 2) continue;
        // Drops the two characters before the name: "- abc" gives the button "abc" with the
        // command "scl abc".
        const std::string skill = lines[index].substr(2);
        panel->AddPushButton(skill, Concat("scl ", skill));
    }
}

void CommandButtonGroup::OnCheatFlags(const Messages::CheatFlags& received) {
    // A copy, because the message is const and the client's own switch is added to it.
    auto flags = received.Flags;
    // The attack range is a switch of the client, so its local state replaces any value received
    // under that name.
    flags[Development::Commands::CheatClientAttackRange] = Development::Commands::GetAttackRangeState();
    for (const auto& column : _panelContainers) {
        for (const auto& [name, panel] : column->Panels()) {
            for (CheatCommandButton* toggle : panel->GetButtons(ButtonType::Toggle)) {
                // Flags are keyed with underscores where commands have spaces: the command "a b"
                // is looked up as "a_b".
                const auto found = flags.find(Strings::Replace(toggle->Command, " ", "_"));
                // A toggle without a flag is shown as off.
                toggle->SetIsChecked(found != flags.end() && found->second);
            }
        }
    }
}

// Columns

void CommandButtonGroup::RefreshPanelContainers(int column, const std::string& panelName) {
    // Starts with the requested panel; from the next column on, the name comes from the first
    // checked ParentMenu button of the panel just shown.
    std::string name = panelName;
    for (int index = column; index < ColumnCount; ++index) {
        CheatCommandPanel* shown = Column(index).ShowPanel(name);
        // Cleared before the search, so that without a checked parent the next column is asked for
        // the empty name, which closes it unless it has an unnamed panel. If column 0 has "#Item#"
        // checked, column 1 shows "#Item#", and the search goes on from there.
        name.clear();
        if (!shown) continue;
        for (CheatCommandButton* parent : shown->GetButtons(ButtonType::ParentMenu)) {
            if (parent->isChecked) {
                name = parent->Command;
                break;
            }
        }
    }
}

void CommandButtonGroup::panel_ButtonClicked(CheatCommandPanel& panel, CheatCommandButton& button, int count) {
    auto& commands = *Development::Commands::Instance();
    switch (button.CommandType) {
    case ButtonType::Push:
        // A click on the button itself comes with count 0 and still runs once; a repeat button of
        // 5 runs the command five times.
        for (int run = 0; run < std::max(1, count); ++run) commands.Cheat(button.Command);
        break;
    case ButtonType::Toggle:
        commands.Cheat(button.Command);
        // Asks for the states again instead of flipping the check mark here, since the command may
        // not have changed the switch.
        RequestFlags();
        break;
    case ButtonType::Confirm:
        // Kept in a member because the answer comes after this method has returned.
        _commandForAfterConfirm = button.Command;
        ShowColumns(false);
        UIManager::GetMessageBox()->Show(button.Message,
                                         MessageBox::OnOkCancel{this, [this](bool confirmed) {
                                                                    if (!confirmed) return;
                                                                    Development::Commands::Instance()->Cheat(
                                                                        _commandForAfterConfirm);
                                                                    ForceClose();
                                                                }});
        break;
    case ButtonType::InputNumber:
        // Kept until the popup hands back its text, which the callback then puts into the format.
        _commandFormatForInputNumber = button.Command;
        ShowColumns(false);
        UIManager::Popup()->Tooltip<TextInputPopup>()->Show(
            {this,
             [this](const std::string& text) {
                 Development::Commands::Instance()->Cheat(L10N::T::Format(_commandFormatForInputNumber, text));
                 ForceClose();
             }},
            button.Message, "", false, "", TextInputPopup::DefaultLimit);
        break;
    case ButtonType::ParentMenu: OpenChild(panel, button); break;
    case ButtonType::Page: OpenPage(panel, button.Command); break;
    case ButtonType::Macro:
        // The only macro known here; any other command is logged as an error and does nothing.
        if (button.Command == ClearInventoryMacro)
            ClearInventoryWithoutTools();
        else
            Debug::LogError("Wrong input");
        break;
    // Nothing to run: a Select button has already moved to its next choice before the click
    // arrives, and a separator raises no clicks.
    case ButtonType::Select:
    case ButtonType::Seperator: break;
    }
}

void CommandButtonGroup::OpenChild(CheatCommandPanel& panel, CheatCommandButton& button) {
    const int next = panel.ContainerIndex + 1;
    // The last column has no column to its right to open a child in.
    if (next >= ColumnCount) return;
    const auto parents = panel.GetButtons(ButtonType::ParentMenu);
    const CheatCommandPanel* shown = Column(next).CurrentPanel.Get();
    // Counts as open only if the next column shows this very child and the button is checked; a
    // second click then closes it.
    const bool isOpen = shown && shown->Name == button.Command && button.isChecked;
    // Unchecks the siblings, so at most one parent per panel is checked, and none when the child
    // is being closed. It comes before the refresh so that the marks agree with what the columns
    // show.
    for (CheatCommandButton* parent : parents) parent->SetIsChecked(!isOpen && parent == &button);
    RefreshPanelContainers(next, isOpen ? "" : button.Command);
}

void CommandButtonGroup::OpenPage(CheatCommandPanel& panel, const std::string& page) {
    const int next = panel.ContainerIndex + 1;
    if (next >= ColumnCount) return;
    const auto found = _pagePanelNames.find(page);
    // An unknown page is logged and changes nothing: the open panels and the menu stay as they
    // are.
    if (found == _pagePanelNames.end()) return Debug::LogError("Invalid cheat panel type : " + page);
    // A page has no child panel, so the parents are unchecked and the columns to the right closed
    // before the menu goes away.
    for (CheatCommandButton* parent : panel.GetButtons(ButtonType::ParentMenu)) parent->SetIsChecked(false);
    RefreshPanelContainers(next, "");
    ForceClose();
    if (auto* make = UIManager::FindScript<MakeCheatGroup>()) make->OpenTab(MakeCheatGroup::Tab(found->second));
}

std::vector<std::string> CommandButtonGroup::DiscardedByMacro(const Inventory& inventory) {
    std::vector<std::string> discarded;
    for (const auto& item : inventory.Items) {
        const auto* prototype = Yaml::PrototypeYaml::GetItemPrototype(item->PrototypeId, item->Level);
        // Items without a prototype or a category are kept, as are locked ones, so only items of a
        // known category can be dropped.
        if (!prototype || prototype->Category.empty() || item->Locked()) continue;
        if (std::ranges::find(KeptCategories, prototype->Category) != std::end(KeptCategories)) continue;
        // Collects ids and leaves the inventory untouched; the dropping is left to the caller.
        discarded.push_back(item->Id);
    }
    return discarded;
}

void CommandButtonGroup::ClearInventoryWithoutTools() {
    // Without an inventory system there is nothing to clear, and Instance() is not called.
    if (!InventorySystem::HasInstance()) return;
    const Inventory& inventory = InventorySystem::Instance()->PlayerInventory();
    std::vector<std::string> discarded = DiscardedByMacro(inventory);
    // When all items are kept, no drop packet is made.
    if (!discarded.empty())
        InventorySystem::DropItems(InventorySystem::MakeDumpItemsPacket(inventory, std::move(discarded)));
}

} // namespace Tarvish
