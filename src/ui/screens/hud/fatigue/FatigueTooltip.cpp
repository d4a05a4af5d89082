#include "ui/screens/hud/fatigue/FatigueTooltip.h"

#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/hud/fatigue/FatigueWidget.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(FatigueTooltip);

namespace {

/// What stands around the rows: the panel's inset, the head above the list and the list's soft edges.
constexpr int AroundRows = 16 + 52 + 2 * 8 + 16;

} // namespace

void FatigueTooltip::UpdateLayout() {
    auto* panel = GetNode()->GetInChildren<FatigueWidget>(Inactive::Include);
    auto* frame = GetNode()->Get<UIWidget>();
    if (!panel || !frame) return;
    // The template's height is the most it grows to.
    if (_maxHeight == 0) _maxHeight = frame->Height();
    panel->Refresh();
    frame->SetHeight(std::min(_maxHeight, panel->ContentHeight() + AroundRows));
    UIUtility::UpdateAnchors(GetNode());
}

} // namespace Tarvish
