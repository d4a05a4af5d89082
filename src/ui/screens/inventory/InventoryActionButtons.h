// The use button under the chosen item: it stands for the first action that the choice offers, lists the others, and
// says why a refused one cannot be done.
#pragma once

#include "engine/base/Event.h"
#include "logic/items/Useable.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <functional>
#include <string>
#include <vector>

namespace Tarvish {

class ItemData;
class SelectableButton;
class StringSelector;
class Transform;

class InventoryActionButtons : public Component {
    COMPONENT(InventoryActionButtons, Component)

public:
    Event<UseType> OnUse;
    /// The caption of an action; without one, its display name.
    std::function<std::string(UseType)> UseTypeToString;

    void UpdateUseButtonAction(std::vector<UseType> usable, std::vector<const ItemData*> selected);
    /// A width of 0 puts the list on the button; a positive one at the pointer, that wide.
    void PopupUsableActionList(bool show, int width);
    SelectableButton* GetUseButton() const;
    UseType CurrentUseType() const { return _useType; }
    const std::vector<UseType>& UsableList() const { return _usableList; }
    bool IsListShown() const { return _stringSelector != nullptr; }

    static std::string DisplayName(UseType type);

private:
    void OnAwake() override;

    std::string Caption(UseType type) const;
    void RefreshButton();
    void OnPress();
    void Submit();
    void OnChoose(int index);

    Link<SelectableButton> _useButton;
    UseType _useType = UseType::None;
    std::vector<UseType> _usableList;
    std::vector<std::string> _usableListNames;
    std::vector<const ItemData*> _selectedItems;
    StringSelector* _stringSelector = nullptr;
    double _buttonLockedTime = 0;
};

} // namespace Tarvish
