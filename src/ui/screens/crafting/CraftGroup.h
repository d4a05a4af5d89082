// The crafting screen: the recipe's places in a strip, the bag's fitting items for the chosen place, the expected
// result with the number of units, and one button that fills, warns or crafts as the places allow. It also gives the
// feedback of each craft that was sent, whether it is open or not.
#pragma once

#include "ui/framework/screens/UIBase.h"

#include <optional>
#include <string>

namespace Tarvish {

class Artifact;
class CraftSlotContainer;
class ExpectResultWidget;
class MaterialSelectWidget;
class RecipeStepSelectWidget;
class SelectableButton;
class UILabel;
class UITitle;
namespace Crafting {
class Recipe;
}
namespace Logic::Timer {
class PredictTimer;
}
namespace Messages {
struct ActionInfo;
struct Crafted;
struct CraftEstimationInfo;
} // namespace Messages

class CraftGroup : public UIBase {
    COMPONENT(CraftGroup, UIBase)

public:
    /// False, and nothing opens, when the recipe needs a workbench and none is given.
    bool Open(Crafting::Recipe& recipe, Artifact* workbench, bool quickFill);
    using UIBase::Open;

    Node* GetSelectableItemTranform() const;
    Node* GetNextRecipeSlotTransfrom() const;
    Node* GetButtonTransform() const;
    CraftSlotContainer* GetSlotContainer() const { return _slotContainer; }

    void Refresh();

protected:
    void OnAwake() override;
    bool TryOpen() override;

private:
    void SetSlotContainer(CraftSlotContainer* container);
    void RequestEstimateResult();
    void OnEstimation(int serial, const std::optional<Messages::CraftEstimationInfo>& info);
    void RefreshButton();
    void OnConfirmButtonClick();
    void StartCraft();
    void OnSelectionUpdated();
    void OnSlotChanged(int previousIndex);
    void SubscribeToCraftSystem();

    void OnStartCraftTimer(Logic::Timer::PredictTimer* timer);
    void OnStartEntrustedCraft();
    void OnSuccessCraft(const std::string& recipeId, const Messages::Crafted& crafted);
    void OnFailCraft(const std::string& recipeId, const Messages::ActionInfo& info);

    Link<UITitle> _titleWidget;
    Link<RecipeStepSelectWidget> _recipeStepSelectVerticalWidget;
    Link<MaterialSelectWidget> _materialSelectWidget;
    Link<ExpectResultWidget> _estimateResultWidget;
    Link<SelectableButton> _confirmButton;
    Link<UILabel> _craftWarning;
    std::string _entrustedCraftSound;
    std::string _craftSucceedSound;
    CraftSlotContainer* _slotContainer = nullptr;
    /// Only the answer to the latest estimation request is shown; earlier ones come late and are dropped.
    int _estimationSerial = 0;
    bool _subscribed = false;
};

} // namespace Tarvish
