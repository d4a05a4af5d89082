/*
 * Fills a scroll list with the sub-categories of one category, each holding a row for every
 * subject in it. A click on a row is sent to LearningGuideGroup::SelectSubject, which comes back
 * through SubCategoryListWidget::SelectSubject to mark the row and also updates the info panel.
 * Rows take progress, lock, tag and badge from the learning guide system on each refresh.
 * Selection is kept in the rows, so it has to be set again after SetCategory gives them new
 * subjects.
 */
#include "ui/screens/learningguide/SubCategoryListWidget.h"

#include "core/text/L10N.h"
#include "logic/learningguide/LearningGuideSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/learningguide/LearningGuideGroup.h"
#include "ui/screens/skills/SkillLearningTag.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(SubjectItemWidget, _progressTag, _iconCompleted, _lockedIcon, _text, _processRatioSprite,
                 _processRatioLabel, _notification);
DEFINE_COMPONENT(SubCategoryItemWidget, _uiWidget, _titleWidget, _subjectItemWidget, _text, _subjectItems);
DEFINE_COMPONENT(SubCategoryListWidget, _scrollView, _imageUpperDotLine);

using Logic::LearningGuide::Advice;
using Logic::LearningGuide::Learning;

namespace {

constexpr Color ImportantDot{184 / 255.f, 46 / 255.f, 46 / 255.f, 1};
constexpr Color NormalDot{150 / 255.f, 153 / 255.f, 158 / 255.f, 1};

} // namespace

// ---- A subject's row ----

void SubjectItemWidget::OnInit() {
    SelectableWidget::OnInit();
    SetClickSound(UISound::ClickType::ButtonMedium);
}

bool SubjectItemWidget::IsCompleted() const {
    // The icon holds the answer, so it is as current as the last RefreshAchievedInfo.
    return _iconCompleted->IsActiveSelf();
}

void SubjectItemWidget::SetSubject(Advice* subject) {
    // Refresh passes a row its own subject; the name and selection then stay, and only progress
    // and badge are read again.
    if (subject != Subject) {
        Subject = subject;
        _text->SetText(subject && subject->Recommended()
                           ? L10N::T::Format("{0} {1}", L10N::T::_("[추천]"), subject->Name())
                           : (subject ? subject->Name() : std::string{}));
        SetSelected(false);
    }
    RefreshAchievedInfo();
    RefreshNotification();
}

void SubjectItemWidget::RefreshAchievedInfo() {
    auto guide = LearningGuideSystem::Instance();
    const auto* achievement = Subject ? guide->GetAchievementState(Subject->RewardTitleId()) : nullptr;
    // Past here Subject is not null, since an achievement is only looked up for a subject; the
    // code below relies on it.
    if (!achievement) return;
    const bool complete = achievement->Complete();
    _iconCompleted->SetActive(complete);
    const bool target = guide->TargetAdvice() == Subject;
    _progressTag->GetNode()->SetActive(target);
    if (target) _progressTag->Refresh(achievement->Achieved() ? Learning::Learned : Learning::InProgress);
    const bool locked = LearningGuideSystem::IsSubjectLocked(*Subject);
    _lockedIcon->SetActive(locked);
    // A locked or completed subject shows its icon in place of the progress.
    const bool showRatio = !locked && !complete;
    _processRatioSprite->GetNode()->SetActive(showRatio);
    _processRatioLabel->GetNode()->SetActive(showRatio);
    if (!showRatio) return;
    _processRatioSprite->SetFillAmount(achievement->Ratio);
    _processRatioLabel->SetText(L10N::T::Format("{0:P0}", achievement->Ratio));
}

void SubjectItemWidget::RefreshNotification() {
    auto guide = LearningGuideSystem::Instance();
    const auto* achievement = Subject ? guide->GetAchievementState(Subject->RewardTitleId()) : nullptr;
    Node& dot = *_notification->GetNode();
    // A reward to claim outranks learnable skills: a target with both gets the important colour.
    if (achievement && achievement->CanReward) {
        dot.SetActive(true);
        _notification->SetColor(ImportantDot);
    } else if (Subject && guide->TargetAdvice() == Subject && guide->HasLearnableSkillForCurrentTitle()) {
        dot.SetActive(true);
        _notification->SetColor(NormalDot);
    } else {
        dot.SetActive(false);
    }
}

// ---- A sub-category ----

void SubCategoryItemWidget::Init() {
    if (std::exchange(_initialized, true)) return;
    _subjectItems.Init(
        {this, [this](SubjectItemWidget* row) { row->Clicked.Add(this, &SubCategoryItemWidget::OnClickSubjectItem); }});
}

void SubCategoryItemWidget::SetSubCategory(const Logic::LearningGuide::AdviceSubCategory& subCategory) {
    Init();
    SubCategory = &subCategory;
    _text->SetText(subCategory.Name());
    _subjectItems.BeginLoad();
    const float rowHeight = static_cast<float>(_subjectItemWidget->Height());
    Vector3 position = _subjectItemWidget->GetNode()->LocalPosition();
    for (const auto& advice : StatisticsSystem::Instance()->Advices()) {
        // Rows follow the order of the full advice list, not one of the sub-category's own.
        if (advice->SubCategory() != subCategory.Id()) continue;
        auto* row = _subjectItems.GetNext();
        row->GetNode()->SetLocalPosition(position);
        position.y -= rowHeight;
        row->SetSubject(advice.get());
    }
    _subjectItems.EndLoad();
    // The title plus one row height per subject: a title of 50 and three rows of 40 give 170.
    _uiWidget->SetHeight(_titleWidget->Height() + _subjectItems.Count() * _subjectItemWidget->Height());
}

void SubCategoryItemWidget::Refresh() {
    for (const auto& row : _subjectItems) row->SetSubject(row->Subject);
}

void SubCategoryItemWidget::RefreshNotification() {
    for (const auto& row : _subjectItems) row->RefreshNotification();
}

// Sets every row, so the earlier selection is cleared in the same pass; a null subject clears them
// all and returns false.
bool SubCategoryItemWidget::RefreshSelectedStates(const Advice* subject) {
    bool holds = false;
    for (const auto& row : _subjectItems) {
        const bool selected = subject && row->Subject == subject;
        row->SetSelected(selected);
        holds |= selected;
    }
    return holds;
}

void SubCategoryItemWidget::OnClickSubjectItem() {
    // The handler gets no sender, so the row is found from the current selectable; one without a
    // SubjectItemWidget is ignored.
    auto* row = Selectable::Current ? Selectable::Current->GetNode()->Get<SubjectItemWidget>() : nullptr;
    auto* screen = UIManager::FindScript<LearningGuideGroup>();
    if (!row || !screen) return;
    // Clicking the selected row deselects it. No scrolling is asked for, as the clicked row is
    // already in view.
    screen->SelectSubject(row->IsSelected() ? nullptr : row->Subject, false);
}

// ---- The list ----

void SubCategoryListWidget::Init() {
    if (std::exchange(_initialized, true)) return;
    _scrollView->Nodes.Init({this, [](Node* node) {
                                 if (auto* item = node->Get<SubCategoryItemWidget>()) item->Init();
                             }});
}

SubCategoryItemWidget* SubCategoryListWidget::ItemAt(int index) const {
    return _scrollView->Nodes[index]->Get<SubCategoryItemWidget>();
}

void SubCategoryListWidget::SetCategory(const Logic::LearningGuide::AdviceCategory* category) {
    Init();
    const auto& categories = StatisticsSystem::Instance()->AdviceCategories();
    // The address is only compared, so null is fine here; a null or unknown category keeps the
    // present items and just refreshes them.
    const bool known = std::ranges::any_of(categories, [category](const auto& each) { return each.get() == category; });
    if (known) {
        auto& nodes = _scrollView->Nodes;
        nodes.Set(static_cast<int>(category->SubCategories.size()));
        for (int i = 0; i < nodes.Count(); ++i) ItemAt(i)->SetSubCategory(category->SubCategories[i]);
        _scrollView->ResetPosition();
    }
    Refresh();
    const bool any = _scrollView->Nodes.Count() > 0;
    _imageUpperDotLine->GetNode()->SetActive(any);
    if (any) {
        // Lays the items out before the first one's position is read for the dotted line.
        _scrollView->UpdateLayout(true);
        const Vector3 first = _scrollView->Nodes[0]->LocalPosition();
        _imageUpperDotLine->GetNode()->SetLocalPosition(first + Vector3(0, _imageUpperDotLine->Height(), 0));
    }
}

void SubCategoryListWidget::Refresh() {
    for (int i = 0; i < _scrollView->Nodes.Count(); ++i) ItemAt(i)->Refresh();
}

void SubCategoryListWidget::RefreshNotification() {
    for (int i = 0; i < _scrollView->Nodes.Count(); ++i) ItemAt(i)->RefreshNotification();
}

void SubCategoryListWidget::SelectSubject(const Advice* subject, bool moveTo) {
    for (int i = 0; i < _scrollView->Nodes.Count(); ++i) {
        // RefreshSelectedStates stands first in the condition because it must run on every item;
        // with moveTo ahead of it, short-circuiting would leave the marks unchanged whenever no
        // scrolling is wanted.
        if (ItemAt(i)->RefreshSelectedStates(subject) && moveTo) _scrollView->MoveToNode(i, true);
    }
}

} // namespace Tarvish
