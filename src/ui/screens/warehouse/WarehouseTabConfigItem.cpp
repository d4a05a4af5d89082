/*
 * Turns clicks on a row's four nodes into events that carry the row itself, so that one handler
 * can serve many rows.
 */
#include "ui/screens/warehouse/WarehouseTabConfigItem.h"

#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(WarehouseTabConfigItem, _textLabel, _textButton, _upButton, _downButton, _removeButton);

void WarehouseTabConfigItem::OnInit() {
    const auto route = [this](Node* node, Event<WarehouseTabConfigItem*>& event) {
        PointerEvents::Get(node)->Clicked.Add(this, [this, &event](Node*) { event.Raise(this); });
    };
    route(_textButton.Get(), OnChangeName);
    route(_upButton.Get(), OnUp);
    route(_downButton.Get(), OnDown);
    route(_removeButton.Get(), OnRemove);
}

void WarehouseTabConfigItem::Set(const std::pair<std::string, int>& section) {
    // Text keeps the raw name, which the editor sends back to the server; only the label gets the
    // escaped form.
    Text = section.first;
    _textLabel->SetText(EscapeMarkup(Text));
}

} // namespace Tarvish
