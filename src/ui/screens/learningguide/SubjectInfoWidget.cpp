/*
 * Fills the column for one chosen subject: a title part with progress and the guide button, a
 * detail part with stars, text and rewards, and then either the lessons or a note naming the skill
 * still required. SetSubject on the column hands the subject down to the parts, and the refresh
 * methods later read state again from LearningGuideSystem for that same subject. The title part
 * turns this state into a Mode, which decides both how the button looks and what a click does.
 * Init connects the clicks, so it has to run before the column can react to the player.
 */
#include "ui/screens/learningguide/SubjectInfoWidget.h"

#include "core/text/L10N.h"
#include "data/items/Prototypes.h"
#include "data/progress/Titles.h"
#include "logic/learningguide/LearningGuideSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/learningguide/LearningGuideGroup.h"
#include "ui/screens/learningguide/LessonListWidget.h"
#include "ui/screens/learningguide/StarHolderWidget.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

// Names the linked fields of the class; plain state such as _mode, _subject and _initialized stays
// out of the list.
DEFINE_COMPONENT(SubjectTitleWidget, _titleLabel, _progressRatioSprite, _progressRatioText, _completedIcon,
                 _guideButton, _lockedIcon, _completedLabel);
DEFINE_COMPONENT(SubjectDetailWidget, _starHolderWidgetForDifficulty, _starHolderWidgetForCooperative, _textDescription,
                 _rewardItemIcon, _rewardItemObjects, _rewardItemLabel, _rewardTitleLabel, _rewardHelper, _layout);
DEFINE_COMPONENT(SubjectInfoWidget, _scrollView, _subjectTitleWidget, _subjectDetailWidget, _lessonListWidget,
                 _lockedLabel);

using L10N::T::_;
using Logic::LearningGuide::Advice;

// ---- The title ----

void SubjectTitleWidget::Init() {
    // std::exchange returns the old flag while setting it, so a second Init returns here and the
    // click handler is connected only once.
    if (std::exchange(_initialized, true)) return;
    _guideButton->Clicked.Add(this, &SubjectTitleWidget::GuideButtonClicked);
}

// Null is stored too, which turns RefreshMode and the click handler into no-ops until another
// subject arrives.
void SubjectTitleWidget::SetSubject(Advice* subject) {
    _subject = subject;
    if (!subject) return;
    _titleLabel->SetText(
        L10N::T::Format("{0} [preset=em_information?ui://LearningGuide/Help/{1}]", subject->Name(), subject->Id));
    RefreshMode();
    RefreshAchievedInfo();
}

// Updates the icons and the ratio but not the button; callers pair it with RefreshMode when the
// mode may have changed too.
void SubjectTitleWidget::RefreshAchievedInfo() {
    const auto* achievement =
        _subject ? LearningGuideSystem::Instance()->GetAchievementState(_subject->RewardTitleId()) : nullptr;
    if (!achievement) return;
    const bool complete = achievement->Complete();
    const bool locked = LearningGuideSystem::IsSubjectLocked(*_subject);
    _completedIcon->SetActive(complete);
    _lockedIcon->SetActive(locked);
    // The ratio is shown only while it can still move. Bar and text are hidden together for a
    // locked or completed subject, and their old values are then left untouched.
    const bool showRatio = !locked && !complete;
    _progressRatioSprite->GetNode()->SetActive(showRatio);
    _progressRatioText->GetNode()->SetActive(showRatio);
    if (!showRatio) return;
    _progressRatioSprite->SetFillAmount(achievement->Ratio);
    // P0 prints a fraction as a whole percentage: a Ratio of 0.42 fills 42% of the bar and reads
    // as 42 percent.
    _progressRatioText->SetText(L10N::T::Format("{0:P0}", achievement->Ratio));
}

void SubjectTitleWidget::RefreshMode() {
    if (!_subject) return;
    auto guide = LearningGuideSystem::Instance();
    // A title the server has said nothing of yet is neither reached nor rewarded: the button still says what it does.
    const auto* achievement = guide->GetAchievementState(_subject->RewardTitleId());
    // The first match wins, so the order is the rule. A reached title offers its reward even if
    // the subject is also the current target or is locked, and a subject being learned keeps its
    // cancel button even if IsSubjectLocked holds for it. A null achievement drops through the
    // first two tests to the last three.
    SetMode(achievement && achievement->Complete()            ? Mode::ReceivedReward
            : achievement && achievement->Achieved()          ? Mode::CanReceiveReward
            : guide->TargetAdvice() == _subject               ? Mode::Learning
            : LearningGuideSystem::IsSubjectLocked(*_subject) ? Mode::Locked
                                                              : Mode::None);
}

// Stores the mode and adapts the button to it, without changing anything in the guide system.
// Locked hides both the button and the completed label; ReceivedReward swaps the button for the
// label.
void SubjectTitleWidget::SetMode(Mode mode) {
    _mode = mode;
    const bool button = mode == Mode::None || mode == Mode::Learning || mode == Mode::CanReceiveReward;
    _guideButton->GetNode()->SetActive(button);
    _completedLabel->SetActive(mode == Mode::ReceivedReward);
    if (!button) return;
    const bool complete = mode == Mode::CanReceiveReward;
    // Locked and ReceivedReward have returned above, so the last branch can only be
    // CanReceiveReward.
    _guideButton->SetText(mode == Mode::None       ? _("가이드 시작")
                          : mode == Mode::Learning ? _("가이드 취소")
                                                   : _("가이드 완료"));
    _guideButton->SetStyle(complete ? PresetButton::Style::Solid : PresetButton::Style::Border);
    _guideButton->SetEffect(complete ? PresetButton::Effect::Emphasis : PresetButton::Effect::None);
}

// Acts on the stored mode, so a click does what the button showed when the mode was last set.
// Nothing is redrawn here: the new look comes with the next RefreshMode.
void SubjectTitleWidget::GuideButtonClicked() {
    if (!_subject) return;
    auto guide = LearningGuideSystem::Instance();
    switch (_mode) {
    case Mode::None: guide->SelectCurriculum(*_subject); break;
    case Mode::Learning: guide->CancelCurriculum(*_subject); break;
    case Mode::CanReceiveReward: ShowRewardPopup(); break;
    default: break;
    }
}

void SubjectTitleWidget::ShowRewardPopup() {
    // The flag is true here, where the reward can be received, and false for the helper in the
    // detail part, which opens the same popup at any time.
    if (_subject) LearningGuideGroup::ShowRewardPopupWidget(*_subject, true);
}

// ---- The detail ----

void SubjectDetailWidget::Init() {
    if (std::exchange(_initialized, true)) return;
    _starHolderWidgetForDifficulty->Init();
    _starHolderWidgetForCooperative->Init();
    // The lambda reads _subject at the time of the click, so one connection serves whichever
    // subject is shown then.
    PointerEvents::Get(_rewardHelper.Get())->Clicked.Add(this, [this](Node*) {
        if (_subject) LearningGuideGroup::ShowRewardPopupWidget(*_subject, false);
    });
}

// Fills the whole part from the subject. Texts and icons come first and the layout last, since
// their sizes depend on what was just set.
void SubjectDetailWidget::SetSubject(Advice* subject) {
    _subject = subject;
    if (!subject) return;
    _starHolderWidgetForDifficulty->SetStars(subject->Difficulty());
    _starHolderWidgetForCooperative->SetStars(subject->Cooperation());
    _textDescription->SetText(subject->Description());
    const auto& items = subject->RewardItems();
    // The objects around the reward item are shown or hidden as a group; with no items, the label
    // and icon keep their old content, as nothing fills them.
    for (auto& object : _rewardItemObjects) object->SetActive(!items.empty());
    if (!items.empty()) {
        // Exactly one item is shown by its own name and icon. With two or more, or when the single
        // item has no prototype, the subject's combined name and the reward box icon stand in.
        const auto* prototype =
            items.size() == 1 ? Yaml::PrototypeYaml::GetItemPrototype(items[0].prototype_id, items[0].level) : nullptr;
        _rewardItemLabel->SetText(prototype ? std::string(prototype->Name) : subject->RewardItemsName());
        _rewardItemIcon->SetSpriteName(prototype ? prototype->Icon : "icon_reward_box");
    }
    const auto* title = StatisticsSystem::GetTitle(subject->RewardTitleId());
    // A missing title clears the label, so that the title of the previous subject does not stay
    // behind.
    _rewardTitleLabel->SetText(title ? std::string(title->name) : std::string{});
    // The layout is the one field here that may be absent, hence the test. Anchors are updated
    // after it, so that they follow the final sizes.
    if (_layout) _layout->UpdateLayout();
    UIUtility::UpdateAnchors(GetNode());
}

// ---- The column ----

void SubjectInfoWidget::Init() {
    // Guards the children as well: their Init runs once, from here.
    if (std::exchange(_initialized, true)) return;
    _subjectTitleWidget->Init();
    _subjectDetailWidget->Init();
    _lessonListWidget->Init();
}

void SubjectInfoWidget::SetSubject(Advice* subject) {
    // Compared before _subject is overwritten, since the scroll call at the end needs to know
    // whether the subject changed.
    const bool same = subject == _subject;
    _subject = subject;
    if (!subject) return;
    _subjectTitleWidget->SetSubject(subject);
    _subjectDetailWidget->SetSubject(subject);
    const bool locked = LearningGuideSystem::IsSubjectLocked(*subject);
    _lockedLabel->GetNode()->SetActive(locked);
    _lessonListWidget->GetNode()->SetActive(!locked);
    // Either the note or the lessons are shown, never both. The lesson list receives only an
    // unlocked subject, and this choice is made here and not in the refresh methods.
    if (locked) {
        const auto required = subject->RequiredSkill();
        // The note is built from the skill's localized name and the level the subject requires.
        _lockedLabel->SetText(
            _("{0} {1:lv:}에 안내 받을 수 있습니다.", L10N::T::GetName(required.skill_category), required.level));
    } else {
        _lessonListWidget->SetSubject(subject);
    }
    // Runs after the parts are filled, when their heights are known. The two flags are always
    // opposites: true, false for a new subject and false, true when the same one is set again.
    _scrollView->Reposition(!same, same);
}

// The fullest refresh: ratio and icons, then the button, then the lessons.
void SubjectInfoWidget::RefreshAchievedInfo() {
    _subjectTitleWidget->RefreshAchievedInfo();
    _subjectTitleWidget->RefreshMode();
    _lessonListWidget->RefreshSkills();
}

// For a change in what is being learned, which moves the button between start and cancel but
// leaves the achieved ratio alone.
void SubjectInfoWidget::RefreshLearningState() {
    _subjectTitleWidget->RefreshMode();
    _lessonListWidget->RefreshSkills();
}

void SubjectInfoWidget::RefreshSkills() {
    _lessonListWidget->RefreshSkills();
}

} // namespace Tarvish
