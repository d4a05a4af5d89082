/*
 * Builds one list widget per configured ability layout from a single template, then keeps
 * refilling and repositioning those same widgets. Opening runs Prepare, Refresh and Layout in that
 * order, because the last two return at once until the pool exists. Statistics updates that arrive
 * while the screen is open only refill the contents and leave positions alone.
 */
#include "ui/screens/character/CharacterStatusGroup.h"

#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/progression/StatisticsSystem.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/controls/title/UITitleWidget.h"
#include "ui/screens/character/CharacterBasicStatusWidget.h"
#include "ui/screens/character/CharacterDerivedStatusWidget.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(CharacterStatusGroup, _titleWidget, _mainContainer, _basicStatusWidget, _derivedStatusWidget,
                 _abilityLayouts, _layoutMargin);

void CharacterStatusGroup::OnStart() {
    UIBase::OnStart();
    if (auto* title = _titleWidget->Object()) title->SetTitle(L10N::T::_("능력치"));
    StatisticsSystem::Instance()->StatisticsUpdated.Add(this, [this] {
        if (IsOpened()) Refresh();
    });
}

bool CharacterStatusGroup::Open() {
    const bool opened = UIBase::Open();
    Prepare();
    Refresh();
    Layout();
    return opened;
}

void CharacterStatusGroup::Prepare() {
    // The optional pool doubles as the done flag, so later openings reuse the widgets instead of
    // building them again.
    if (_statusWidgets) return;
    _basicStatusWidget->Init();
    _statusWidgets.emplace();
    _statusWidgets->BaseObject = _derivedStatusWidget.Get();
    _statusWidgets->UseBase = true;
    _statusWidgets->Init();
    _statusWidgets->Set(static_cast<int>(_abilityLayouts.size()));
    for (int index = 0; index < _statusWidgets->Count(); ++index)
        (*_statusWidgets)[index]->Init(_abilityLayouts[index].Title, _abilityLayouts[index].Abilities);
}

void CharacterStatusGroup::Refresh() {
    if (!_statusWidgets) return;
    _basicStatusWidget->Refresh();
    for (CharacterDerivedStatusWidget* widget : *_statusWidgets) widget->Refresh();
}

void CharacterStatusGroup::Layout() {
    if (!_statusWidgets) return;
    const int width = _mainContainer->Width();
    const bool portrait = IsPortrait();
    _basicStatusWidget->UpdateLayout(width, portrait);
    const int columns = portrait ? 1 : 3;
    // The margins between columns come off before the division: at width 1000 with a margin of 24,
    // three columns give (1000 - 48) / 3 = 317, and portrait's single column keeps the full 1000.
    const int listWidth = (width - (columns - 1) * static_cast<int>(_layoutMargin.x)) / columns;
    constexpr float BelowBasic = 46;
    float x = 0, y = -static_cast<float>(_basicStatusWidget->Height()) - BelowBasic, tallest = 0;
    for (int index = 0; index < _statusWidgets->Count(); ++index) {
        CharacterDerivedStatusWidget& list = *(*_statusWidgets)[index];
        list.UpdateLayout(listWidth);
        list.GetNode()->SetLocalPosition({x, y, 0});
        tallest = std::max(tallest, static_cast<float>(list.Widget()->Height()));
        x += static_cast<float>(width) / static_cast<float>(columns);
        // A full row moves y down by its tallest list, so a long list cannot run into the row
        // beneath. Heights of 200, 260 and 180 with a margin of 24 put the next row 284 lower.
        if ((index + 1) % columns == 0) {
            x = 0;
            y -= tallest + _layoutMargin.y;
            tallest = 0;
        }
    }
}

} // namespace Tarvish
