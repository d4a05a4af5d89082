// The kit picker of the repair screen: the bag's repair kits of the target's kind, how much of the needed repair
// the chosen ones cover, and where to get kits when there are none.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class Artifact;
class ItemData;
class ItemList;
class SelectableButton;
class UILabel;
class UISprite;
class UIWidget;

class RepairKitsWidget : public Component {
    COMPONENT(RepairKitsWidget, Component)

public:
    static constexpr const char* TagIdForArtifactRepairKit = "artifact_repair_kit";
    static constexpr const char* TagIdForToolRepairKit = "tool_repair_kit";
    static constexpr const char* TagIdForClothesRepairKit = "clothes_repair_kit";

    Event<> RepairValueChanged;
    Event<const std::string&> JumpToRecipeUIButtonClicked;
    Event<const std::string&> JumpToMarketUIButtonClicked;

    /// How much repair a kit gives: its performances' "ability" numbers, each cut to a whole number.
    static int GetRepairPerformance(const ItemData& kit);
    /// Of kits of these strengths, the places of those to let go because the others still cover the need: the
    /// weakest first, while what stays covers it.
    static std::vector<int> SurplusKits(const std::vector<int>& strengths, int required);
    /// Where the picker without kits sends the player: the best kit recipe of the tag that the player can make (true),
    /// else its basic recipe, whose skill teaches it (false); none when the recipe table has no kit recipe of the tag.
    struct KitRecipe {
        std::string Id;
        bool Craftable = false;
    };
    static std::optional<KitRecipe> FindKitRecipe(const std::string& tag,
                                                  const std::function<bool(const std::string&)>& exists,
                                                  const std::function<bool(const std::string&)>& available);
    /// A structure's repair value, from its blueprint and level.
    static int GetRepairValue(const Artifact& artifact);

    void Init();
    void Refresh(const std::string& tagId, int requiredValue);
    void Refresh(const Artifact& artifact);
    void RefreshRepairKitItemList();
    void RefreshRepairVaule();
    void ClearSelectedItems();
    std::vector<const ItemData*> SelectedItems() const;
    bool IsInsufficient() const { return _currentRepairValue < _requiredRepairValue; }
    int CurrentValue() const { return _currentRepairValue; }
    int RequiredValue() const { return _requiredRepairValue; }
    ItemList& List() const { return *_repairKitItemList; }

private:
    void OnAwake() override { Init(); }
    void WriteValues();
    /// The market button stands beside the recipe one, or in the middle of the pair's place when alone.
    void PlaceMarketButton(bool alone);

    Link<UILabel> _textRepairValues;
    Link<UISprite> _repairGaugeBar;
    Link<ItemList> _repairKitItemList;
    Link<UIWidget> _kitsNotFound;
    Link<UILabel> _labelKitsNotFoundInfo;
    Link<SelectableButton> _buttonJumpToRecipeUI;
    Link<SelectableButton> _buttonJumpToMarketUI;
    /// Current and required value.
    std::string _formatRepairValues = "{0} / {1}";

    std::string _tagIdForRepairKit;
    int _currentRepairValue = 0;
    int _requiredRepairValue = 0;
    std::optional<std::string> _recipeId;
    /// How far the market button moves to stand alone in the middle, and how far it has moved.
    int _marketAloneShift = 0;
    int _marketShifted = 0;
    bool _initialized = false;
};

} // namespace Tarvish
