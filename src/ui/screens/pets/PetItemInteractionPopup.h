// The modal popup in which the player picks items from the bag to feed a pet, at hand or at work in a grow cage. It
// only chooses: the opener gets the chosen items, asks about protected ones and sends the request.
#pragma once

#include "engine/base/Callback.h"
#include "net/messages/pets/PetCages.h"
#include "net/messages/pets/Pets.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/layout/RectLayout.h"
#include "ui/toolkit/text/SyncString.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

class ItemData;
class ItemInfoTooltip;
class ItemList;
class PetTagsPredictWidget;
class PetTaskProgressWidget;
class UILabel;
class UISprite;
class DomesticRatioWidget;

class PetItemInteractionPopup : public TooltipBase {
    COMPONENT(PetItemInteractionPopup, TooltipBase)

public:
    using OnList = Callback<void(const std::vector<ItemData>&)>;

    /// Food and elixirs for a pet; with its task when it works in a grow cage.
    PetItemInteractionPopup& SetAsFeeding(Messages::Pet pet, std::optional<Messages::TaskStatus> task,
                                          OnList onConfirm);

    /// A rein of the bag to put in the taming cage; those that do not fit are shown but cannot be chosen.
    PetItemInteractionPopup& SetAsReinSelection(Messages::DomesticCage cage, Callback<void(const ItemData&)> onConfirm);
    /// Food for an animal being tamed in a cage, with how much sooner it would be tamed.
    PetItemInteractionPopup& SetAsFeeding(Messages::DomesticationInfo rein, OnList onConfirm);
    /// "Lv. 5  |  taste\nTaming chance 40% > 55%", the chance as the chosen food would raise it.
    static std::string GetDomesticationDescription(const Messages::DomesticationInfo& info,
                                                   const std::vector<ItemData>& items);

    /// "Lv. 5  |  taste  |  energy 40/100", the energy as the chosen food would leave it.
    static SyncString GetPetDescription(const Messages::Pet& pet, float energyBonus);
    /// The life span left, as elixirs would lengthen it; it stands still while the pet grazes.
    static SyncString GetAgeString(const Messages::Pet& pet, double extraSeconds);
    /// The item tag that the market searches for the pet's food; empty for a taste it has none for.
    static std::string FoodTagOf(const Messages::Pet& pet);

    bool DragLock() const override { return true; }
    void SetDragLock(bool) override {}
    ItemList* Grid() const { return _itemList.Get(); }
    PetTagsPredictWidget& Prediction() const { return *_petFeedTagsPredictWidget; }
    PetTaskProgressWidget& TaskProgress() const { return *_taskStatus; }
    SelectableButton& ConfirmButton() const { return *_okBtn; }
    SelectableButton& MarketButton() const { return *_marketBtn; }
    const UILabel& InfoLabel() const { return *_infoLabel; }
    const UILabel& AgeLabel() const { return *_ageLabel; }

private:
    void OnAwake() override;
    void OnHide() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnClickWidget() override;
    void OnTryConfirmOnModal() override { OnConfirm(); }
    ShortcutButton GetConfirmButton() const override { return {_okBtn}; }
    ShortcutButton GetCancelButton() const override { return {_cancelBtn}; }

    void ResetArguments();
    void FillTaskInfo();
    void FillDomesticCage();
    void FillDomesticationInfo();
    void FillProfile(const ItemData* item);
    void FillProfile(const Messages::DomesticationInfo& info);
    void UpdateReinSelection();
    void UpdateDomesticationFeeding();
    void FillProfile(const Messages::Pet& pet);
    void OnUpdateSelectItem();
    void UpdatePetFeeding();
    void ShowItemInfo();
    void PlaceCard(ItemInfoTooltip& card);
    /// The width that the item's card takes beside the popup, and whether the screen has it.
    void HideItemInfo();
    std::vector<ItemData> Selected() const;
    void OnConfirm();
    /// False when the elixirs would restore more than the pet can take, after asking whether to feed anyway.
    bool PassesElixirCheck();
    void Confirmed();
    void OnClickMarket();
    void ShowEatableTags();

    Link<UILabel> _titleLabel;
    Link<UILabel> _nameLabel;
    Link<UILabel> _infoLabel;
    Link<UILabel> _ageLabel;
    Link<UISprite> _portraitSprite;
    Link<UIWidget> _profileWidget;
    Link<UIWidget> _ageWidget;
    Link<PetTaskProgressWidget> _taskStatus;
    Link<ItemList> _itemList;
    Link<PetTagsPredictWidget> _petFeedTagsPredictWidget;
    Link<SelectableButton> _okBtn;
    Link<SelectableButton> _cancelBtn;
    Link<SelectableButton> _marketBtn;
    Ref<DomesticRatioWidget> _domesticationStatus;
    Ref<UILabel> _cageSizeLabel;
    Ref<UILabel> _noAnimalLabel;
    RectLayout _layout;

    std::optional<std::pair<Messages::Pet, std::optional<Messages::TaskStatus>>> _petTask;
    std::optional<Messages::DomesticCage> _domesticCage;
    std::optional<Messages::DomesticationInfo> _domesticationInfo;
    Callback<void(const ItemData&)> _onConfirm;
    OnList _onListConfirm;
    std::optional<std::string> _buttonClickSound;
    Ref<ItemInfoTooltip> _itemInfoTooltip;
};

} // namespace Tarvish
