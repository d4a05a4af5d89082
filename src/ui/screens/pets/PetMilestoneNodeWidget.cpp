/*
 * Renders a milestone in two ways: Set fills a plain node, and SetProgress fills the focused one
 * from experience sums that the caller has already added up. Each part is used only if it is
 * linked, so nodes with different parts can share the class.
 */
#include "ui/screens/pets/PetMilestoneNodeWidget.h"

#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "engine/scene/Node.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(PetMilestoneNodeWidget, _accuiredObject, _bottomLabel, _centerLabel, _progressGauge, _readyEffect);

void PetMilestoneNodeWidget::Set(const Messages::MilestoneInfo& milestone) {
    if (_accuiredObject) _accuiredObject->SetActive(milestone.Acquired);
    if (_bottomLabel) _bottomLabel->SetText(LocalizeUtil::FormatLevel(milestone.Level));
}

// Stopping also restores full alpha, because a tween switched off midway would leave the label
// faint.
void PetMilestoneNodeWidget::ShowPulsing(UILabel* label, bool pulsing) {
    if (!label) return;
    auto* tween = label->GetNode()->Get<TweenAlpha>();
    if (pulsing) {
        // Every reached node pulses in step with the others.
        if (tween) {
            tween->SetEnabled(true);
            UIUtility::SyncTweener(tween, 0);
        }
        return;
    }
    if (tween) tween->SetEnabled(false);
    label->SetAlpha(1);
}

void PetMilestoneNodeWidget::SetProgress(const Messages::MilestoneInfo& milestone, int exp, int maxExp, int petLevel) {
    // A total below 2 gives ratio 0, which avoids a division by zero and keeps a node without
    // experience data from counting as reached. With 130 of 300 the gauge fills to about 0.43; at
    // 300 of 300 the captions change and the pulse starts.
    const float ratio = maxExp >= 2 ? static_cast<float>(exp) / static_cast<float>(maxExp) : 0;
    const bool reached = ratio >= 1;
    if (_progressGauge) _progressGauge->SetFillAmount(reached ? 1 : ratio);
    if (_centerLabel) {
        _centerLabel->SetText(!reached             ? LocalizeUtil::FormatLevel(milestone.Level)
                              : milestone.Acquired ? L10N::T::_("변경")
                                                   : L10N::T::_("달성!"));
    }
    if (_bottomLabel) {
        _bottomLabel->SetText(!reached                     ? L10N::T::Format("{0}<weak>/{1}</weak>", exp, maxExp)
                              : milestone.Level < petLevel ? L10N::T::_("<em>속성 확정 필요</em>")
                                                           : L10N::T::_("속성 발견!"));
    }
    ShowPulsing(_centerLabel.Get(), reached);
    ShowPulsing(_bottomLabel.Get(), reached);
    if (_readyEffect) _readyEffect->SetActive(reached);
}

} // namespace Tarvish
