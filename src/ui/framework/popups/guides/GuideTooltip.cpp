/*
 * Shows a title and a comment beside a target, with an arrow whose tip touches it. Set stores the
 * texts, FillData puts them into the labels and limits their width, UpdateLayout sizes the popup
 * from the measured labels, and UpdatePosition lays the arrow's corner on the target; each step
 * relies on the one before. Meanwhile the target's widgets can be lent to another panel, and
 * hiding returns them. The second component adds a confirm key that works only once skipping is
 * enabled.
 */
#include "ui/framework/popups/guides/GuideTooltip.h"

#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "logic/input/InputCommand.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIBasicSprite.h"
#include "ui/toolkit/widgets/UIPanel.h"

namespace Tarvish {

DEFINE_COMPONENT(GuideTooltip, _titleLabel, _commentLabel, _arrowTexture, _tesselOverPanel, _defaultCommentWidth, _pad);
DEFINE_COMPONENT(GuideTooltip_PC, _spaceBar, _unskippableTime);

namespace {

/// What the comment leaves free of the safe area's width, besides the title's.
constexpr float ScreenMargin = 40;
/// How far the title's foot stands above the arrow's tail.
constexpr float TitleLift = 8;

} // namespace

void GuideTooltip::OnAwake() {
    SoundType = UISound::GroupType::NoSound;
    // Taken before LockSkip can change them, since RestoreHideWhenTouch goes back to these values
    // and not simply to true.
    _hideWhenTouchDefault = HideWhenTouch;
    _hideWhenTouchModalBgDefault = HideWhenTouchModalBg;
}

void GuideTooltip::Set(std::string title, std::string comment) {
    _title = std::move(title);
    _comment = std::move(comment);
}

void GuideTooltip::FillData() {
    const bool hasTitle = UIExtension::SetActiveAnd(*_titleLabel->GetNode(), !_title.empty());
    UIExtension::Show(_arrowTexture, hasTitle);
    _titleLabel->SetOverflowMethod(UILabel::Overflow::ResizeFreely);
    _titleLabel->SetText(_title);
    // The label may still wrap at the width of an earlier showing; it must be free again for
    // PrintedSize to give the natural width below.
    _commentLabel->SetOverflowMethod(UILabel::Overflow::ResizeFreely);
    _commentLabel->SetText(_comment);

    // With a safe width of 1280 and a title 200 wide, 1040 remain. A wanted width of 400 lowers
    // that to 400: a comment 600 wide then wraps, and one 300 wide keeps its size.
    auto limit = static_cast<int>(UIManager::SafeWidth() - ScreenMargin - _titleLabel->PrintedSize().x);
    if (const int wanted = CommentWidth >= 1 ? CommentWidth : _defaultCommentWidth; wanted >= 1)
        limit = std::min(limit, wanted);
    if (limit >= 1 && _commentLabel->PrintedSize().x > limit) {
        _commentLabel->SetOverflowMethod(UILabel::Overflow::ResizeHeight);
        _commentLabel->SetWidth(limit);
    }
}

void GuideTooltip::UpdateLayout() {
    const bool isRight = TargetPos.x > 0;
    const bool isUp = TargetPos.y > 0;
    for (UILabel* label : {_titleLabel.Get(), _commentLabel.Get()})
        label->SetAlignment(isRight ? UILabel::Alignment::Right : UILabel::Alignment::Left);
    // Without a title there is no arrow either, and the comment alone stands at the node's origin.
    if (_title.empty()) {
        Widget().SetRawPivot(Pivot::TopLeft);
        return _commentLabel->GetNode()->SetLocalPosition({});
    }

    // The arrow takes the corner nearest the target, and the texts lie towards the middle of the screen from its tail.
    const Vector2 arrow = _arrowTexture->LocalSize();
    const Vector2 title = _titleLabel->LocalSize();
    const Vector2 comment = _commentLabel->LocalSize();
    const float textsHeight = title.y + _pad + comment.y;
    // Heights count from the arrow's tip at 0. With an arrow 60 high, a title of 30, a comment of
    // 50 and a pad of 10, the texts are 90 high. For an upper target they start at -22 and end at
    // -112, so the popup is 112 high; for a lower one they start at 140, which is also the height.
    const float textsTop = isUp ? title.y - arrow.y + TitleLift : arrow.y - _pad + textsHeight;
    const float width = arrow.x + _pad + std::max(title.x, comment.x);
    Widget().SetRawPivot(isUp ? Pivot::TopLeft : Pivot::BottomLeft);
    Widget().SetDimensions(static_cast<int>(width), static_cast<int>(isUp ? textsHeight - textsTop : textsTop));

    const auto place = [&](const UIWidget& part, float fromArrowSide, float top) {
        // On the right the distance counts from the right edge: in a width of 300, a part 100 wide
        // at distance 70 goes to x = 130 instead of 70.
        part.GetNode()->SetLocalPosition({isRight ? width - fromArrowSide - part.GetWidth() : fromArrowSide, top, 0});
    };
    // The picture serves unchanged for an upper left target. The half turn swaps both axes, so an
    // upper right target needs the flip as well, to undo the vertical half of it.
    _arrowTexture->SetFlip(isRight == isUp ? Sprites::Flip::Vertically : Sprites::Flip::Nothing);
    _arrowTexture->SetRotate(isRight ? Sprites::Rotate::Radial180 : Sprites::Rotate::Nothing);
    place(*_arrowTexture, 0, isUp ? 0 : arrow.y);
    place(*_titleLabel, arrow.x + _pad, textsTop);
    place(*_commentLabel, arrow.x + _pad, textsTop - title.y - _pad);
    UIUtility::UpdateAnchors(GetNode());
}

void GuideTooltip::UpdatePosition() {
    // The pivot is on the left in either case, so for a target on the right the popup moves back
    // by its whole width.
    const float toArrowSide = TargetPos.x > 0 ? Widget().GetWidth() : 0;
    GetNode()->SetLocalPosition({TargetPos.x - toArrowSide, TargetPos.y, 0});
    IntoSafeArea(ScreenPadding);
}

void GuideTooltip::ModifyDrawPanel(Node* target) {
    // Must come first: lending the same widgets twice would record the lent panel as their own,
    // and they would never get back.
    ReturnWidgets();
    if (!target) return;
    // Inactive children go along, so that one switched on during the guide is drawn with the rest.
    for (UIWidget* widget : target->GetAllInChildren<UIWidget>(Inactive::Include)) {
        _lentWidgets.push_back({widget, widget->GetDrawPanel()});
        widget->SetDrawPanel(_tesselOverPanel);
    }
}

void GuideTooltip::ReturnWidgets() {
    // The list is emptied before the loop, so calling this again does nothing.
    for (const auto& [widget, ownPanel] : std::exchange(_lentWidgets, {})) {
        if (widget) widget->SetDrawPanel(ownPanel);
    }
}

void GuideTooltip::LockSkip(float lockTime) {
    HideWhenTouch = false;
    HideWhenTouchModalBg = false;
    // An earlier lock would otherwise end this one too soon: after a lock of 5 seconds and another
    // one 3 seconds later, the first would unlock at 5 instead of 8.
    _lockSkipProcess.Stop();
    _lockSkipProcess = StartRoutine(CoLockSkip(lockTime));
}

Routine GuideTooltip::CoLockSkip(float lockTime) {
    co_await Seconds(lockTime);
    RestoreHideWhenTouch();
}

void GuideTooltip::RestoreHideWhenTouch() {
    HideWhenTouch = _hideWhenTouchDefault;
    HideWhenTouchModalBg = _hideWhenTouchModalBgDefault;
}

void GuideTooltip::OnHide() {
    TooltipBase::OnHide();
    // A wanted width holds for one showing; the next falls back to the default.
    CommentWidth = 0;
    ReturnWidgets();
}

void GuideTooltip_PC::OnAwake() {
    GuideTooltip::OnAwake();
    // The text names the command, not a key.
    _spaceBar->SetText(
        Concat("<shortcut_box>", EnumName(InputCommand::ConfirmModalPopup), "</shortcut_box>  ", L10N::T::_("다음")));
    SpotlightGuideUnskippableTime = _unskippableTime;
}

void GuideTooltip_PC::OnShow() {
    GuideTooltip::OnShow();
    // Skipping has to be enabled anew in each showing.
    EnableSkip(false);
    IsShow = true;
}

void GuideTooltip_PC::OnHide() {
    GuideTooltip::OnHide();
    EnableSkip(false);
    IsShow = false;
}

void GuideTooltip_PC::EnableSkip(bool enable) {
    _skipEnabled = enable;
    // The hint is visible only while the confirm key would work.
    UIExtension::Show(_spaceBar, enable);
}

void GuideTooltip_PC::OnTryConfirmOnModal() {
    // This lock is separate from LockSkip, which governs presses and leaves the confirm key alone.
    if (IsShow && _skipEnabled) Hide();
}

} // namespace Tarvish
