/*
 * Opens the credits, rolls them and closes them again. OnUpdate works through the stages in order:
 * wait at the start, pause after a drag, roll while text is left, wait at the end, close. Dragging
 * suspends all of this until the view comes to rest. TryOpen sets the timers afresh, so each
 * opening starts from the top.
 */
#include "ui/screens/credits/CreditGroup.h"

#include "core/text/LocalizeSystem.h"
#include "engine/base/Time.h"
#include "engine/io/Content.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(CreditGroup, _scrollView, _credits, _touchBox, _closeButton, _scrollSpeed, _waitStartDuration,
                 _waitFinishDuration, _touchPauseDuration, _creditFiles);

namespace {
constexpr float FadeSeconds = 0.3f;
} // namespace

void CreditGroup::OnStart() {
    UIBase::OnStart();
    PointerEvents::Get(_touchBox.Get())->Clicked.Add(this, [this](Node*) { OnTouched(); });
    _scrollView->OnDragStarted.Add(this, &CreditGroup::OnScrollViewDragStart);
    _scrollView->OnStoppedMoving.Add(this, &CreditGroup::OnScrollViewStopMoving);
}

std::string CreditGroup::GetCreaditFile() const {
    if (_creditFiles.empty()) return {};
    const auto own = std::ranges::find(_creditFiles, LocalizeSystem::Locale(), &CreditFile::Locale);
    const CreditFile& file = own != _creditFiles.end() ? *own : _creditFiles.front();
    return Content::Read(file.File).value_or("");
}

bool CreditGroup::TryOpen() {
    const std::string text = GetCreaditFile();
    // The text is checked first, so that without one the base never opens the screen.
    if (text.empty() || !UIBase::TryOpen()) return false;
    // The alpha also serves as a mark: OnTouched takes an invisible button to mean that the first
    // tap is still to come.
    _closeButton->GetNode()->Get<UIWidget>()->SetAlpha(0);
    _closeButton->SetEnabled(false);
    if (auto* widget = GetNode()->Get<UIRect>()) widget->SetAlpha(0);
    TweenAlpha::Begin(GetNode(), FadeSeconds, 1);
    _credits->SetText(text);
    _startTimer = _waitStartDuration;
    _finishTimer = _waitFinishDuration;
    _pauseTimer = 0;
    _isScrolling = false;
    _scrollView->ResetPosition();
    return true;
}

// Reports success at once, while the children stay active until the fade-out ends in
// OnTweenFinish.
bool CreditGroup::TryClose() {
    TweenAlpha::Begin(GetNode(), FadeSeconds, 0)->AddOnFinishedOnce({this, &CreditGroup::OnTweenFinish});
    return true;
}

void CreditGroup::OnTweenFinish() {
    // A fade-in that came after the fade-out keeps the screen.
    if (auto* rect = GetNode()->Get<UIRect>(); rect && rect->GetAlpha() < 1) SetChildrenActive(false);
}

float CreditGroup::RemainingScroll() const {
    // The label's lower edge against the clipping panel's, in the panel's space.
    const auto* panel = UIUtility::NeededOn<UIPanel>(_scrollView->GetNode(), "to measure the credits' scroll by");
    // Nothing left to roll lets OnUpdate go on to the final wait and close.
    if (!panel) return 0;
    const float labelBottom = _credits->WorldCorners()[0].y;
    const float panelBottom = panel->WorldCorners()[0].y;
    // With the panel's edge at -300 and the label's at -500, 200 are left. Once the label's edge
    // has risen past the panel's, the result is 0, not negative.
    return std::max(0.0f, panelBottom - labelBottom);
}

// One stage advances per frame. The rest of the text is measured anew each time, so a player who
// drags back from the end sees it roll again; the final wait then resumes with what was left of
// it.
void CreditGroup::OnUpdate() {
    if (!IsOpened() || _isScrolling) return;
    const float delta = Time::Delta();
    if (_startTimer > 0) {
        _startTimer -= delta;
    } else if (_pauseTimer > 0) {
        _pauseTimer -= delta;
    } else if (const float left = RemainingScroll(); left > 0) {
        // The last step is cut to the remainder: at speed 100 a frame of 0.02 seconds moves 2, but
        // only 0.5 if no more is left.
        _scrollView->MoveRelative({0, std::min(left, delta * _scrollSpeed), 0});
    } else if (_finishTimer > 0) {
        _finishTimer -= delta;
    } else {
        Close();
    }
}

void CreditGroup::OnScrollViewDragStart() {
    _isScrolling = true;
    _dragged = true;
    // A player who drags has no need of the opening wait; the pause after the drag takes its
    // place.
    _startTimer = 0;
}

void CreditGroup::OnScrollViewStopMoving() {
    // A stop without a drag before it is ignored, so it starts no pause. The exchange also clears
    // the mark for the next drag.
    if (!std::exchange(_dragged, false)) return;
    _isScrolling = false;
    _pauseTimer = _touchPauseDuration;
}

void CreditGroup::OnTouched() {
    // Any alpha above 0 counts, so a second tap closes the screen even while the button is still
    // fading in.
    if (_closeButton->GetNode()->Get<UIWidget>()->GetAlpha() > 0) {
        Close();
        return;
    }
    _closeButton->SetEnabled(true);
    _closeButton->ResetToBeginning();
    _closeButton->PlayForward();
}

} // namespace Tarvish
