/*
 * Stacks a title and one row for each derived ability into a column whose height follows its rows.
 * Init makes the rows and can be called again with another title and list. Refresh then writes the
 * values, and UpdateLayout sets the widths without touching heights or places.
 */
#include "ui/screens/character/CharacterDerivedStatusWidget.h"

#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/progression/StatisticsSystem.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/character/AbilityFigure.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(CharacterDerivedStatusWidget, _titleWidget, _titleLabel, _baesStatWidget);

UIWidget* CharacterDerivedStatusWidget::Widget() {
    // Looked up on first use and kept, so Init and UpdateLayout can both rely on it whichever
    // comes first.
    if (!_widget) _widget = GetNode()->Get<UIWidget>();
    return _widget.Get();
}

void CharacterDerivedStatusWidget::Init(const std::string& title, std::vector<Shared::Ability::Derived> abilities) {
    // Only the pool's setup is limited to the first call; all that follows runs each time.
    if (!std::exchange(_isInit, true)) {
        _stats.BaseObject = _baesStatWidget.Get();
        _stats.UseBase = true;
        _stats.Init();
    }
    _titleLabel->SetText(L10N::T::_(title));
    _abilities = std::move(abilities);
    _stats.Set(static_cast<int>(_abilities.size()));
    // The rows hang from the title's bottom, one under the other.
    const Vector3 top =
        _titleWidget->GetNode()->LocalPosition() - Vector3(0, static_cast<float>(_titleWidget->Height()), 0);
    // With a title 40 high at y 0 and two rows of 30, the rows lie at -40 and -70 and the widget
    // becomes 100 high.
    float stacked = 0;
    for (int index = 0; index < _stats.Count(); ++index) {
        UIWidget& row = *_stats[index];
        UIExtension::SetLabelText(*row.GetNode(), "Key", L10N::T::GetName(_abilities[index]));
        row.GetNode()->SetLocalPosition(top - Vector3(0, stacked, 0));
        stacked += static_cast<float>(row.Height());
    }
    Widget()->SetHeight(static_cast<int>(_titleWidget->Height() + stacked));
}

void CharacterDerivedStatusWidget::Refresh() {
    for (int index = 0; index < _stats.Count(); ++index) {
        // An ability whose figure was not told shows the dash.
        UIExtension::SetLabelText(*_stats[index]->GetNode(), "Value",
                                  AbilityFigure::Text(StatisticsSystem::Instance()->ToldDeriveds(_abilities[index])));
    }
}

void CharacterDerivedStatusWidget::UpdateLayout(int width) {
    Widget()->SetWidth(width);
    _titleWidget->SetWidth(width);
    for (int index = 0; index < _stats.Count(); ++index) _stats[index]->SetWidth(width);
    UIUtility::UpdateAnchors(GetNode());
}

} // namespace Tarvish
