/*
 * Lays out a row of two optional labels from the paddings measured on its template. The setters go
 * through GetPaddings before they touch a label, because the first measurement is kept for good
 * and must see the untouched design. GetPreferredSize may wrap one text to meet a limit, and
 * UpdateLayout uses its result to size the widget and place both texts.
 */
#include "ui/framework/controls/keys/KeyLabelBase.h"

#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(KeyLabelBase, _keyLabel, _valueLabel, _minWidth, _minHeight, _keyValueMargin, _paddings);

namespace {

Vector2 PrintedSizeOf(const UILabel* label) {
    return label && !label->GetText().empty() ? label->PrintedSize() : Vector2();
}

bool GrowsFreely(const UILabel* label) {
    return label && label->GetOverflowMethod() == UILabel::Overflow::ResizeFreely;
}

void Place(UILabel* label, Vector2 position, Vector2 pivot) {
    if (!label) return;
    // An anchored label follows its anchors to the resized widget; the position is ignored.
    if (label->IsAnchored())
        label->UpdateAnchors();
    else
        UIUtility::SetPosition(*label, position, pivot);
}

} // namespace

UIWidget& KeyLabelBase::Widget() const {
    return *Ref(GetNode()->Get<UIWidget>());
}

// Without a key label only the right padding is measured and the others stay 0. With a key 8 above
// the bottom edge, 15 below the top and a pivot of 0, both vertical paddings become 8.
const KeyLabelBase::Paddings& KeyLabelBase::GetPaddings() {
    if (_paddings) return *_paddings;
    Paddings& paddings = _paddings.emplace(Paddings{});
    const Box2 box = Widget().LocalBox();
    if (_valueLabel) paddings.Right = box.Max.x - _valueLabel->BoxIn(GetNode()).Max.x;
    if (!_keyLabel) return paddings;

    const Box2 key = _keyLabel->BoxIn(GetNode());
    paddings.Left = key.Min.x - box.Min.x;
    paddings.Bottom = key.Min.y - box.Min.y;
    paddings.Top = box.Max.y - key.Max.y;
    // The edge away from the pivot depends on the template's text, not on its design.
    if (_keyLabel->PivotOffset().y == 0) paddings.Top = paddings.Bottom;
    if (_keyLabel->PivotOffset().y == 1) paddings.Bottom = paddings.Top;
    return paddings;
}

bool KeyLabelBase::Prepare(UILabel* label) {
    GetPaddings();
    TopBottomPaddingRatio = 1;
    // Undoes the wrap width that GetPreferredSize may have set for the previous text.
    if (GrowsFreely(label)) label->SetOverflowWidth(0);
    return label != nullptr;
}

void KeyLabelBase::SetKey(SyncString key) {
    if (Prepare(_keyLabel)) _keyLabel->SetText(std::move(key));
}

void KeyLabelBase::SetFontSize(int size) {
    GetPaddings();
    if (_keyLabel) _keyLabel->SetFontSize(size);
    if (_valueLabel) _valueLabel->SetFontSize(size);
}

Vector2 KeyLabelBase::GetPreferredSize(int limitWidth) {
    const Paddings& paddings = GetPaddings();
    Vector2 key = PrintedSizeOf(_keyLabel);
    Vector2 value = PrintedSizeOf(_valueLabel);
    // The margin counts only when both texts print something.
    const float fixed = paddings.Left + paddings.Right + (key.x > 0 && value.x > 0 ? _keyValueMargin : 0);

    if (limitWidth != 0 && key.x + value.x + fixed > limitWidth) {
        const bool keyIsFree = key.x > 0 && GrowsFreely(_keyLabel);
        const bool valueIsFree = value.x > 0 && GrowsFreely(_valueLabel);
        const auto narrow = [&](UILabel& label, float other) {
            // Limit 200, key 150, value 80 and 30 fixed make 260, so the key is narrowed to 200 -
            // 80 - 30 = 90. The font size is the floor, which also covers a negative remainder, so
            // the row can still exceed the limit.
            label.SetOverflowWidth(std::max(label.GetFontSize(), static_cast<int>(limitWidth - other - fixed)));
            return label.PrintedSize();
        };
        // Only one text is narrowed; when both are free and equally wide, it is the value.
        if (keyIsFree && (!valueIsFree || key.x > value.x))
            key = narrow(*_keyLabel, value.x);
        else if (valueIsFree)
            value = narrow(*_valueLabel, key.x);
    }
    const float height = std::max(key.y, value.y) + (paddings.Top + paddings.Bottom) * TopBottomPaddingRatio;
    return glm::max(Vector2(_minWidth, _minHeight), Vector2(key.x + value.x + fixed, height));
}

void KeyLabelBase::UpdateLayout(int width) {
    // Has to come first: it fills the paddings dereferenced below and settles the wrapping that
    // decides the height. The conversion to integers drops fractions.
    const glm::ivec2 size = GetPreferredSize(width);
    Widget().SetDimensions(width > 0 ? width : size.x, size.y);

    // Read again after the resize, since the texts are placed from the new edges.
    const Box2 box = Widget().LocalBox();
    const float top = box.Max.y - _paddings->Top * TopBottomPaddingRatio;
    Place(_keyLabel, {box.Min.x + _paddings->Left, top}, {0, 1});
    Place(_valueLabel, {box.Max.x - _paddings->Right, top}, {1, 1});
}

std::string KeyLabelBase::KeyText() const {
    return _keyLabel ? _keyLabel->GetText() : std::string();
}

std::string KeyLabelBase::ValueText() const {
    return _valueLabel ? _valueLabel->GetText() : std::string();
}

} // namespace Tarvish
