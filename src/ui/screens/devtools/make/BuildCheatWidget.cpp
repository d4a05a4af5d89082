/*
 * Turns a chosen blueprint and its options into server commands, one for each unit to put up.
 * SelectNode builds the option rows for the blueprint, and BuildClicked reads them back purely by
 * row number, so both must agree on the order: durability, count, then for a variable size X, Y,
 * height and roof, then one row for each slot with a choice of looks. BuildClicked opens the
 * placement screen with the total area, and its callback sends the commands that CreateArtifact
 * writes. A position in the recipe list is also the index into _blueprints.
 */
#include "ui/screens/devtools/make/BuildCheatWidget.h"

#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "data/structures/Blueprints.h"
#include "devtools/console/Commands.h"
#include "engine/base/Strings.h"
#include "logic/building/Blueprint.h"
#include "logic/building/BuildSystem.h"
#include "logic/crafting/RecipeSystem.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/inputs/IntSelector.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/controls/scrolling/QGridScrollView.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/screens/building/BuildGridGroupBase.h"
#include "ui/screens/settings/controls/ToggleWidget.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(BuildCheatWidget, _searchInput, _clearButton, _recipeScrollView, _optionScrollView, _title,
                 _levelSelector, _buildButton);

namespace {

using L10N::T::_;
constexpr const char* DefaultLookKey = "default";
// The height row offers 1 to 5, sent as the number of stories.
constexpr int MaxHeight = 5;
// The count row offers "1", "2 X 2", "3 X 3" and "4 X 4", so at most 16 units go up at once.
constexpr int CountChoices = 4;

// A slot with one look leaves nothing to pick and gets no row. SelectNode and BuildClicked both
// skip slots by this test, which keeps their row numbers in step.
bool OffersChoice(const Building::BlueprintSlot& slot) {
    return slot.HasLook() && slot.Looks->size() > 1;
}

std::vector<std::string> Numbers(int last) {
    std::vector<std::string> numbers;
    for (int number = 1; number <= last; ++number) numbers.push_back(std::to_string(number));
    return numbers;
}

} // namespace

void BuildCheatWidget::OnStart() {
    InitRecipeItems();
    _levelSelector->Set(MaxLevel, 1, MaxLevel);
    _buildButton->Clicked.Add(this, &BuildCheatWidget::BuildClicked);
    _buildButton->SetText(L10N::T::GetParticularString("button", "건설"));
    _searchInput->OnSubmit.Add(this, [this] { ShowFilteredRecipes(_searchInput->GetValue()); });
    PointerEvents::Get(_clearButton.Get())->Clicked.Add(this, [this](Node*) { ShowFilteredRecipes(""); });
}

// Fills the list with one node for each blueprint, in the order of _blueprints. The pointers
// belong to the recipe container, not to this widget. Without a recipe system the list is simply
// empty.
void BuildCheatWidget::InitRecipeItems() {
    _recipeScrollView->GetNode()->SetActive(true);
    _optionScrollView->Nodes.Clear();
    _blueprints.clear();
    if (RecipeSystem::Instance()) {
        for (const Building::Blueprint* blueprint : RecipeSystem::Instance()->RecipeContainer().GetAllBlueprints())
            _blueprints.push_back(blueprint);
    }
    _recipeScrollView->Nodes.Init({this, [this](Node* node) {
                                       node->Get<SelectableWidget>()->Clicked.Add(
                                           this, &BuildCheatWidget::Recipe_OnSelectItem);
                                   }});
    _recipeScrollView->Nodes.Set(static_cast<int>(_blueprints.size()));
    for (int index = 0; index < std::ssize(_blueprints); ++index) {
        Node* node = _recipeScrollView->Nodes[index];
        const Building::Blueprint& blueprint = *_blueprints[index];
        // Falls back from the blueprint's own icon to that of its artifact; "icon_question" is the
        // last resort.
        node->FindDescendant("Icon")->Get<UISprite>()->SetSprite(
            blueprint.Icon.empty() ? blueprint.ArtifactIcon : blueprint.Icon, "icon_question");
        node->FindDescendant("Name")->Get<UILabel>()->SetText(blueprint.Name);
    }
    _recipeScrollView->ResetPosition();
}

// Hides the nodes that don't match instead of rebuilding the list, since a node's position must
// remain its index into _blueprints. The selection is left alone, even when its node is hidden.
void BuildCheatWidget::ShowFilteredRecipes(const std::string& text) {
    for (int index = 0; index < _recipeScrollView->Nodes.Count(); ++index) {
        const bool shown = text.empty() || _blueprints[index]->Name.find(text) != std::string::npos;
        _recipeScrollView->Nodes[index]->SetActive(shown);
    }
    _recipeScrollView->ResetPosition();
}

void BuildCheatWidget::Recipe_OnSelectItem() {
    auto* clicked = dynamic_cast<SelectableWidget*>(Selectable::Current.Get());
    // No clicked widget gives -1, which deselects.
    SelectNode(clicked ? _recipeScrollView->Nodes.IndexOf(clicked->GetNode()) : -1);
}

// An index past the end becomes -1. With nothing selected the load below asks for no rows, and
// BuildClicked does nothing.
void BuildCheatWidget::SelectNode(int index) {
    _selectedIndex = index < std::ssize(_blueprints) ? index : -1;
    for (int each = 0; each < _recipeScrollView->Nodes.Count(); ++each)
        _recipeScrollView->Nodes[each]->Get<SelectableWidget>()->SetSelected(each == _selectedIndex);
    _optionScrollView->Nodes.BeginLoad();
    if (_selectedIndex >= 0) {
        const Building::Blueprint& blueprint = *_blueprints[_selectedIndex];
        _title->SetText(blueprint.Name);
        // From here on the order of the AddOption calls fixes the row numbers that BuildClicked
        // uses. A row added or moved here needs the same change there.
        AddOption(_("내구도"), {_("일반"), _("영구")});
        std::vector<std::string> counts{"1"};
        for (int n = 2; n <= CountChoices; ++n) counts.push_back(Concat(n, " X ", n));
        AddOption(_("개수"), counts);
        if (blueprint.IsSizeVariable) {
            AddSizeOptionButton(blueprint.Size.x, _("X 크기"));
            AddSizeOptionButton(blueprint.Size.y, _("Y 크기"));
            AddOption(_("높이"), Numbers(MaxHeight));
            AddOption(_("지붕"), {_("있음"), _("없음")});
        }
        if (blueprint.IsLookChangeable()) {
            for (const auto& slot : blueprint.Slots) {
                if (!OffersChoice(slot)) continue;
                std::vector<std::string> looks;
                // The options follow the order of the looks in the slot, so that BuildClicked can
                // step to the same entry by index. The player sees the name, while the command
                // gets the key.
                for (const auto& [key, look] : *slot.Looks) {
                    const std::string& name = look.name.ToString();
                    looks.push_back(key == DefaultLookKey ? _("(기본) ") + name : name);
                }
                AddOption(slot.Name, std::move(looks));
            }
        }
    }
    _optionScrollView->Nodes.EndLoad();
    _optionScrollView->ResetPosition();
}

void BuildCheatWidget::AddOption(const std::string& description, std::vector<std::string> options) {
    Node* row = _optionScrollView->Nodes.GetNext();
    row->GetInChildren<KeyValueLabel>(Inactive::Include)->Set(description, "");
    row->GetInChildren<ToggleWidget>(Inactive::Include)->SetOptions(std::move(options));
}

// A size of zero or less still takes up a row, without choices, so the rows after it keep their
// numbers.
void BuildCheatWidget::AddSizeOptionButton(int size, const std::string& description) {
    AddOption(description, size > 0 ? Numbers(size) : std::vector<std::string>{});
}

// A row that doesn't exist answers 0, the first choice.
int BuildCheatWidget::OptionIndex(int row) const {
    if (row >= _optionScrollView->Nodes.Count()) return 0;
    return _optionScrollView->Nodes[row]->GetInChildren<ToggleWidget>(Inactive::Include)->Index();
}

// For rows whose choices count up from 1: the third choice has index 2 and stands for 3.
int BuildCheatWidget::OptionNumber(int row) const {
    return OptionIndex(row) + 1;
}

void BuildCheatWidget::BuildClicked() {
    if (_selectedIndex < 0) return;
    const Building::Blueprint& blueprint = *_blueprints[_selectedIndex];
    const bool immortal = OptionIndex(0) != 0;
    const int count = OptionIndex(1) + 1;
    Point2 unit = blueprint.Size;
    std::optional<int> stories;
    bool hasRoof = true;
    // The first row not yet read. Looks start at row 2 for a fixed size and at row 6 after the
    // four rows of a variable one.
    int row = 2;
    if (blueprint.IsSizeVariable) {
        unit = {OptionNumber(2), OptionNumber(3)};
        stories = OptionNumber(4);
        // The first choice is "with a roof", so index 0 means true.
        hasRoof = OptionIndex(5) == 0;
        row = 6;
    }
    std::vector<std::string> looks;
    for (const auto& slot : blueprint.Slots) {
        if (!OffersChoice(slot)) continue;
        // The row number advances only for slots that offer a choice. When the blueprint's looks
        // are not changeable, SelectNode made no rows for them, and the index 0 sends the slot's
        // first look. The upper bound keeps std::next inside the looks.
        const int index = std::min<int>(OptionIndex(row++), int(slot.Looks->size()) - 1);
        looks.push_back(Concat(slot.Id, ":", std::next(slot.Looks->begin(), index)->first));
    }
    // The placement screen gets the area of all the units together: a unit of 2 by 3 with "3 X 3"
    // covers 6 by 9.
    const Point2 total = unit * count;
    const std::string level = std::to_string(_levelSelector->Value());
    BuildGridGroupBase::Open(
        blueprint, total, stories, hasRoof, std::nullopt,
        {this, [looks, unit, total, stories, immortal, level](const BuildSystem::GridResult& result) {
             // Steps by whole units from the placed tile. With a unit of 2 by 3 and a total of 6
             // by 9, x takes 0, 2, 4 and y takes 0, 3, 6, which makes nine commands.
             for (int x = 0; x < total.x; x += unit.x) {
                 for (int y = 0; y < total.y; y += unit.y) {
                     Connections::Frontend().Send(Messages::Cheat{
                         CreateArtifact(*result.Blueprint, looks, unit, stories, result.Floor, result.Rotation,
                                        {result.Tile.x + x, result.Tile.y + y}, immortal, level)});
                 }
             }
         }});
}

// Only the parts that are set are written: an empty level, or stories or floor without a value,
// leave their word out. Entity type 300 with look "a:b", rotation 1, position 10,20, size 2,3,
// level 60 and 2 stories gives "prop 300 a:b rotation:1 position:10,20 size:2,3 level:60
// stories:2".
std::string BuildCheatWidget::CreateArtifact(const Building::Blueprint& blueprint,
                                             const std::vector<std::string>& looks, Point2 size,
                                             std::optional<int> stories, std::optional<int> floor,
                                             Shared::Etc::Rotation rotation, Point2 position, bool immortal,
                                             const std::string& level) {
    std::string command = Concat(immortal ? "immortal " : "", "prop ", blueprint.EntityType);
    for (const std::string& look : looks) command += " " + look;
    command += Concat(" rotation:", static_cast<int>(rotation));
    command += " position:" + L10N::T::Format("{0},{1}", position.x, position.y);
    command += " size:" + L10N::T::Format("{0},{1}", size.x, size.y);
    if (!level.empty()) command += " level:" + level;
    if (stories) command += Concat(" stories:", *stories);
    if (floor) command += Concat(" floor:", *floor);
    return command;
}

} // namespace Tarvish
