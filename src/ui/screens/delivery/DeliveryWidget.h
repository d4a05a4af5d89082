// The list of a faction camp's storage: the player's items that it takes, the one chosen, and the button that puts
// them in, or first fills the choice by itself.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "net/messages/clan/Factions.h"
#include "net/messages/clan/Missions.h"

#include <optional>
#include <vector>

namespace Tarvish {

class ItemData;
class ItemInfoContainer;
class ItemList;
class SelectableButton;
class UILabel;

class DeliveryWidget : public Component {
    COMPONENT(DeliveryWidget, Component)

public:
    Event<const std::vector<const ItemData*>&> DeliveryConfirmed;

    void Set(const Messages::FactionDeliveryCondition& condition);
    void Hide();
    void RefreshItemList();
    void UpdateTitleLabel();
    void UpdateButtonState();
    void QuickFill();
    bool ItemListFilter(const ItemData& item) const;
    /// What the storage takes, in the player's words: the tag or item, and the least level; empty when it takes
    /// anything.
    static std::string WantedText(const Messages::ItemTodoCondition& condition);
    /// The first step of the mission that is not done yet.
    static std::optional<Messages::MissionToDo>
    GetCurrentNotCompletedTodo(const std::vector<Messages::MissionToDo>& todos);
    bool CanDeliver() const;
    ItemList& List() const { return *_itemList; }
    // For the guide's pointer.
    Node* GetSelectableItemTransform() const;
    SelectableButton* ConfirmButton() const { return _confirmButton.Get(); }

private:
    void Init();
    void OnDisable() override;
    void OnUpdateItemSelected();
    void OnConfirm();
    int SelectionLimit() const;

    Link<ItemList> _itemList;
    Link<ItemInfoContainer> _itemInfo;
    Link<UILabel> _rewardLabel;
    Link<UILabel> _titleLabel;
    Link<SelectableButton> _confirmButton;
    Link<SelectableButton> _marketSearchButton;
    /// Tells, while the bag holds nothing that the storage takes, what it would take.
    Link<UILabel> _emptyLabel;

    Messages::FactionDeliveryCondition _condition;
    std::optional<Messages::Mission> _mission;
    std::optional<Messages::MissionToDo> _todo;
    bool _isShow = false;
    bool _isInit = false;
};

} // namespace Tarvish
