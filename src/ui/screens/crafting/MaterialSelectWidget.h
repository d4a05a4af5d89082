// The material list of the crafting screen: the bag's items that fit the chosen place, best first, of which the player
// picks as many as the place takes, numbered in the order of choosing. Those that cannot go in show dimmed, and the
// card of the item last touched tells why.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "logic/crafting/CraftSlotContainer.h"

#include <string>
#include <unordered_map>

namespace Tarvish {

class ItemIconWidget;
class ItemInfoContainer;
class ItemList;
class Selectable;
class UILabel;

class MaterialSelectWidget : public Component {
    COMPONENT(MaterialSelectWidget, Component)

public:
    /// Why a listed item cannot go into the place.
    NESTED_ENUM(WarningType, None, InsufficientTagLevel, Unmodifiable, SelectedByOtherSlot, PreviouslyAssigned, Locked,
                AlreadyReformed);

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
    void OnEnable() override;
    void OnDisable() override;
    /// Sets the icon's mode and records its warning; the later checks win.
    void CheckItem(ItemIconWidget& icon, int index);
    void RefreshMaterialInfo();
    /// Tells what the current place takes and where such items come from.
    void OnClickHelpLink();

    Link<ItemList> _itemList;
    Link<UILabel> _titleLabel;
    Link<UILabel> _emptyLabel;
    Ref<UILabel> _textTagLevel;
    Link<Selectable> _helpLink;
    Ref<ItemInfoContainer> _itemInfo;
    Color _colorTagLevelNormal = Colors::White;
    Color _colorTagLevelWarning = Colors::White;
    std::unordered_map<std::string, WarningType> _warningDictionary;
    CraftSlotContainer* _container = nullptr;
    CraftSlotContainer::ItemList _candidates;
    bool _refreshing = false;
};

} // namespace Tarvish
