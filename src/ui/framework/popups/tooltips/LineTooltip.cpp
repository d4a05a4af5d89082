/*
 * Keeps the content as a flat, depth-first list and shows the part of it that is not folded away.
 * The Set methods and SetObject only store the title and the lines; FillData writes them into
 * pooled items, and UpdateLayout measures those texts and sizes everything, so it relies on
 * FillData having run. A click flips the fold flag that FillData reads and calls Refresh.
 */
#include "ui/framework/popups/tooltips/LineTooltip.h"

#include "engine/base/Strings.h"
#include "ui/framework/popups/tooltips/LineTooltipItem.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

namespace {

/// What an object holds is shown as it is, brackets and all, even a name that another player typed.
std::vector<LineData> Escaped(std::vector<LineData> lines) {
    for (LineData& line : lines) {
        line.Key = EscapeMarkup(line.Key);
        line.Value = EscapeMarkup(line.Value);
        line.Children = Escaped(std::move(line.Children));
    }
    return lines;
}

} // namespace

DEFINE_COMPONENT(LineTooltip, _titleWidget, _titleLabel, _lineItems, _minWidth, _keyValueMinMargin,
                 Keyed("plusMarker", _defaultPlusMacker), Keyed("minusMarker", _defaultMinusMacker));

void LineTooltip::OnAwake() {
    SoundType = UISound::GroupType::NoSound;
    // The colour goes into the text as a tag, so that the text's own colours are not tinted by it.
    const LineTooltipItem& original = *_lineItems.BaseObject;
    // Read before both labels turn white below; the other way round the tag would hold white.
    _valueDefaultColor = UIManager::ColorBBCode(original.ValueLabel->GetColor());
    original.KeyLabel->SetColor(Colors::White);
    original.ValueLabel->SetColor(Colors::White);

    const auto keyX = static_cast<int>(std::abs(original.KeyLabel->GetNode()->LocalPosition().x));
    _lineVPadding = original.Widget().Height() - original.KeyLabel->Height();
    _lineHPadding = original.Widget().Width() - 2 * keyX;
    _lineItems.Init({this, &LineTooltip::InitItem});
}

void LineTooltip::InitItem(LineTooltipItem* item) {
    PointerEvents& events = *PointerEvents::Get(item->GetNode());
    events.Clicked.Add(this, [this, item] { OnClickLine(*item); });
    events.Dragged.Add(this, [this](Node*, Vector2 delta) { OnDrag(delta); });
    events.Pressed.Add(this, [this](Node*, bool pressed) { OnPress(pressed); });
}

void LineTooltip::Set(std::string title, const std::string& comment) {
    _title = std::move(title);
    if (!comment.empty()) _lines = {{.Key = comment}};
}

void LineTooltip::Set(std::string title, std::span<const std::string> keys, std::span<const std::string> values) {
    // The longer list decides: three keys and two values give three lines, the last without a
    // value.
    std::vector<LineData> lines(std::max(keys.size(), values.size()));
    for (std::size_t index = 0; index < keys.size(); ++index) lines[index].Key = keys[index];
    for (std::size_t index = 0; index < values.size(); ++index) lines[index].Value = values[index];
    Set(std::move(title), lines);
}

void LineTooltip::Set(std::string title, const std::vector<LineData>& lines) {
    _title = std::move(title);
    _lines.clear();
    Flatten(lines, {}, {});
}

void LineTooltip::SetObject(const Reflect::Type& type, const void* object, ObjectInspector::Options options) {
    _title = EscapeMarkup(type.Name);
    _lines.clear();
    Flatten(Escaped(ObjectInspector::Inspect(type, object, options)), {}, "  ");
}

// Writes each line followed by its descendants, and counts them once they are all in. For A with
// children B and D, where B holds C, the list becomes A, B, C, D with the counts 3, 1, 0, 0. With
// a step of two spaces the key of C begins with four; with an empty step, as in Set, nothing is
// indented.
void LineTooltip::Flatten(const std::vector<LineData>& lines, const std::string& indent, std::string_view step) {
    for (const LineData& line : lines) {
        const std::size_t index = _lines.size();
        _lines.push_back({.Key = indent + line.Key, .Value = line.Value});
        Flatten(line.Children, Concat(indent, step), step);
        // Reached by index, since the pushes in the recursion can move the elements and would
        // leave a reference dangling.
        _lines[index].DescendantCount = static_cast<int>(_lines.size() - index - 1);
    }
}

void LineTooltip::FillData() {
    const auto show = [this](UILabel& label, const std::string& text) {
        // FitTexts may have left a reused label wrapped at a fixed width; this lets it grow freely
        // again before it is measured.
        label.SetOverflowMethod(UILabel::Overflow::ResizeFreely);
        label.SetText(Concat(_valueDefaultColor, text, "[-]"));
    };
    _titleLabel->SetText(_title);
    _lineItems.BeginLoad();
    for (int index = 0; index < std::ssize(_lines); ++index) {
        const LineStruct& line = _lines[index];
        const std::string& marker = line.HideChild ? _defaultPlusMacker : _defaultMinusMacker;
        // A value of its own takes the place of the marker, but such a line still folds on a
        // click.
        const bool isMarked = line.Value.empty() && line.DescendantCount > 0;
        LineTooltipItem& item = *_lineItems.GetNext();
        item.Index = index;
        show(*item.KeyLabel, line.Key);
        show(*item.ValueLabel, isMarked ? UIExtension::ToEncodedIcon(marker) : line.Value);
        // Steps over the whole hidden subtree: a folded line at 2 with 3 descendants is followed
        // by the line at 6.
        if (line.HideChild) index += line.DescendantCount;
    }
    _lineItems.EndLoad();
}

void LineTooltip::UpdateLayout() {
    const Vector3 titlePosition = _titleWidget->GetNode()->LocalPosition();
    const auto frame = static_cast<int>(std::abs(titlePosition.y));
    const auto titlePadding = static_cast<int>(std::abs(_titleLabel->GetNode()->LocalPosition().y));
    float widest = _titleLabel->PrintedSize().x;
    // Comes before any item's height is read, as wrapping a text to MaxWidth changes the height of
    // its label.
    for (const auto& item : _lineItems) widest = std::max(widest, item->FitTexts(MaxWidth, _keyValueMinMargin));
    // With a frame of 10, a title padding of 5 and a widest text of 200 this is 20 + 10 + 200 =
    // 230, unless the minimum is larger.
    const int width = std::max(2 * frame + 2 * titlePadding + static_cast<int>(widest), _minWidth);

    int height = 0;
    if (UIExtension::SetActiveAnd(*_titleWidget->GetNode(), !_title.empty())) {
        height = 2 * titlePadding + static_cast<int>(_titleLabel->PrintedSize().y);
        _titleWidget->SetDimensions(width - 2 * frame, height);
    }
    for (int index = 0; index < _lineItems.Count(); ++index) {
        LineTooltipItem& item = *_lineItems[index];
        item.GetNode()->SetLocalPosition(titlePosition - Vector3(0, height, 0));
        item.Widget().SetDimensions(width - 2 * frame,
                                    std::max(item.KeyLabel->Height(), item.ValueLabel->Height()) + _lineVPadding);
        item.SplitLine->SetActive(index + 1 < _lineItems.Count());
        item.UpdateLayout(_lineHPadding);
        height += item.Widget().Height();
    }
    Widget().SetDimensions(width, height > 0 ? height + 2 * frame : 0);
    UIUtility::UpdateAnchors(GetNode());
}

void LineTooltip::OnClickLine(const LineTooltipItem& item) {
    // An item keeps its index while a Set can replace the lines, hence the range check. A line
    // without descendants has nothing to fold.
    if (item.Index < 0 || item.Index >= std::ssize(_lines) || _lines[item.Index].DescendantCount == 0) return;
    // Folds further down keep their own flags, so a line that is opened again shows them as they
    // were left.
    _lines[item.Index].HideChild = !_lines[item.Index].HideChild;
    Refresh();
    HideArrow();
}

void LineTooltip::OnHide() {
    MaxWidth = 0;
    TooltipBase::OnHide();
}

} // namespace Tarvish
