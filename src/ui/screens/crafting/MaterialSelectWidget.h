// The material half of the crafting screen: a bar telling what the place being filled takes, the bag's items that
// could go in, best first, of which the player picks as many as the place takes, numbered in the order of choosing,
// and the card of the item last touched. Those that cannot go in show dimmed, and the card tells why. Every choice
// goes straight into the place.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "logic/items/SlotContainer.h"
#include "ui/toolkit/layout/RectLayout.h"

#include <string>
#include <unordered_map>

namespace Tarvish {

class ItemIconWidget;
class ItemInfoContainer;
class ItemList;
class Selectable;
class UILabel;
class UIWidget;

class MaterialSelectWidget : public Component {
    COMPONENT(MaterialSelectWidget, Component)

public:
    /// Why a listed item cannot go into the place.
    NESTED_ENUM(WarningType, None, InsufficientTagLevel, Unmodifiable, SelectedByOtherSlot, PreviouslyAssigned, Locked,
                AlreadyReformed);

    /// The player changed the choice; a refill of the list raises nothing.
    Event<> ItemSelectionUpdated;

    /// Binds the container; the next Refresh shows it.
    void Set(SlotContainer* container) { _slotContainer = container; }
    void Refresh();
    void ResetpositionItemList();
    /// The first icon that can still be chosen, for the guide's pointer.
    Node* GetFirstSelectableEnabledItemOrNull() const;
    WarningType WarningOf(const std::string& itemId) const;

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshUpperBar();
    void RefreshItemList();
    void RefreshMaterialInfo();
    /// The later checks win.
    void CheckItems(const SlotInfo& slot);
    void OnSelectionChanged();
    /// The grid's choice, as the bag's own items.
    SlotInfo::ItemList ChosenCandidates() const;
    void OnClickHelpLink();
    void OnClickMarketSearch();
    void SetCountText(const SlotInfo& slot);

    Link<UIWidget> _titleWidget;
    Link<UILabel> _textMaterialName;
    Link<UILabel> _textMaterialCount;
    Link<Selectable> _helpLinkSprite;
    Link<UILabel> _textTagLevel;
    Link<UILabel> _textRequiredTags;
    Link<UILabel> _labelMaterial;
    Link<UILabel> _textRequiredMaterials;
    Ref<Selectable> _marketSearchButton;
    Link<ItemList> _itemList;
    Ref<ItemInfoContainer> _itemInfo;
    Ref<UILabel> _emptyLabel;
    Color _colorTagLevelNormal = Colors::White;
    Color _colorTagLevelWarning = Colors::White;
    /// The upper bar's two rows, which close up over hidden widgets.
    RectLayout _nameRow;
    RectLayout _tagRow;

    SlotContainer* _slotContainer = nullptr;
    std::unordered_map<std::string, WarningType> _warningDictionary;
    SlotContainer::ItemList _sortedList;
    bool _refreshingItemList = false;
};

} // namespace Tarvish
