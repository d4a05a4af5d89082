/*
 * Shows one skill category through one of three views, chosen in Set from its research state, its
 * experience and the player's level. Set keeps a pointer to the category, which the timer, the
 * buttons and the tooltip then read. While research runs, OnUpdate rewrites the texts only when
 * the moment planned by UpdateResearchingTimer has come. The buttons change nothing themselves:
 * they open a message box, and its confirmation calls SkillSystem.
 */
#include "ui/screens/skills/SkillCategoryProgressGauge.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "core/time/Times.h"
#include "data/constants/Constants.h"
#include "data/economy/CurrencyText.h"
#include "data/progress/Skills.h"
#include "engine/base/Time.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/skills/SkillSystem.h"
#include "logic/skills/SkillUtil.h"
#include "logic/status/StatusEffectSystem.h"
#include "net/Connections.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(SkillCategoryProgressGauge, _normalTitleLabel, _readyToResearchTitleLabel, _researchingTitleLabel,
                 _normalWidget, _readyToResearchWidget, _researchingWidget, _researchBtn, _researchBtnLabel,
                 _expUpperSprite, _expLabel, _researchLabel, _researchTimerLabel, _researchingHelpTooltip,
                 _researchSkipButton, _researchCancelButton);

using L10N::T::_;
using Logic::Skill::Util::CategoryLocalizeName;
using Currency = Shared::Economy::Currency;

namespace {

/// Above this category level no status effect shortens a research.
constexpr int ReducibleLevel = 50;
// Matched as a prefix, so every effect detail whose key begins with it adds to the reduction.
constexpr std::string_view ReduceKeyPrefix = "reduce_skill_research";
constexpr int TooltipWidth = 400;
constexpr float TooltipGap = 5;
constexpr int TooltipScreenMargin = 10;

std::string Duration(double seconds) {
    return TimedeltaFormatter::Format(seconds, 2, "sec");
}

// Gives 0 when the category has no table or the level has no entry. Callers read that as no known
// time and leave out the duration or the saved share.
double ResearchTime(Shared::Skill::Category category, int level) {
    const auto* table = Yaml::SkillCategoryYaml::Get(category);
    if (!table) return 0;
    const auto found = table->ResearchTimes.find(level);
    return found == table->ResearchTimes.end() ? 0 : found->second;
}

// Research ends and skip prices are measured on this predicted server clock, while the refresh of
// the texts is planned on the local Time::Now(). The two are not to be compared directly.
double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

// A category without a skip cost gives 0, which the timer view shows as finishing without a price.
// The cast drops any fraction.
int SkipPrice(const Logic::Skill::Category& category) {
    return category.ResearchSkipCost ? static_cast<int>(category.ResearchSkipCost->Get(Now())) : 0;
}

} // namespace

void SkillCategoryProgressGauge::Init() {
    // Set calls this each time, so the guard keeps one handler per button. A second one would run
    // the click twice.
    if (_isInit) return;
    _isInit = true;
    _researchBtn->Clicked.Add(this, &SkillCategoryProgressGauge::OnClickResearch);
    _researchSkipButton->Clicked.Add(this, &SkillCategoryProgressGauge::OnClickSkipResearch);
    _researchCancelButton->Clicked.Add(this, &SkillCategoryProgressGauge::OnClickCancelResearch);
    const std::string experience = L10N::T::Format("<em>[icon=icon_skill_exp]</em> {0}", _("숙련도"));
    _normalTitleLabel->SetText(experience);
    _readyToResearchTitleLabel->SetText(experience);
    _researchingTitleLabel->SetText(L10N::T::Format("<em>[icon=icon_skill_start]</em> {0}", _("남은 시간")));
    // SetMainWidget dereferences these entries unchecked, so they must be filled before any view
    // is chosen.
    _mainWidgets = {_normalWidget.Get(), _readyToResearchWidget.Get(), _researchingWidget.Get()};
    _researchingHelpTooltip->SetText(L10N::T::Format("{0} [icon=icon_question_big]", _("연구 시간 줄이기")));
    auto* help = PointerEvents::Get(_researchingHelpTooltip->GetNode());
    help->Clicked.Add(this, [this](Node*) { OnClickResearchingToolip(); });
    help->Hovered.Add(this, [this](Node*, bool hovered) { ShowReduceTooltip(hovered); });
}

// The entries are null until Init has run, hence the check; the result is then null.
Node* SkillCategoryProgressGauge::ActiveView() const {
    for (Node* view : _mainWidgets) {
        if (view && view->IsActiveSelf()) return view;
    }
    return nullptr;
}

SkillCategoryProgressGauge::Reducer SkillCategoryProgressGauge::GetResearchTimeReducer(int level) {
    Reducer reducer{0.f, nullptr};
    // Level 50 is still reduced; 51 gets a zero share and no effect.
    if (level > ReducibleLevel) return reducer;
    float strongest = 0;
    for (const auto& effect : StatusEffectSystem::Instance()->GetStatusEffects().List()) {
        for (const auto& detail : effect.EffectDetails) {
            if (!detail.Key.starts_with(ReduceKeyPrefix)) continue;
            reducer.first += detail.Value;
            if (detail.Value > strongest) {
                strongest = detail.Value;
                reducer.second = &effect;
            }
        }
    }
    return reducer;
}

std::string SkillCategoryProgressGauge::ResearchButtonText(Shared::Skill::Category category, int level) {
    const double time = ResearchTime(category, level);
    const float sum = GetResearchTimeReducer(level).first;
    const std::string start = _("연구 시작");
    if (time > 0 && sum > 0) {
        // With 3600 seconds and a sum of 0.25, the button strikes out 3600 and shows 2700. A sum
        // of 1 or more ends at 0, and the word for "at once" replaces the duration.
        const double reduced = std::max(0.0, time * (1 - sum));
        return L10N::T::Format("{0} [icon=icon_timer] [s]{1}[/s] {2}", start, Duration(time),
                               reduced > 0 ? Duration(reduced) : _("즉시"));
    }
    if (time < 1) return start;
    return L10N::T::Format("{0} [icon=icon_timer] {1}", start, Duration(time));
}

// The view must be one of _mainWidgets, since all the others are hidden. The gauge takes over the
// view's height, so its anchors are updated last, after the size has changed.
void SkillCategoryProgressGauge::SetMainWidget(Node& view) {
    auto* widget = view.Get<UIWidget>();
    if (widget) {
        SetHeight(widget->Height());
        widget->SetPivot(Pivot::Center);
    }
    // Set after the pivot, so that the view ends at the gauge's origin whatever the pivot change
    // did to its position.
    view.SetLocalPosition({});
    for (Node* each : _mainWidgets) each->SetActive(each == &view);
    UIUtility::UpdateAnchors(GetNode());
}

void SkillCategoryProgressGauge::Set(Shared::Skill::Category category) {
    Init();
    _category = SkillSystem::Instance()->GetSkillCategory(category);
    // Drops the refresh planned for the category shown before.
    _nextResearchingTimerUpdate = 0;
    if (!_category) return GetNode()->SetActive(false);
    // Research is checked before the experience, so a running timer shows whatever amount the next
    // level needs.
    if (_category->IsResearching()) {
        GetNode()->SetActive(true);
        SetMainWidget(*_researchingWidget);
        UpdateResearchingTimer();
        return;
    }
    const auto [current, needed] = SkillSystem::Instance()->GetCategoryExp(category);
    // A need below 1 leaves nothing to fill, so the gauge hides. This also keeps the division
    // below away from zero.
    if (needed < 1) return GetNode()->SetActive(false);
    GetNode()->SetActive(true);
    // 150 of 200 fills 0.75; 250 of 200 is held at 1.
    _expUpperSprite->SetFillAmount(std::clamp(static_cast<float>(current) / needed, 0.f, 1.f));
    if (current < needed) {
        SetMainWidget(*_normalWidget);
        _expLabel->SetText(L10N::T::Format("{0} / {1}", current, needed));
    } else if (_category->Level < StatisticsSystem::Instance()->Level()) {
        // Full experience opens research only while the category is below the player's level. At
        // or above it, the branch below shows the normal view with the maximum text instead of
        // numbers.
        SetMainWidget(*_readyToResearchWidget);
        _researchBtnLabel->SetText(ResearchButtonText(category, _category->Level));
    } else {
        SetMainWidget(*_normalWidget);
        _expLabel->SetText(_("최대치"));
    }
}

void SkillCategoryProgressGauge::OnUpdate() {
    if (!_category || !_category->IsResearching()) return;
    // Zero means that no refresh is planned; the texts then stay until Set or a direct call to
    // UpdateResearchingTimer.
    if (_nextResearchingTimerUpdate > 0 && Time::Now() >= _nextResearchingTimerUpdate) UpdateResearchingTimer();
}

void SkillCategoryProgressGauge::UpdateResearchingTimer() {
    if (!_category) return;
    const double now = Now();
    const double remaining = _category->ResearchEnd - now;
    // Collects the shortest wait until either the time text or the price changes.
    double period = 0;
    if (remaining > 0) {
        const double time = ResearchTime(_category->Type, _category->Level);
        if (_category->ResearchReducedTime > 0 && time > 0) {
            // The floor keeps a small saving from reading as 0%: 10 of 3600 seconds is about 0.3%
            // and shows as 1%.
            const double ratio = std::max(_category->ResearchReducedTime / time, 0.01);
            const std::string box = L10N::T::Format("{0:P0} [icon=skill_arrow_down]", ratio);
            _researchTimerLabel->SetText(L10N::T::Format("{0}  [preset=round_box?{1}]", Duration(remaining), box));
        } else {
            _researchTimerLabel->SetText(Duration(remaining));
        }
        period = TimedeltaFormatter::NextPeriod(remaining);
    } else {
        _researchTimerLabel->SetText(std::string{});
    }
    const int price = SkipPrice(*_category);
    if (price < 1) {
        _researchLabel->SetText(_("즉시 완료!"));
    } else {
        _researchLabel->SetText(_("즉시 완료! {0}", CurrencyText::CurrencyFormat(price, Currency::Gem)));
        // Asks when the price will have fallen by one. If that is 30 seconds away and the time
        // text changes in 60, the next refresh comes in 30. A moment already past is ignored, as
        // it would give a negative wait.
        const double falls = _category->ResearchSkipCost->When(static_cast<float>(price - 1));
        if (falls > now) period = period > 0 ? std::min(period, falls - now) : falls - now;
    }
    // Only the wait is carried over to the local clock, not the server time itself.
    _nextResearchingTimerUpdate = period > 0 ? Time::Now() + period : 0;
}

void SkillCategoryProgressGauge::OnClickResearch() {
    if (!_category) return;
    auto* box = UIManager::GetMessageBox();
    if (!box) return;
    // The callbacks capture the type by value, so an answer still concerns the category that was
    // clicked even if Set has meanwhile shown another.
    const auto type = _category->Type;
    const auto [sum, strongest] = GetResearchTimeReducer(_category->Level);
    if (strongest) {
        box->SetLowerText(_("<em>{0}</em> 의 효과로 전체 연구시간이 {1:P0} 단축됩니다.  <bar/>  <em>{2} 남음</em>",
                            strongest->Name, sum, Times::GetRemainTime(strongest->Until, 2, "sec")));
    }
    const auto* running = SkillSystem::Instance()->GetResearchingCategory();
    // When another category is being researched, the box asks for the price of finishing that one,
    // and confirming passes both types on. The return keeps the plain question below from opening
    // as well.
    if (running && running->Type != type) {
        const auto runningType = running->Type;
        box->ShowPayConfirm(
            SkipPrice(*running), Currency::Gem,
            _("이미 <em>{0}</em> 연구가 진행중 입니다.\n즉시 완료하고 <em>{1}</em>{1:-을} 연구 시작하시겠습니까?",
              CategoryLocalizeName(runningType), CategoryLocalizeName(type)),
            MessageBox::OnOkCancel{this, [type, runningType](bool confirmed) {
                                       if (confirmed) SkillSystem::Instance()->ResearchSkillCategory(type, runningType);
                                   }});
        return;
    }
    box->Show(_("{0:을} 연구 시작하시겠습니까?", CategoryLocalizeName(type)),
              MessageBox::OnOkCancel{this,
                                     [type](bool confirmed) {
                                         if (confirmed) SkillSystem::Instance()->ResearchSkillCategory(type);
                                     }},
              sum >= 1 ? _("즉시완료") : std::string{});
}

void SkillCategoryProgressGauge::OnClickSkipResearch() {
    if (!_category) return;
    auto* box = UIManager::GetMessageBox();
    if (!box) return;
    const auto type = _category->Type;
    // The price is worked out when the box opens, not when it is confirmed.
    box->ShowPayConfirm(SkipPrice(*_category), Currency::Gem,
                        _("<em>{0}</em>{0:-을} 즉시 완료 하시겠습니까?", CategoryLocalizeName(type)),
                        MessageBox::OnOkCancel{this, [type](bool confirmed) {
                                                   if (confirmed)
                                                       SkillSystem::Instance()->SkipResearchSkillCategory(type);
                                               }});
}

void SkillCategoryProgressGauge::OnClickCancelResearch() {
    if (!_category) return;
    auto* box = UIManager::GetMessageBox();
    if (!box) return;
    const auto type = _category->Type;
    box->Show(
        _("<em>{0}</em> 연구를 취소하시겠습니까? 지금까지의 연구 진행이 모두 취소됩니다.", CategoryLocalizeName(type)),
        MessageBox::OnOkCancel{this, [type](bool confirmed) {
                                   if (confirmed) SkillSystem::Instance()->CancelResearchSkillCategory(type);
                               }});
}

void SkillCategoryProgressGauge::OnClickResearchingToolip() {
    // A click only ever shows the tooltip; hiding comes from the hover ending.
    ShowReduceTooltip(true);
}

void SkillCategoryProgressGauge::ShowReduceTooltip(bool show) {
    auto* popups = UIManager::Popup();
    if (!popups) return;
    if (!show) {
        if (auto* shown = popups->FindTooltip<WidgetTooltipControl>()) shown->Hide();
        return;
    }
    if (!_category || !Yaml::SkillCategoryYaml::Get(_category->Type)) return;
    const float limit = Yaml::Constants::Instance()->Skill.ResearchReduceTimeLimit;
    const double time = ResearchTime(_category->Type, _category->Level);
    std::string text = _("연구 시간 중 숙련을 얻으면 연구 시간을 <em>최대 {0:P0}</em> 단축할 수 있습니다.", limit);
    text += "<br>20</br>";
    text += _("현재 단축 시간 <em>{0}</em>", Duration(_category->ResearchReducedTime)) + "\n";
    // The limit is a share of the full time: 0.3 of 3600 seconds gives 1080.
    text += _("최대 단축 시간 <em>{0}</em>", Duration(limit * time)) + "\n";
    if (_category->ResearchReduceRate > 0) {
        text += "\n";
        text += _("스킬 연구 시간 감소 효과로 인해 전체 연구 시간의 <em>{0:P0}</em>가 단축됩니다.",
                  _category->ResearchReduceRate);
    }
    auto* tooltip = popups->Tooltip<WidgetTooltipControl>();
    // Trimming removes the line break left at the end when the paragraph on effects is not added.
    tooltip->Set({}, std::string(Strings::Trim(text)), TooltipWidth);
    tooltip->AutoPosition = false;
    tooltip->Show();
    // The card hangs just under the end of the printed help text, so that the question mark it answers stays in view.
    const UILabel& help = *_researchingHelpTooltip;
    // Measured in the space of the tooltip's parent, where the card is placed.
    const Box2 box = help.BoxIn(tooltip->GetNode()->Parent());
    const Vector2 printed = help.PrintedSize();
    // From the label's top left corner, go right by the printed width and down by its height, then
    // back half a letter and down by the gap. With the corner at (100, 200), a 160 by 20 print and
    // font size 24, this gives (248, 175), where the middle of the card's top edge goes.
    const Vector2 end = box.At({0, 1}) + Vector2{printed.x, -printed.y} +
                        Vector2{-static_cast<float>(help.FinalFontSize()) / 2, -TooltipGap};
    UIUtility::SetPosition(tooltip->Widget(), end, {0.5f, 1});
    // The label stands at the panel's right edge: a card centred on it would run off a narrow screen.
    tooltip->IntoSafeArea(TooltipScreenMargin);
}

} // namespace Tarvish
