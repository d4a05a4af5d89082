// The information card of one item, or of an item's prototype at a level, beside whatever shows the item.
//
//     auto* card = PopupGroup::Take<ItemInfoTooltip>();
//     card->Set(item);
//     card->Show(icon, {}, 60);
#pragma once

#include "ui/framework/popups/TooltipBase.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Tarvish {

class ItemData;
class ItemInfoContainer;

namespace Messages {
struct Pet;
}

class ItemInfoTooltip : public TooltipBase {
    COMPONENT(ItemInfoTooltip, TooltipBase)

public:
    void Set(std::shared_ptr<const ItemData> item);
    void Set(std::string prototypeId, int level);
    /// A pet's card: its portrait, level, experience, age and numbers.
    void Set(const Messages::Pet& pet);
    const std::shared_ptr<const ItemData>& Item() const { return _item; }

    /// The template's size, which every hide restores.
    static inline int Width = 0;
    static inline int Height = 0;
    /// The card's width, for a popup that leaves room beside it: the card is made now if it is yet to be, so that its
    /// width is known before it first shows. 0 in a scene without popups.
    static int CardWidth();
    /// Between a popup and the card at its side.
    static constexpr int GapBeside = 10;
    /// What a card takes at a popup's side, with the gap: the template's width, or the usual one in a scene without
    /// popups.
    static float RoomBeside();
    /// Whether a card fits at the popup's side within the safe screen.
    static bool FitsBeside(const UIWidget& popup);

protected:
    void OnAwake() override;
    void OnHide() override;
    void FillData() override;

private:
    Link<ItemInfoContainer> _itemInfo;
    std::optional<std::pair<std::string, int>> _prototype;
    std::shared_ptr<const ItemData> _item;
    std::shared_ptr<const Messages::Pet> _pet;
};

} // namespace Tarvish
