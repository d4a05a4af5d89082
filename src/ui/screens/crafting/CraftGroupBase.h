// The crafting screen: the places of a recipe or a building site in a strip, the bag's fitting items for the chosen
// place, the expected result, and one button that fills, warns, crafts, puts materials in, builds or remodels as the
// places allow. The container it is bound to decides its mode. It also gives the feedback of each craft that was
// sent, whether it is open or not: it is made when first opened, or by a hook beside it when a craft or a site needs
// it. CraftGroup (touch screens) and CraftGroup_PC are its two faces.
#pragma once

#include "engine/base/Callback.h"
#include "engine/reflect/Enum.h"
#include "logic/crafting/TechSupportTarget.h"
#include "ui/framework/screens/IScreenResizeReceiver.h"
#include "ui/framework/screens/UIBase.h"

#include <optional>
#include <string>

namespace Tarvish {

class ItemData;
class Artifact;
class BuildSlotContainer;
class ExpectResultWidget;
class MaterialSelectWidget;
class RecipeStepSelectWidget;
class SelectableButton;
class SlotContainer;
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
} // namespace Messages

class CraftGroupBase : public UIBase, public IScreenResizeReceiver {
    COMPONENT(CraftGroupBase, UIBase)

public:
    // The feedback of crafts and sites, which the hook beside the screen passes on whether it is open or not.
    void OnArtifactOccupied();
    void OpenBoatSlots();
    void OnStartCraftTimer(Logic::Timer::PredictTimer* timer);
    void OnStartEntrustedCraft();
    void OnSuccessCraft(const std::string& recipeId, const Messages::Crafted& crafted);
    void OnFailCraft(const std::string& recipeId, const Messages::ActionInfo& info);
    void OnSuccessTechSupport(const ItemData& item);

    NESTED_ENUM(Mode, Invalid, Craft, Build, Remodeling, TechSupport);

    /// On a building site's places that the caller set up; the hooks, each perhaps empty, stand in for asking the
    /// estimate, putting the materials in and building.
    void Open(BuildSlotContainer& slotContainer, Callback<> onRequestEstimateResult, Callback<> onPutMaterials,
              Callback<> onBuild);
    /// False, and nothing opens, when the recipe needs a workbench and none is given. A tech-support target makes it
    /// the tech support of that item's reform slot through the recipe.
    bool Open(Crafting::Recipe& recipe, Artifact* workbench, bool quickFill,
              std::optional<Crafting::TechSupportTarget> techSupportTarget = std::nullopt);
    using UIBase::Open;

    Node* GetSelectableItemTranform() const;
    Node* GetNextRecipeSlotTransfrom() const;
    Node* GetButtonTransform() const;
    SlotContainer* GetSlotContainer() const { return _slotContainer; }
    Mode CurrentMode() const { return _currentMode; }
    /// The step strip in use.
    virtual RecipeStepSelectWidget* StepSelectWidget() const;

    void Refresh();
    void OnChangeScreenSize() override {}

protected:
    void OnAwake() override;
    void OnEnable() override;
    bool TryOpen() override;
    bool TryClose() override;

private:
    void SetSlotContainer(SlotContainer* container, bool byTechSupport);
    /// Under the result: what a failed craft costs, or how a building gets its look.
    void RefreshWarning();
    void RequestEstimateResult(bool firstTime);
    void RefreshButton();
    void OnConfirmButtonClick();
    void ButtonCraftOrTechSupport_OnClick(Callback<> action);
    void ButtonBuild_OnClick();
    void ButtonRemodeling_OnClick();
    /// Runs the action, after dismounting when the player rides.
    void CraftOrTechSupport(Callback<> action);
    /// Asks first when a guarded item is among the materials.
    void DoBuildSystemWork(const std::string& question, Callback<> work);
    void PutMaterials();
    void Build();
    void QuickFillAndRefresh();
    void OnSelectionUpdated();
    void OnSlotChanged(int previousIndex);
    void SubscribeOnce();

    Link<UITitle> _titleWidget;
    Link<RecipeStepSelectWidget> _recipeStepSelectVerticalWidget;
    Link<MaterialSelectWidget> _materialSelectWidget;
    Link<ExpectResultWidget> _estimateResultWidget;
    Link<SelectableButton> _confirmButton;
    Link<UILabel> _craftWarning;
    std::string _entrustedCraftParticle;
    std::string _entrustedCraftSound;
    std::string _craftSucceedSound;
    SlotContainer* _slotContainer = nullptr;
    Mode _currentMode = Mode::Invalid;
    Callback<> _onRequestEstimateResult;
    Callback<> _onPutMaterials;
    Callback<> _onBuild;
    /// Only the answer to the latest estimation request is shown; earlier ones come late and are dropped.
    int _estimationSerial = 0;
    bool _subscribed = false;
};

} // namespace Tarvish
