/*
 * Shows the pioneer grade as it would stand after spending a previewed item cost. Each refresh
 * takes the real state from EstateSystem, runs the point calculator over copies of it and draws
 * the result, so the preview never changes the system's own data. SetNextItemPoints sets the
 * target cost, and OnUpdate moves the current cost towards it frame by frame, refreshing as it
 * goes.
 */
#include "ui/screens/map/sailing/PioneerInfoWidget.h"

#include "core/text/L10N.h"
#include "data/progress/Pioneer.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "logic/estates/EstateSystem.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Tarvish {

DEFINE_COMPONENT(PioneerInfoWidget, _grade, _point, _pointBar, _anchor, _mutiplier);

namespace {

// The glide's lowest speed is the larger of LeastSpeed and SpeedShare of the next grade's points:
// 1000 points give 200 a second, 500 give 150.
constexpr float LeastSpeed = 150;
constexpr float SpeedShare = 0.2f;
constexpr float CatchUpSeconds = 3;
constexpr int LabelGap = 10;

bool Near(float a, float b) {
    return std::abs(a - b) < 1e-3f;
}

} // namespace

void PioneerInfoWidget::OnAwake() {
    PointerEvents::Get(GetNode())->Clicked.Add(this, [this](Node*) { Clicked.Raise(); });
}

void PioneerInfoWidget::OnEnable() {
    Component::OnEnable();
    EstateSystem::Instance()->PioneerGradeInfoUpdated.Add(
        this, [this](const Messages::PioneerGradeInfo& info) { Refresh(info); });
}

// The system may already be gone at shutdown, hence the instance check before the handler is
// removed.
void PioneerInfoWidget::OnDisable() {
    if (EstateSystem::HasInstance()) EstateSystem::Instance()->PioneerGradeInfoUpdated.RemoveAll(this);
    Component::OnDisable();
}

void PioneerInfoWidget::Refresh() {
    Refresh(EstateSystem::Instance()->PioneerGradeInfo());
}

// The exchanged points are copied afresh on every call because Run adds the preview to them;
// reusing the old copy would count the preview again each frame. LastRate has to be set before
// Set, which prints it, and RateChanged is raised only on a real change of rate.
void PioneerInfoWidget::Refresh(const Messages::PioneerGradeInfo& info) {
    const bool paid = PioneerGradeInfoExtension::IsPaid(info);
    _exchangedPoints = info.DailyExchangedPoints;
    int grade = info.Grade;
    float points = info.Point;
    const float oldRate = LastRate;
    LastRate = PioneerPointCalculator::Run(_exchangedPoints, grade, points, paid, _curItemPoint);
    _minSpeed =
        std::max(LeastSpeed,
                 SpeedShare * static_cast<float>(PioneerPointCalculator::DefaultProvider().GetNextGradePoint(grade)));
    if (!Near(LastRate, oldRate)) RateChanged.Raise();
    Set(grade, points, _exchangedPoints, paid);
}

void PioneerInfoWidget::Set(int grade, float points, const PioneerPointCalculator::ExchangedPoints& exchanged,
                            bool paid) {
    const auto& provider = PioneerPointCalculator::DefaultProvider();
    const auto* tiers = provider.GetPioneerCostExchangeRate(grade);
    if (!tiers) return;
    _grade->SetText(std::to_string(grade));
    const int next = provider.GetNextGradePoint(grade);
    _point->SetText(next < 1 ? std::string()
                             : L10N::T::Format("<em> {0:0.#} </em> <weak>/ {1} P </weak>", points, next));
    _pointBar->SetFillAmount(next < 1 ? 0 : points / static_cast<float>(next));
    _mutiplier->SetText(L10N::T::Format("x{0}", LastRate));

    // Takes what is left in the first tier open to the player that is not used up; paid tiers are
    // passed over without the amplifier.
    float allowance = 0;
    for (const auto& tier : tiers->Rates) {
        if (tier.Paid && !paid) continue;
        const float left = tier.GetRemainPoint(exchanged.count(tier.Rate) ? exchanged.at(tier.Rate) : 0.0f);
        if (left > 0) {
            allowance = left;
            break;
        }
    }
    // The mark stands where the current tier runs out. With 300 points, 200 left in the tier and
    // 1000 for the grade it sits at half the bar; at a full share it is hidden.
    const float share = next < 1 ? 1 : std::clamp((allowance + points) / static_cast<float>(next), 0.0f, 1.0f);
    const float width = static_cast<float>(_pointBar->Width());
    _anchor->SetActive(share < 1);
    if (share < 1) _anchor->SetLocalPosition({share * width, 0, 0});
    float x = share * width + LabelGap;
    const float label = static_cast<float>(_mutiplier->Width());
    // The rate label moves to the left of the mark when it would not fit on the right. On a bar
    // 400 wide with the mark at 360 and a label of 60, x changes from 370 to 290.
    if (width < x + 5 + label) x = share * width - LabelGap - label;
    _mutiplier->GetNode()->SetLocalPosition({x, 0, 0});
}

void PioneerInfoWidget::SetNextItemPoints(float points, bool immediately) {
    _nextItemPoint = points;
    if (!immediately) return;
    _curItemPoint = points;
    Refresh();
}

void PioneerInfoWidget::OnUpdate() {
    if (Near(_curItemPoint, _nextItemPoint)) return;
    const float speed = std::max(_minSpeed, std::abs(_curItemPoint - _nextItemPoint) / CatchUpSeconds);
    const float delta = Time::Delta();
    // Speed is meant in points, while the step is in item cost, so it is divided by the rate: at
    // speed 200, rate 2 and a frame of 0.05 s the cost moves by 5 and the points by 10. The min
    // and max below stop it from overshooting.
    const float step = LastRate > 0 ? delta * speed / LastRate : delta * speed;
    _curItemPoint = _curItemPoint < _nextItemPoint ? std::min(_nextItemPoint, _curItemPoint + step)
                                                   : std::max(_nextItemPoint, _curItemPoint - step);
    Refresh();
}

} // namespace Tarvish
