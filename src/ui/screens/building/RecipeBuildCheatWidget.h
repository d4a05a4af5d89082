// The build panel of the creative island, shown by the recipe selector for a blueprint: the player picks the size and
// a look for each slot that offers several, presses "건설", places the structure on the grid, and the island's own
// server puts it up finished, with no site and no materials.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Etc.h"
#include "engine/scene/Component.h"
#include "net/messages/structures/Building.h"
#include "ui/toolkit/ListObjectPool.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

class QWidgetScrollView;
class SelectableButton;
class ToggleWidget;
class UILabel;
class UIModelViewer;
class UIWidget;
namespace Building {
class Blueprint;
}

class RecipeBuildCheatWidget : public Component {
    COMPONENT(RecipeBuildCheatWidget, Component)
public:
    /// The button that goes on to the placement grid, for the guide's pointer.
    Node* GetNextButtonTransform() const;
    /// The level that the server gives what it builds.
    static constexpr int CheatLevel = 60;

    struct CheatArguments {
        const Building::Blueprint* Blueprint = nullptr;
        /// Each "slot:look".
        std::vector<std::string> Looks;
        Point2 Size;
        Shared::Etc::Rotation Rotation = Shared::Etc::Rotation::None;
        Point2 Tile;
        std::optional<int> Floor;
    };

    /// The command that the server builds it by.
    static std::string MakeCommand(const CheatArguments& arguments);

    void Show(const Building::Blueprint& blueprint);
    void Hide();
    /// The placement grid again, for the last blueprint with its size and looks; nothing before the first.
    void SelectLastCheatBuildGrid();
    void OnSubmit(const CheatArguments& arguments);

    const Building::Blueprint* ShownBlueprint() const { return _blueprint; }
    const CheatArguments& LastCheatArguments() const { return _lastCheatArguments; }

private:
    void OnAwake() override;
    /// Null when the row template has no toggle.
    ToggleWidget* AddOption(const std::string& text, std::vector<std::string> values);
    struct Choice {
        Point2 Size;
        /// Each "slot:look".
        std::vector<std::string> Looks;
        /// Each slot's model, by slot.
        OrderedMap<std::string, std::string> Models;
    };
    /// What the option rows choose now for the shown blueprint.
    Choice Chosen() const;
    /// The structure as it would stand, in the sizes and looks chosen; none for a natural object.
    void RefreshPreview();
    void BuildClicked();
    void OpenBuildGrid(const Building::Blueprint& blueprint, Point2 size, std::vector<std::string> looks);
    int ToggleIndex(int row) const;
    /// The statue editor's button beside "건설" for a structure; "건설" alone for a road or a natural object.
    void PlaceButtons(bool paintsStatue);

    Link<UILabel> _titleLabel;
    Link<UIWidget> _descriptionWidget;
    Link<UILabel> _descriptionLabel;
    /// The picture of the structure over the description, turned as the island shows it.
    Link<UIWidget> _previewWidget;
    Link<UIModelViewer> _previewModel;
    /// What the viewer draws: it reads it while it builds the model.
    Messages::ArtifactPreview _preview;
    Link<QWidgetScrollView> _scrollView;
    /// Each row: a key-value label and an option toggle.
    ListObjectPool<> _cheatOptions;
    Link<SelectableButton> _nextButton;
    /// Opens the statue editor, whose statue is placed as a structure of this island.
    Link<SelectableButton> _statueButton;

    const Building::Blueprint* _blueprint = nullptr;
    CheatArguments _lastCheatArguments;
    /// The pooled rows' toggles that redraw the picture on a change.
    std::set<const ToggleWidget*> _heardToggles;
    bool _isSetUp = false;
    /// The left anchor of "건설" as the template places it, beside the statue editor's button.
    std::optional<std::pair<float, int>> _nextBesideStatue;
};

} // namespace Tarvish
