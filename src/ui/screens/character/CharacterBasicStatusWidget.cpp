/*
 * Shows the basic abilities listed in _abilities as a grid of rows made from one base widget. Init
 * has to run first, as Refresh and UpdateLayout do nothing before it: it makes the rows and sets
 * their names and tooltips. Refresh then writes the values and UpdateLayout sizes and places the
 * rows for a given width. Rows and _abilities share their indices.
 */
#include "ui/screens/character/CharacterBasicStatusWidget.h"

#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/progression/StatisticsSystem.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/character/AbilityFigure.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(CharacterBasicStatusWidget, _baesStatWidget, _abilities);

namespace {

// Insets are the margins between the widget's edge and the grid; spacings are the gaps between
// neighbouring cells.
constexpr float InsetX = 34, InsetY = 28, SpacingX = 42, SpacingY = 22;

} // namespace

void CharacterBasicStatusWidget::Init() {
    if (std::exchange(_init, true)) return;
    _stats.BaseObject = _baesStatWidget.Get();
    _stats.UseBase = true;
    _stats.Init();
    _stats.Set(static_cast<int>(_abilities.size()));
    for (int index = 0; index < _stats.Count(); ++index) {
        Node& row = *_stats[index]->GetNode();
        UIExtension::SetLabelText(row, "Key", L10N::T::GetName(_abilities[index].Ability));
        if (Node* question = row.FindDescendant("Question")) {
            // The handler keeps its own copy of the source text and translates it at the tap, not
            // when the row is made.
            const std::string tooltip = _abilities[index].Tooltip;
            PointerEvents::Get(question)->Clicked.Add(
                this, [this, tooltip](Node* target) { ShowTooltip(target, L10N::T::_(tooltip)); });
        }
    }
}

void CharacterBasicStatusWidget::Refresh() {
    if (!_init) return;
    const StatisticsSystem& statistics = *StatisticsSystem::Instance();
    for (int index = 0; index < _stats.Count(); ++index) {
        const std::optional<int> told = statistics.ToldBasic(_abilities[index].Ability);
        // A figure that was not told stays empty through the conversion to float, so the row shows
        // the dash and not 0.
        UIExtension::SetLabelText(*_stats[index]->GetNode(), "Value",
                                  AbilityFigure::Text(told ? std::optional<float>(*told) : std::nullopt));
    }
}

void CharacterBasicStatusWidget::UpdateLayout(int maxWidth, bool isPortrait) {
    if (!_init) return;
    GetNode()->SetLocalPosition({22, -24, 0});
    const int columns = isPortrait ? 2 : 4;
    const int rows = _stats.Count() / columns;
    const float cellHeight = static_cast<float>(_baesStatWidget->Height());
    // Leaves 22 free on either side, matching the horizontal offset set above.
    const int width = maxWidth - 44;
    SetDimensions(width, static_cast<int>(rows * cellHeight + (rows - 1) * SpacingY + 2 * InsetY));
    // Gaps and both insets come off before the width is shared out. In portrait a width of 444
    // gives (444 - 42 - 68) / 2 = 167; the second column then starts at 34 + 167 + 42 = 243 and
    // ends at 410, one inset short of the edge.
    const float cellWidth = (width - (columns - 1) * SpacingX - 2 * InsetX) / columns;
    for (int index = 0; index < _stats.Count(); ++index) {
        UIWidget& row = *_stats[index];
        row.SetWidth(static_cast<int>(cellWidth));
        // Rows' pivots are their top-left corners, measured from this widget's.
        const float x = InsetX + static_cast<float>(index % columns) * (cellWidth + SpacingX);
        // Down is negative: with cells 40 high, the second row lies at -(28 + 40 + 22) = -90.
        const float y = -(InsetY + static_cast<float>(index / columns) * (cellHeight + SpacingY));
        row.GetNode()->SetLocalPosition({x, y, 0});
    }
    // Comes last, once the new size and the rows' places are set.
    UIUtility::UpdateAnchors(GetNode());
}

void CharacterBasicStatusWidget::ShowTooltip(Node* target, const std::string& text) {
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Set(std::string(), text);
    // Below the question mark, so that it covers the row under it rather than the values beside it.
    tooltip->Sign = -1;
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    tooltip->Show(target, {0, 0});
}

} // namespace Tarvish
