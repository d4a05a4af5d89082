// The cards that an item's icon opens, and the tooltip of keys and values.
#include "Samples.h"

#include "core/text/L10N.h"
#include "engine/scene/Frame.h"
#include "logic/items/ItemData.h"
#include "net/messages/items/Items.h"
#include "ui/framework/popups/tooltips/ItemInfoTooltip.h"
#include "ui/framework/popups/tooltips/KeyValueTooltip.h"

namespace Tarvish::Gallery {

namespace {

void ShowItemCard(ItemInfoTooltip& popup) {
    popup.Set(
        std::make_shared<ItemData>(Messages::Item{.Id = "gallery-plank",
                                                  .Name = L10N::T::_("판자"),
                                                  .Description = L10N::T::_("통나무를 켜서 만든 반듯한 판입니다."),
                                                  .Prototype = "plank",
                                                  .Level = 3}));
    popup.Show(Vector2(0, 0));
    Frame::Step(0.3);
}

void ShowKeyValues(KeyValueTooltip& popup) {
    popup.Set(L10N::T::_("판자"), L10N::T::_("통나무를 켜서 만든 반듯한 판입니다."),
              KeyValueTooltip::Pairs{{L10N::T::_("레벨"), "3"}, {L10N::T::_("생명력"), "100 / 100"}}, 360);
    popup.Show(Vector2(0, 200));
    Frame::Step(0.3);
}

template <class Popup>
void Add(std::string_view name, void (*show)(Popup&)) {
    AddSample(std::string("Popup/") + std::string(name), [show](Node& node) { show(*node.Get<Popup>()); });
}

const bool registered = [] {
    Add<ItemInfoTooltip>("ItemInfoTooltip", ShowItemCard);
    Add<KeyValueTooltip>("KeyValueTooltip", ShowKeyValues);
    return true;
}();

} // namespace

} // namespace Tarvish::Gallery
