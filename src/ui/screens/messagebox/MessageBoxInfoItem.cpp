/*
 * Places key, separator and value from left to right and keeps the key's and the row's widths,
 * from which the block of rows lines itself up.
 */
#include "ui/screens/messagebox/MessageBoxInfoItem.h"

#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(MessageBoxInfoItem, _keyLabel, _separator, _valueLabel);

namespace {

// From the key's end.
constexpr float SeparatorOffset = 20;
// With a key 100 wide the separator goes to 120 and the value to 150; a value 60 wide then gives a
// TotalWidth of 210.
constexpr float ValueOffset = 50;

void PlaceFrom(UIWidget& widget, float x) {
    UIUtility::SetPosition(widget, {x, 0}, {0, 0.5f});
}

} // namespace

void MessageBoxInfoItem::Set(const SyncString& key, const SyncString& value) {
    _keyLabel->SetText(key);
    _valueLabel->SetText(value);
    PlaceFrom(*_keyLabel, 0);
    TotalWidth = KeyWidth = _keyLabel->PrintedSize().x;

    _separator->GetNode()->SetActive(value.HasText());
    if (!value.HasText()) return;
    PlaceFrom(*_separator, KeyWidth + SeparatorOffset);
    PlaceFrom(*_valueLabel, KeyWidth + ValueOffset);
    TotalWidth += ValueOffset + _valueLabel->PrintedSize().x;
}

} // namespace Tarvish
