/*
 * Lets the player step through the limits in Values and hands the result to the caller. Set starts
 * an edit with an audience, a value and a callback; both buttons go through Previous or Next to
 * SetValue, which redraws the number, its colour and the help sentence. Going back only raises
 * Closed: the callback gets the value when InvokeChanged is called.
 */
#include "ui/screens/structures/ArtifactInventoryAccessWidget.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "logic/options/OptionSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ArtifactInventoryAccessWidget, _widget, _titleWidget, _titleLabel, _prevButton, _nextButton,
                 _valueLabel, _helpLabel, _layout);

using L10N::T::_;

void ArtifactInventoryAccessWidget::OnAwake() {
    Init();
}

void ArtifactInventoryAccessWidget::Init() {
    // Set may run before OnAwake, so both call Init. A second pass would add the click handlers
    // again, and one click would step twice.
    if (std::exchange(_isInit, true)) return;
    _titleLabel->SetText(_("꺼내기 개수 설정"));
    PointerEvents::Get(_titleWidget->GetNode())->Clicked.Add(this, [this](Node*) { OnBack(); });
    _prevButton->Clicked.Add(this, &ArtifactInventoryAccessWidget::OnPrev);
    _nextButton->Clicked.Add(this, &ArtifactInventoryAccessWidget::OnNext);
    _layout.UpdateLayout();
}

void ArtifactInventoryAccessWidget::Set(std::string text, int value, Callback<void(int)> onChanged) {
    Init();
    _onChanged = std::move(onChanged);
    _text = std::move(text);
    SetValue(value);
}

void ArtifactInventoryAccessWidget::SetValue(int value) {
    _value = value;
    _valueLabel->SetText(value == -1 ? _("무제한") : std::to_string(value));
    _valueLabel->SetColor(value == 0 ? PresetColor::UILightGray : PresetColor::UIYellow);
    _helpLabel->SetText(HelpText(_text, value));
}

std::string ArtifactInventoryAccessWidget::HelpText(const std::string& audience, int value) {
    if (value == 0) return _("<em>{0}</em>{0:-은} 물건을 꺼낼 수 없습니다.", audience);
    if (value == -1) return _("<em>{0}</em>{0:-은} <em>무제한</em>의 물건을 꺼낼 수 있습니다.", audience);
    // The option is in hours and the formatter takes seconds: 24 becomes 86400.
    const double period = OptionSystem::GetInventoryAccessRefreshPeriod() * 3600.0;
    return _("<em>{0}</em>{0:-은} {1}마다 <em>{2}개</em>의 물건을 꺼낼 수 있습니다.", audience,
             TimedeltaFormatter::Format(period, 1, "hour"), value);
}

int ArtifactInventoryAccessWidget::Previous(int value) {
    // A value between entries steps to the nearest lower one: 5 finds 10 and returns 1. From -1,
    // or above 30, it wraps to 30.
    const auto found = std::ranges::find_if(Values, [value](int entry) { return entry >= value; });
    if (found == Values.begin() || found == Values.end()) return Values.back();
    return *std::prev(found);
}

int ArtifactInventoryAccessWidget::Next(int value) {
    const auto found =
        std::ranges::find_if(Values.rbegin(), Values.rend(), [value](int entry) { return entry <= value; });
    // In a reversed search std::prev moves towards larger entries: 5 finds 1 and returns 10. From
    // 30 it wraps to -1.
    if (found == Values.rend() || found == Values.rbegin()) return Values.front();
    return *std::prev(found);
}

void ArtifactInventoryAccessWidget::OnPrev() {
    SetValue(Previous(_value));
}

void ArtifactInventoryAccessWidget::OnNext() {
    SetValue(Next(_value));
}

void ArtifactInventoryAccessWidget::InvokeChanged() {
    if (auto onChanged = std::exchange(_onChanged, {})) onChanged(_value);
    _text.clear();
}

void ArtifactInventoryAccessWidget::OnBack() {
    Closed.Raise();
}

} // namespace Tarvish
