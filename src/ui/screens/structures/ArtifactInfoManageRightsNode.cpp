/*
 * Holds one audience's choice beside the values it started from, so the page can tell whether the
 * player changed it. Set stores both, the slider and ChangeInventoryAccessCount alter only the
 * current ones, and RefreshLabel rebuilds the text from them.
 */
#include "ui/screens/structures/ArtifactInfoManageRightsNode.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "logic/options/OptionSystem.h"
#include "ui/framework/controls/inputs/BinaryToggleSlider.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(ArtifactInfoManageRightsNode, _textLabel, _toggleButton);

using L10N::T::_;

void ArtifactInfoManageRightsNode::OnAwake() {
    Init();
}

void ArtifactInfoManageRightsNode::Init() {
    if (std::exchange(_isInit, true)) return;
    _toggleButton->ValueChanged.Add(this, &ArtifactInfoManageRightsNode::OnSliderChanged);
    // Raised for every click on the row, with or without a limit; the page decides whether an edit
    // opens.
    PointerEvents::Get(GetNode())->Clicked.Add(this, [this](Node*) { InventoryAccessEditClicked.Raise(this); });
}

void ArtifactInfoManageRightsNode::Set(std::string text, bool value, std::optional<int> count) {
    Init();
    _originValue = value;
    _originInventoryAccessCount = count;
    _text = std::move(text);
    _value = value;
    _count = count;
    _toggleButton->Set(value ? 1.0f : 0.0f, false, false);
    RefreshLabel();
}

void ArtifactInfoManageRightsNode::ChangeInventoryAccessCount(std::optional<int> count) {
    _count = count;
    RefreshLabel();
}

// Compares with the starting values, so switching a row off and on again counts as no change.
bool ArtifactInfoManageRightsNode::IsChanged() const {
    if (_value != _originValue) return true;
    // Without this check a missing count and a count of 0 would look equal in the comparison
    // below.
    if (_count.has_value() != _originInventoryAccessCount.has_value()) return true;
    return _count.value_or(0) != _originInventoryAccessCount.value_or(0);
}

void ArtifactInfoManageRightsNode::OnSliderChanged(bool on) {
    if (on && _count) {
        // The value is set before the event because the page ignores edit requests from rows that
        // are off.
        _value = true;
        InventoryAccessEditClicked.Raise(this);
        return;
    }
    _value = on;
    RefreshLabel();
}

std::string ArtifactInfoManageRightsNode::LabelText() const {
    if (!_count) return _text;
    constexpr const char* Format = "{0} [FFFFFF4C][icon=img_market_arrowright][-]\n[size=20][BBBBBB]{1}[-][/size]";
    // While the row is off the estate's own rights apply, so its take limit is not shown.
    if (!_value) return L10N::T::Format(Format, _text, _("사유지 권한에 따름"));
    if (*_count == -1)
        return L10N::T::Format("{0} [FFFFFF4C][icon=img_market_arrowright][-]\n[size=20][BBBBBB]<em>{1}</em>[-][/size]",
                               _text, _("무제한"));
    if (*_count == 0) return L10N::T::Format(Format, _text, _("꺼내기 불가"));
    // The option is in hours and the formatter takes seconds: 6 hours become 21600.
    const double period = OptionSystem::GetInventoryAccessRefreshPeriod() * 3600.0;
    return L10N::T::Format(
        Format, _text,
        _("{0} 마다 <em>{1}개</em> 꺼내기 가능", TimedeltaFormatter::Format(period, 1, "hour"), *_count));
}

void ArtifactInfoManageRightsNode::RefreshLabel() {
    _textLabel->SetText(LabelText());
}

} // namespace Tarvish
