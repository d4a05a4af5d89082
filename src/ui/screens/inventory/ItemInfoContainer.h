// The panel beside the bag's grid that describes the chosen item, or asks the player to choose one: its name,
// level, durability and modifications, its tags, then its help, performance values, maintenance and the recipes and
// blueprints that use it, as links that open the recipe selector.
#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace Tarvish {

class ItemData;
class TagsViewerWidget;
class UILabel;
class UIWidget;

class ItemInfoContainer : public Component {
    COMPONENT(ItemInfoContainer, Component)

public:
    /// The warning goes under the details; empty names what the item may not be used for, if anything.
    void Show(std::shared_ptr<const ItemData> item, const std::string& warning);
    /// Shows the placeholder for nothing chosen.
    void Hide();
    const std::shared_ptr<const ItemData>& Item() const { return _item; }

    /// The header's name: a broken item is named so.
    static std::string NameOf(const ItemData& item);
    /// What the item may not be used for, when the caller gave no warning of its own.
    static std::string DefaultWarning(const ItemData& item);
    /// The durability and modifications line; empty for an item with neither.
    static std::string DurabilityLine(const ItemData& item);
    /// The rich text below the header: help, performances, maintenance, and at most `maxLinks` recipes and as many
    /// blueprints that use the item, as links when `craftLinks` is set.
    static std::string DetailText(const ItemData& item, bool craftLinks, int maxLinks);

private:
    void ShowTags(const ItemData& item);

    Link<UIWidget> _content;
    Link<UIWidget> _empty;
    Link<UILabel> _name;
    Link<UILabel> _level;
    Link<UILabel> _durability;
    Link<UILabel> _description;
    Link<UILabel> _warning;
    /// The tags section, whose height follows its viewer; a small card has none.
    Ref<UIWidget> _tagsSection;
    Ref<TagsViewerWidget> _tagsViewer;
    bool _enableCraftLink = true;
    /// A small card, such as the tooltip, shows only the description below the header.
    bool _fullDetails = true;
    /// Longer lists would bury the rest of the panel; the selector shows them all.
    int _maxCraftLinks = 2;
    std::shared_ptr<const ItemData> _item;
};

} // namespace Tarvish
