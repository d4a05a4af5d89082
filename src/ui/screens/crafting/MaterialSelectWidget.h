// The material list of the crafting screen: the bag's items that fit the chosen place, best first, of which the player
// picks as many as the place takes. Items that another place holds are left out.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "logic/crafting/CraftSlotContainer.h"

namespace Tarvish {

class ItemList;
class UILabel;

class MaterialSelectWidget : public Component {
    COMPONENT(MaterialSelectWidget, Component)

public:
    Event<> ItemSelectionUpdated;

    void Set(CraftSlotContainer* container);
    void Refresh();
    void ResetPosition();
    /// The first icon that can still be chosen, for the guide's pointer.
    Node* GetFirstSelectableEnabledItemOrNull() const;

protected:
    void OnAwake() override;

private:
    void OnSelectionChanged();

    Link<ItemList> _itemList;
    Link<UILabel> _titleLabel;
    Link<UILabel> _emptyLabel;
    CraftSlotContainer* _container = nullptr;
    CraftSlotContainer::ItemList _candidates;
    bool _refreshing = false;
};

} // namespace Tarvish
