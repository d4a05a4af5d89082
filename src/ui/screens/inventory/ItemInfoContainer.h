// The panel beside the bag's grid that describes the chosen item, or asks the player to choose one.
#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace Tarvish {

class ItemData;
class UILabel;
class UIWidget;

class ItemInfoContainer : public Component {
    COMPONENT(ItemInfoContainer, Component)

public:
    /// The warning goes under the description; empty shows none.
    void Show(std::shared_ptr<const ItemData> item, const std::string& warning);
    /// Shows the placeholder for nothing chosen.
    void Hide();
    const std::shared_ptr<const ItemData>& Item() const { return _item; }
    // TODO(item information): the tag rows, durability, performances and the preview of the full panel

private:
    Link<UIWidget> _content;
    Link<UIWidget> _empty;
    Link<UILabel> _name;
    Link<UILabel> _level;
    Link<UILabel> _description;
    Link<UILabel> _warning;
    std::shared_ptr<const ItemData> _item;
};

} // namespace Tarvish
