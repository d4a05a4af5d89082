/*
 * Resets the tool choice for each recipe and tests items against its tags, a null filter being
 * stored as the empty one so that ToolRequired() turns false.
 */
#include "logic/items/RecipeToolInfo.h"

#include "core/text/L10N.h"
#include "logic/items/ItemData.h"

namespace Tarvish {

const OrTagFilter RecipeToolInfo::EmptyTag;

bool RecipeToolInfo::IsSuitableItem(const ItemData& item, bool ignoreSubReason) const {
    if (item.IsDestroyed()) return false;
    return item.HasTag(&_toolTags, ignoreSubReason);
}

// Raises no ItemListUpdated, so listeners do not learn from here that the choice was cleared.
void RecipeToolInfo::Refresh(int index, const OrTagFilter* allowedTags) {
    ClearSelection();
    _toolTags = allowedTags ? *allowedTags : EmptyTag;
    SetSlotInfo(index, L10N::T::_("도구"));
    _tagLevel = allowedTags && allowedTags->Count() > 0 ? allowedTags->RequiredLevel() : 0;
}

std::shared_ptr<ItemData> RecipeToolInfo::GetSelectedItem() const {
    return _selectedItems.empty() ? nullptr : _selectedItems.front();
}

} // namespace Tarvish
