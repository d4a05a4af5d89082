/*
 * Turns a blueprint into option rows, reads the rows back as a size and looks, and sends the
 * result to the server as a text command. Show fills the pooled rows in a fixed order, the sizes
 * first and then the slots that offer a choice, and Chosen walks the same order, so the two must
 * change together. The picture and the build button both go through Chosen. OpenBuildGrid then
 * hands over to the placement grid, whose result comes back to OnSubmit, which sends the command
 * and keeps the arguments for opening the grid again.
 */
#include "ui/screens/building/RecipeBuildCheatWidget.h"

#include "core/text/L10N.h"
#include "data/structures/Blueprints.h"
#include "engine/base/Strings.h"
#include "logic/building/Blueprint.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/popups/preview/ModelPreviewPopup.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/building/BuildGridGroupBase.h"
#include "ui/screens/menu/MenuListGroupBase.h"
#include "ui/screens/settings/controls/ToggleWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(RecipeBuildCheatWidget, _titleLabel, _descriptionWidget, _descriptionLabel, _previewWidget,
                 _previewModel, _scrollView, _cheatOptions, _nextButton, _statueButton);

namespace {

using L10N::T::_;

constexpr int DescriptionPadding = 36;
constexpr const char* DefaultLookKey = "default";
constexpr const char* LastBuildCheatUri = "Recipe/LastBuildCheat";
/// A statue of 8 voxels an edge, on one tile.
constexpr const char* StatueEditorLink = "ui://Voxel?size=8&tile=1";

// Counts from 1, so the text at index i reads i + 1: a length of 3 gives "1", "2", "3". Chosen
// relies on this when it adds 1 to a toggle's index.
std::vector<std::string> Numbers(int count) {
    std::vector<std::string> numbers;
    for (int number = 1; number <= count; ++number) numbers.push_back(std::to_string(number));
    return numbers;
}

// A slot with a single look gets no row. Show and Chosen both ask here, which keeps the row
// numbers of the one in step with the other.
bool OffersChoice(const Building::BlueprintSlot& slot) {
    return slot.HasLook() && slot.Looks->size() > 1;
}

} // namespace

// The blueprint must not be null; OnSubmit checks it first. A type "hut" with the look
// "wall:stone", rotation 1, tile 12, 7, size 3 x 2 and floor 2 gives "immortal prop hut wall:stone
// rotation:1 position:12,7 size:3,2 floor:2 level:60". Without a floor, that one word is left out.
std::string RecipeBuildCheatWidget::MakeCommand(const CheatArguments& arguments) {
    const Building::Blueprint& blueprint = *arguments.Blueprint;
    // A natural object goes by its tile and type alone; looks, size, rotation and floor do not
    // reach its command.
    if (blueprint.IsNatural)
        return Concat("natural ", " ", arguments.Tile.x, " ", arguments.Tile.y, " ", blueprint.EntityType);
    std::string command = Concat("immortal ", "prop ", blueprint.EntityType);
    for (const std::string& look : arguments.Looks) command += " " + look;
    command += Concat(" rotation:", int(arguments.Rotation));
    command += Concat(" position:", arguments.Tile.x, ",", arguments.Tile.y);
    command += Concat(" size:", arguments.Size.x, ",", arguments.Size.y);
    if (arguments.Floor) command += Concat(" floor:", *arguments.Floor);
    command += Concat(" level:", CheatLevel);
    return command;
}

void RecipeBuildCheatWidget::OnAwake() {
    _cheatOptions.Init();
}

void RecipeBuildCheatWidget::Show(const Building::Blueprint& blueprint) {
    // The flag turns true on the first Show, so later ones do not add the click handlers again.
    if (!std::exchange(_isSetUp, true)) {
        _nextButton->SetText(L10N::T::GetParticularString("button", "건설"));
        _nextButton->Clicked.Add(this, &RecipeBuildCheatWidget::BuildClicked);
        _statueButton->SetText(_("조각상 만들기"));
        _statueButton->Clicked.Add(this, [] { UIUtility::OpenUri({}, StatueEditorLink); });
    }
    GetNode()->SetActive(true);
    // Kept as a pointer, not a copy: the blueprint has to stay alive while the widget shows it,
    // since Chosen, RefreshPreview and BuildClicked read it later.
    _blueprint = &blueprint;
    PlaceButtons(!blueprint.IsRoad() && !blueprint.IsNatural);

    const std::string description = blueprint.ShownDescription();
    const bool described = !description.empty();
    _descriptionWidget->GetNode()->SetActive(described);
    if (described) {
        _descriptionLabel->SetText(description);
        _descriptionWidget->SetHeight(int(_descriptionLabel->PrintedSize().y) + DescriptionPadding);
    }

    _titleLabel->SetText(blueprint.Name);
    _cheatOptions.BeginLoad();
    if (blueprint.IsSizeVariable) {
        // The sizes start at the largest, the blueprint's own.
        for (const auto& [name, length] : {std::pair{_("X 크기"), blueprint.Size.x}, {_("Y 크기"), blueprint.Size.y}}) {
            if (ToggleWidget* toggle = AddOption(name, Numbers(length))) toggle->MoveIndex(-1);
        }
    }
    if (blueprint.IsLookChangeable()) {
        for (const auto& slot : blueprint.Slots) {
            if (!OffersChoice(slot)) continue;
            std::vector<std::string> looks;
            for (const auto& [key, look] : *slot.Looks) {
                const std::string name = look.name.ToString();
                looks.push_back(key == DefaultLookKey ? _("(기본) ") + name : name);
            }
            AddOption(slot.Name, std::move(looks));
        }
    }
    _cheatOptions.EndLoad();

    // Each choice shows at once in the picture.
    for (Node* row : _cheatOptions) {
        auto* toggle = row->GetInChildren<ToggleWidget>(Inactive::Include);
        // The pool hands out the same rows on later Shows. The set remembers which toggles already
        // have the handler, and insert reports true only for a new one.
        if (toggle && _heardToggles.insert(toggle).second)
            toggle->Stepped.Add(this, [this](const std::string&) { RefreshPreview(); });
    }
    // Has to run before the scroll list is put together: it switches the picture's widget on or
    // off, and the list below takes that widget only when it is active.
    RefreshPreview();

    _scrollView->Widgets.clear();
    if (_previewWidget && _previewWidget->GetNode()->IsActiveSelf())
        _scrollView->Widgets.emplace_back(_previewWidget.Get());
    _scrollView->Widgets.emplace_back(_descriptionWidget.Get());
    for (Node* row : _cheatOptions) _scrollView->Widgets.emplace_back(row->Get<UIWidget>());
    _scrollView->ResetPosition();
}

// A statue may stand where a structure would; a road or a plant has "건설" alone, across the row.
void RecipeBuildCheatWidget::PlaceButtons(bool paintsStatue) {
    _statueButton->GetNode()->SetActive(paintsStatue);
    auto* next = _nextButton->GetNode()->Get<UIWidget>();
    if (!next) return;
    AnchorPoint& left = next->LeftAnchor;
    // Taken once, before the anchor is first changed. Read after a road had set it to 0, it would
    // no longer hold the place beside the statue button.
    if (!_nextBesideStatue) _nextBesideStatue = std::pair{left.Relative, left.Absolute};
    left.Relative = paintsStatue ? _nextBesideStatue->first : 0;
    left.Absolute = paintsStatue ? _nextBesideStatue->second : 0;
    next->ResetAnchors();
}

void RecipeBuildCheatWidget::Hide() {
    GetNode()->SetActive(false);
}

// Takes the next row of the pool, so it is called between BeginLoad and EndLoad, in the order in
// which Chosen reads the rows.
ToggleWidget* RecipeBuildCheatWidget::AddOption(const std::string& text, std::vector<std::string> values) {
    Node* row = _cheatOptions.GetNext();
    if (auto* label = row->GetInChildren<KeyValueLabel>(Inactive::Include)) label->Set(text, "");
    auto* toggle = row->GetInChildren<ToggleWidget>(Inactive::Include);
    if (toggle) toggle->SetOptions(std::move(values));
    return toggle;
}

// A row beyond the filled ones counts as index 0, as does a row without a toggle. So when Show
// adds no look rows because the looks cannot be changed, Chosen still gets the first look of each
// slot.
int RecipeBuildCheatWidget::ToggleIndex(int row) const {
    if (row >= _cheatOptions.Count()) return 0;
    const auto* toggle = _cheatOptions[row]->GetInChildren<ToggleWidget>(Inactive::Include);
    return toggle ? toggle->Index() : 0;
}

RecipeBuildCheatWidget::Choice RecipeBuildCheatWidget::Chosen() const {
    const Building::Blueprint& blueprint = *_blueprint;
    Choice choice{.Size = blueprint.Size};
    int row = 0;
    if (blueprint.IsSizeVariable) {
        // Rows 0 and 1 hold X and Y: the indexes 2 and 0 mean 3 x 1. The look rows then start at
        // 2, or at 0 when the size is fixed.
        choice.Size = {ToggleIndex(0) + 1, ToggleIndex(1) + 1};
        row = 2;
    }
    for (const auto& slot : blueprint.Slots) {
        if (!slot.HasLook()) continue;
        // Only a slot that has a row moves the counter on. On a fixed size, with slots of 3, 1 and
        // 2 looks, the first reads row 0, the second takes its only look, and the third reads row
        // 1.
        const int index = OffersChoice(slot) ? ToggleIndex(row++) : 0;
        // An index past the last look is cut back to it: 5 among 3 looks takes the third.
        const auto look = std::next(slot.Looks->begin(), std::min<int>(index, int(slot.Looks->size()) - 1));
        choice.Looks.push_back(Concat(slot.Id, ":", look->first));
        choice.Models[slot.Id] = look->second.model_key;
    }
    return choice;
}

void RecipeBuildCheatWidget::RefreshPreview() {
    if (!_previewWidget || !_previewModel) return;
    const bool shown = _blueprint && !_blueprint->IsNatural && !_blueprint->IsRoad();
    _previewWidget->GetNode()->SetActive(shown);
    if (!shown) return;
    const Choice choice = Chosen();
    _preview = {.Size = choice.Size, .IsModular = _blueprint->IsModular};
    // The order decides what is drawn: the default parts come first, then the blueprint's own
    // model, then the chosen looks, and a later entry replaces an earlier one for the same slot.
    _preview.Display = Yaml::BlueprintDict::GetDefaultDisplay(_blueprint->Id);
    // A house with a model of its own is pictured with its walls and roof on, as the panel's icon shows it.
    if (!_blueprint->Preview.empty()) _preview.Display.Parts["common"] = _blueprint->Preview;
    for (const auto& [slot, model] : choice.Models) _preview.Display.Parts[slot] = model;
    ModelPreviewPopup::ShowArtifact(*_previewModel, _preview);
}

void RecipeBuildCheatWidget::BuildClicked() {
    if (!_blueprint) return;
    const Building::Blueprint& blueprint = *_blueprint;
    Choice choice = Chosen();
    if (auto* menu = UIManager::FindScript<MenuListGroupBase>())
        menu->SetLastOpenUri(blueprint.Icon, LastBuildCheatUri);
    // Kept before the grid opens, so that SelectLastCheatBuildGrid can come back to this choice
    // even when nothing was placed. The looks are copied here and moved away only in the last
    // call.
    _lastCheatArguments.Blueprint = &blueprint;
    _lastCheatArguments.Looks = choice.Looks;
    _lastCheatArguments.Size = choice.Size;
    OpenBuildGrid(blueprint, choice.Size, std::move(choice.Looks));
}

void RecipeBuildCheatWidget::SelectLastCheatBuildGrid() {
    if (!_lastCheatArguments.Blueprint) return;
    OpenBuildGrid(*_lastCheatArguments.Blueprint, _lastCheatArguments.Size, _lastCheatArguments.Looks);
}

void RecipeBuildCheatWidget::OpenBuildGrid(const Building::Blueprint& blueprint, Point2 size,
                                           std::vector<std::string> looks) {
    // The callback has its own copies of the size and looks but only a reference to the blueprint,
    // which must therefore still exist when the player picks a tile.
    BuildGridGroupBase::Open(blueprint, size, std::nullopt, true, std::nullopt,
                             {this, [this, &blueprint, size, looks](const BuildSystem::GridResult& result) {
                                  OnSubmit({.Blueprint = &blueprint,
                                            .Looks = looks,
                                            .Size = size,
                                            .Rotation = result.Rotation,
                                            .Tile = result.Tile,
                                            .Floor = result.Floor});
                              }});
}

void RecipeBuildCheatWidget::OnSubmit(const CheatArguments& arguments) {
    // Replaces the whole set, now with the rotation, tile and floor from the grid, which
    // BuildClicked does not touch.
    _lastCheatArguments = arguments;
    if (!arguments.Blueprint) return;
    Connections::Frontend().Send(Messages::Cheat{MakeCommand(arguments)});
    // Only a structure is announced to the build system, by its blueprint and tile; for a natural
    // object the work ends with the command.
    if (!arguments.Blueprint->IsNatural) BuildSystem::Instance()->ExpectBuilt(arguments.Blueprint->Id, arguments.Tile);
}

Node* RecipeBuildCheatWidget::GetNextButtonTransform() const {
    return _nextButton->GetNode();
}

} // namespace Tarvish
