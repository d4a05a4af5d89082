// The building page of the item-making screen: any blueprint, placed through the placement screen with the chosen
// durability, count, size, height, roof and looks, and built there by the server at the chosen level.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Etc.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

namespace Building {
class Blueprint;
}

class IntSelector;
class QGridScrollView;
class QScrollView;
class SelectableButton;
class ToggleWidget;
class UIInput;
class UILabel;

class BuildCheatWidget : public Component {
    COMPONENT(BuildCheatWidget, Component)

public:
    static constexpr int MaxLevel = 60;

    void InitRecipeItems();
    void ShowFilteredRecipes(const std::string& text);
    void SelectNode(int index);
    int SelectedIndex() const { return _selectedIndex; }
    void BuildClicked();

    /// The server's command that puts one unit up.
    static std::string CreateArtifact(const Building::Blueprint& blueprint, const std::vector<std::string>& looks,
                                      Point2 size, std::optional<int> stories, std::optional<int> floor,
                                      Shared::Etc::Rotation rotation, Point2 position, bool immortal,
                                      const std::string& level);

private:
    void OnStart() override;
    void Recipe_OnSelectItem();
    void AddOption(const std::string& description, std::vector<std::string> options);
    void AddSizeOptionButton(int size, const std::string& description);
    int OptionIndex(int row) const;
    int OptionNumber(int row) const;

    Link<UIInput> _searchInput;
    Link<Node> _clearButton;
    Link<QGridScrollView> _recipeScrollView;
    Link<QScrollView> _optionScrollView;
    Link<UILabel> _title;
    Link<IntSelector> _levelSelector;
    Link<SelectableButton> _buildButton;
    std::vector<const Building::Blueprint*> _blueprints;
    int _selectedIndex = -1;
};

} // namespace Tarvish
