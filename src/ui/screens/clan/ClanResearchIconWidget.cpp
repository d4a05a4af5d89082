#include "ui/screens/clan/ClanResearchIconWidget.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "data/progress/Research.h"
#include "engine/scene/Node.h"
#include "net/Connections.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/screens/clan/ClanResearchPopup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanResearchIconWidget, _iconSprite, _borderSprite, _fillRatioSprite);

using L10N::T::_;

namespace {

constexpr float TooltipSeconds = 60;
constexpr float TooltipOffset = 5;

double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

} // namespace

ClanResearchIconWidget::State ClanResearchIconWidget::StateAt(const Messages::ClanResearch& research, double now) {
    if (now < research.Until) return State::Active;
    if (now < research.CooltimeUntil) return State::Cooltime;
    return State::Ready;
}

float ClanResearchIconWidget::FillAt(const Messages::ClanResearch& research, State state, double duration, double now) {
    double start = 0;
    double end = 0;
    if (state == State::Cooltime) {
        start = research.Until;
        end = research.CooltimeUntil;
    } else if (state == State::Active) {
        start = research.Until - duration;
        end = research.Until;
    } else {
        return 0;
    }
    // An interval of no length is over.
    if (end <= start) return 0;
    const int percent = static_cast<int>((now - start) * 100 / (end - start));
    return 1 - static_cast<float>(std::clamp(percent, 0, 100)) / 100;
}

void ClanResearchIconWidget::OnAwake() {
    UIWidget::OnAwake();
    PointerEvents::Get(GetNode())->Clicked.Add(this, [this](Node*) { ShowTooltip(); });
}

void ClanResearchIconWidget::Set(const Messages::ClanResearch& research) {
    const Yaml::ClanResearch* row = Yaml::ClanResearchs::Get(research.ResearchId);
    if (!row) return;
    _research = research;
    _researchYaml = row;
    _iconSprite->SetSprite(row->Icon);
    _state = State::None;
    Refresh();
}

void ClanResearchIconWidget::OnUpdate() {

    if (_researchYaml) Refresh();
}

void ClanResearchIconWidget::Refresh() {
    const double now = Now();
    const State state = StateAt(_research, now);
    if (state != _state) {
        _state = state;
        _fillPercent = -1;
        const bool ring = state == State::Active || state == State::Cooltime;
        _borderSprite->GetNode()->SetActive(ring);
        _fillRatioSprite->GetNode()->SetActive(ring);
        _iconSprite->SetAlpha(state == State::Cooltime ? CooltimeAlpha : 1.0f);
    }
    if (state == State::Ready) return;
    const float fill = FillAt(_research, state, _researchYaml ? _researchYaml->Duration : 0, now);
    const int percent = static_cast<int>(std::lround((1 - fill) * 100));
    if (percent == _fillPercent) return;
    _fillPercent = percent;
    _fillRatioSprite->SetFillAmount(fill);
}

void ClanResearchIconWidget::ShowTooltip() {
    if (!_researchYaml || _state == State::None) return;
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    const std::string title = L10N::T::Format("<em>{0}</em>", std::string(_researchYaml->Name));
    SyncString text;
    SyncString subtitle;
    switch (_state) {
    case State::Cooltime:
        text = _("재사용 대기 중");
        subtitle = SyncString::RemainTime(_research.CooltimeUntil, {}, {}, 2, "sec");
        break;
    case State::Active:
        text = ClanResearchPopup::GetStatusEffectText(_researchYaml->Effect);
        subtitle = SyncString::RemainTime(_research.Until, {}, {}, 2, "sec");
        break;
    default: text = _("고급 연구소에서 사용할 수 있습니다."); break;
    }
    tooltip->Set(title, std::move(subtitle), std::move(text), TooltipWidth, 0);
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    tooltip->Sign = -1;
    tooltip->Show(this, {0, TooltipOffset}, TooltipSeconds);
}

} // namespace Tarvish::UI
