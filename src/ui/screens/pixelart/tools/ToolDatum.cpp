/*
 * Builds the tool object for a tool type and steps pens and brushes through their fixed lists of
 * styles. HasStyle and TrySwapStyle share one bounds check, so a step past either end is refused
 * and the selection stays as it was.
 */
#include "ui/screens/pixelart/tools/ToolDatum.h"

#include <algorithm>

namespace Tarvish::UI {
namespace {

template <class T>
std::unique_ptr<ToolDatum> Make() {
    return std::make_unique<T>();
}

/// Where the selected style stands in its list, and whether a step of `offset` from there stays within it.
template <class Style>
bool CanStep(std::span<const Style> styles, Style selected, int offset) {
    const auto found = std::find(styles.begin(), styles.end(), selected);
    if (found == styles.end()) return false;
    // There is no wrapping: from Size3, at index 1 of 3, an offset of 1 gives 2 and is allowed,
    // while 2 gives 3 and is refused.
    const auto index = found - styles.begin() + offset;
    return index >= 0 && index < std::ssize(styles);
}

// Does no checking of its own; call it only after CanStep has accepted the same step.
template <class Style>
Style Stepped(std::span<const Style> styles, Style selected, int offset) {
    return styles[std::find(styles.begin(), styles.end(), selected) - styles.begin() + offset];
}

} // namespace

std::unique_ptr<ToolDatum> ToolDatum::Create(ToolType tool, std::string iconKey) {
    std::unique_ptr<ToolDatum> made;
    switch (tool) {
    case ToolType::Pen: made = Make<PenToolDatum>(); break;
    case ToolType::Brush: made = Make<BrushToolDatum>(); break;
    case ToolType::Eraser: made = Make<EraserToolDatum>(); break;
    case ToolType::Bucket: made = Make<BucketTollDatum>(); break;
    case ToolType::Grid: made = Make<CheckBoxToolDatum>(); break;
    // The eyedropper arrives here as well.
    default: made = Make<DefaultToolDatum>(); break;
    }
    made->_tool = tool;
    made->_iconKey = std::move(iconKey);
    return made;
}

void ToolDatum::SetPreviousDrawableTool(const ToolDatum* before) {
    // The eraser reports itself as not drawable, so coming from it also yields the pen.
    _previousDrawableTool = before && before->IsDrawable() ? before->Tool() : ToolType::Pen;
}

bool PenToolDatum::HasStyle(int offset) const {
    // The style type is spelled out because an array does not let the template deduce the span's
    // element type, and plain PenType names the member here.
    return CanStep<UI::PenType>(Pens, PenType, offset);
}

bool PenToolDatum::TrySwapStyle(int offset) {
    if (!HasStyle(offset)) return false;
    PenType = Stepped<UI::PenType>(Pens, PenType, offset);
    return true;
}

bool BrushToolDatum::HasStyle(int offset) const {
    return CanStep<UI::BrushType>(Brushes, BrushType, offset);
}

bool BrushToolDatum::TrySwapStyle(int offset) {
    if (!HasStyle(offset)) return false;
    BrushType = Stepped<UI::BrushType>(Brushes, BrushType, offset);
    return true;
}

} // namespace Tarvish::UI
