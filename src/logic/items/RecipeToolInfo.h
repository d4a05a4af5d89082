// The tool place of a craft or a building site: one item carrying the tags that the recipe or blueprint names. It
// is required only when those tags name something, and it is never multiplied by the quantity.
#pragma once

#include "logic/items/SlotInfo.h"
#include "logic/items/TagFilter.h"

namespace Tarvish {

class RecipeToolInfo final : public SlotInfo {
public:
    static const OrTagFilter EmptyTag;

    explicit RecipeToolInfo(SlotContainer& parent) : SlotInfo(parent) {}

    std::string Id() const override { return "tool"; }
    const OrTagFilter& RequiredTags() const override { return _toolTags; }
    const OrTagFilter& RequiredMaterials() const override { return EmptyTag; }
    const std::vector<Yaml::SlotSourceInfo>* SlotSourceInfo() const override { return nullptr; }
    int Count() const override { return 1; }
    int TotalCount() const override { return Count(); }
    int RequiredLevel() const override { return _tagLevel; }
    bool IsSuitableItem(const ItemData& item, bool ignoreSubReason) const override;
    bool IsTool() const override { return true; }

    bool ToolRequired() const { return _toolTags.Count() > 0; }
    /// Forgets the choice and takes the tags of a new recipe; none asks for no tool.
    void Refresh(int index, const OrTagFilter* allowedTags);
    std::shared_ptr<ItemData> GetSelectedItem() const;

private:
    OrTagFilter _toolTags = EmptyTag;
    int _tagLevel = 0;
};

} // namespace Tarvish
