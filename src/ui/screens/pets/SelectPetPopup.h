// A modal list of pets from which the player picks one, as when a full pasture or herd asks which pet to swap.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "net/messages/pets/Pets.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/popups/TooltipBase.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

class ItemInfoTooltip;

class ItemGradeViewer;
class QScrollView;
class SelectableButton;
class UILabel;
class UISprite;

/// One pet of the list: its portrait, ranked name, level and size.
class SelectPetItemWidget : public SelectableWidget {
    COMPONENT(SelectPetItemWidget, SelectableWidget)

public:
    Messages::Pet Pet;

    void Set(const Messages::Pet& pet);

private:
    Link<UISprite> _portraitSprite;
    Ref<ItemGradeViewer> _gradeViewer;
    Link<UILabel> _nameLabel;
    Link<UILabel> _infoLabel;
};

class SelectPetPopup : public TooltipBase {
    COMPONENT(SelectPetPopup, TooltipBase)

public:
    SelectPetPopup& SetTitle(std::string text);
    SelectPetPopup& SetInfo(std::string text);
    SelectPetPopup& SetList(std::vector<Messages::Pet> pets);
    /// The room the pets take where they go, and all there is: the chosen pet's size is added to it.
    SelectPetPopup& SetCapacity(int used, int capacity);
    SelectPetPopup& SetOnConfirm(Callback<void(const Messages::Pet&)> onConfirm);
    SelectPetPopup& SetConfirmButtonText(const std::string& text);

    void SelectPet(const std::string& id);
    std::vector<SelectPetItemWidget*> Rows() const;
    SelectableButton& ConfirmButton() const { return *_confirmButton; }
    UILabel* CapacityLabel() const { return _capacityLabel.Get(); }

    bool DragLock() const override { return true; }

private:
    void OnAwake() override;
    void OnHide() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnTryConfirmOnModal() override { OnConfirm(); }
    ShortcutButton GetConfirmButton() const override { return {_confirmButton}; }
    ShortcutButton GetCancelButton() const override { return {_cancelButton}; }

    void Reset();
    void OnConfirm();
    void ShowPetCard();
    void HidePetCard();

    Link<UILabel> _titleLabel;
    Link<UILabel> _infoLabel;
    Ref<UILabel> _capacityLabel;
    Link<QScrollView> _petList;
    Link<SelectableButton> _cancelButton;
    Link<SelectableButton> _confirmButton;
    /// The chosen pet's card, at the popup's left.
    Ref<ItemInfoTooltip> _petCard;

    std::string _titleText;
    std::string _infoText;
    std::optional<std::pair<int, int>> _capacity;
    std::vector<Messages::Pet> _pets;
    Callback<void(const Messages::Pet&)> _onConfirm;
    std::optional<Messages::Pet> _selected;
    bool _reset = true;
};

} // namespace Tarvish
