/*
 * Shows the skills of one subject as nested pools: the list groups them into lessons by category,
 * a lesson lays out one line per skill, and a line shows rank and rank-up state. SetSubject
 * rebuilds the rows from the top down, while RefreshSkills only updates the lines already there.
 * Heights follow from the inside out: lines size their lesson, lessons size the list. Whether
 * lines react to clicks depends on the subject being the current target, looked up at each build
 * and refresh.
 */
#include "ui/screens/learningguide/LessonListWidget.h"

#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "logic/learningguide/LearningGuideSystem.h"
#include "logic/skills/SkillSystem.h"
#include "logic/skills/SkillUtil.h"
#include "ui/framework/skin/UISound.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/learningguide/LearningGuideGroup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(LearningSkillWidget, _background, _imageDotLine, _textsPane, _textName, _textLevel, _currentRankPane,
                 _rankUpPane, _arrowPane, _iconArrow, _textRankFull, _arrowCanRankUp, _arrowRankFull, _backgroundNormal,
                 _backgroundPressed, _formatRankNormal, _formatRankfull);
DEFINE_COMPONENT(LessonItemWidget, _widget, _categoryPane, _icon, _textName, _baseSkillWidget);
DEFINE_COMPONENT(LessonListWidget, _nodes);

using Logic::LearningGuide::Advice;

// ---- A line ----

void LearningSkillWidget::Init() {
    // exchange returns the old value, so the listeners are added once, and the template's inset
    // and colours are read before Refresh changes them.
    if (std::exchange(_initialized, true)) return;
    auto* events = PointerEvents::Get(GetNode());
    events->Clicked.Add(this, [this](Node*) { OnClick(); });
    events->Pressed.Add(this, [this](Node*, bool pressed) { OnPress(pressed); });
    _textsRightInset = _textsPane->RightAnchor.Absolute;
    _defaultTextNameColor = _textName->GetColor();
    _defaultArrowColor = _iconArrow->GetColor();
}

void LearningSkillWidget::SetSkill(Logic::Skill::Node* node, bool clickable) {
    _skillNode = node;
    // Lines are reused, so a pressed look left from the earlier skill is cleared here.
    _background->SetColor(_backgroundNormal);
    _imageDotLine->SetActive(ShowUpperDotLine);
    Refresh(clickable);
}

void LearningSkillWidget::Refresh(bool clickable) {
    _clickable = clickable;
    // A line without a skill only pads the lesson; its texts, arrow and rank-up mark are hidden.
    if (!_skillNode) {
        _textsPane->GetNode()->SetActive(false);
        _arrowPane->GetNode()->SetActive(false);
        _rankUpPane->SetActive(false);
        return;
    }
    _textsPane->GetNode()->SetActive(true);
    // The texts end where the arrow begins, or run to the line's edge.
    _textsPane->RightAnchor.Absolute = _textsRightInset - (clickable ? _arrowPane->Width() : 0);
    _textsPane->ResetAnchors();
    _arrowPane->GetNode()->SetActive(clickable);
    _textName->SetText(_skillNode->Name);
    const auto& skill = _skillNode->Parent();
    // The rank is capped at what this node asks for. With a node level of 5, a skill at 3 is shown
    // as 3/5, and one at 7 counts as 5 and full, where the default format leaves out the second
    // number.
    const int current = std::min(skill.Level, _skillNode->Level());
    const bool full = current == _skillNode->Level();
    // This node need not be learnable itself: another learnable node of the same skill is enough,
    // so the mark also shows while an earlier step is open.
    const bool rankUp =
        clickable && !full && (_skillNode->GetState() == Logic::Skill::State::Learnable || skill.HasLearnableNode());
    _currentRankPane->SetActive(!rankUp);
    _rankUpPane->SetActive(rankUp);
    if (rankUp) {
        _iconArrow->SetColor(_arrowCanRankUp);
    } else {
        _textLevel->SetText(L10N::T::Format(L10N::T::_(full ? _formatRankfull : _formatRankNormal), L10N::T::_("랭크"),
                                            current, _skillNode->Level()));
        _iconArrow->SetColor(full ? _arrowRankFull : _defaultArrowColor);
    }
    _textName->SetColor(full ? _textRankFull : _defaultTextNameColor);
    UIUtility::UpdateAnchors(GetNode());
}

void LearningSkillWidget::OnClick() {
    // The listener stays on lines that can't be used, so the check is made here.
    if (!_clickable || !_skillNode) return;
    UISound::PlayClick(UISound::ClickType::ButtonDefault);
    LearningGuideGroup::CloseAndRedirectToSkillNode(*_skillNode);
}

void LearningSkillWidget::OnPress(bool pressed) {
    if (_clickable) _background->SetColor(pressed ? _backgroundPressed : _backgroundNormal);
}

// ---- A lesson ----

void LessonItemWidget::Init() {
    if (std::exchange(_initialized, true)) return;
    _defaultWidgetHeight = _widget->Height();
    _defaultCategoryPaneHeight = _categoryPane->Height();
    _skillWidgetHeight = _baseSkillWidget->GetNode()->Get<UIWidget>()->Height();
    _learningSkillWidgets.BaseObject = _baseSkillWidget.Get();
    _learningSkillWidgets.Init({this, [](LearningSkillWidget* line) { line->Init(); }});
    Category = Shared::Skill::Category::Invalid;
}

void LessonItemWidget::SetLesson(const Advice& subject, const Lesson& lesson) {
    Init();
    Category = lesson.Category;
    _icon->SetSpriteName(Logic::Skill::Util::CategoryIcon(lesson.Category));
    _textName->SetText(LocalizeUtil::Get(lesson.Category));
    // Compared by address: the subject counts as the target only if it is the same object.
    const bool clickable = LearningGuideSystem::Instance()->TargetAdvice() == &subject;
    _learningSkillWidgets.BeginLoad();
    Vector3 position = _baseSkillWidget->GetNode()->LocalPosition();
    const auto addLine = [&](Logic::Skill::Node* node, bool canClick) {
        const bool first = _learningSkillWidgets.GetLoadedCount() == 0;
        auto* line = _learningSkillWidgets.GetNext();
        line->GetNode()->SetLocalPosition(position);
        // SetSkill reads this flag, so it has to be set first.
        line->ShowUpperDotLine = !first;
        line->SetSkill(node, canClick);
        position.y -= static_cast<float>(_skillWidgetHeight);
    };
    // A lesson with one skill gets a blank second line after this, to reach MinSkillWidgetCount.
    for (auto* node : lesson.RequiredSkills) addLine(node, clickable);
    while (_learningSkillWidgets.GetLoadedCount() < MinSkillWidgetCount) addLine(nullptr, false);
    _learningSkillWidgets.EndLoad();
    _categoryPane->SetHeight(_learningSkillWidgets.Count() * _skillWidgetHeight);
    // The row grows by as much as the pane did. With a template row of 100, a pane of 60 and lines
    // of 30, three lines make the pane 90 and the row 130.
    _widget->SetHeight(_defaultWidgetHeight + _categoryPane->Height() - _defaultCategoryPaneHeight);
}

void LessonItemWidget::RefreshSkills(const Advice& subject) {
    const bool clickable = LearningGuideSystem::Instance()->TargetAdvice() == &subject;
    for (const auto& line : _learningSkillWidgets) line->Refresh(clickable);
}

// ---- The list ----

void LessonListWidget::Init() {
    if (std::exchange(_initialized, true)) return;
    _nodes.Init({this, [](LessonItemWidget* row) { row->Init(); }});
}

void LessonListWidget::SetSubject(Advice* subject) {
    Init();
    _subject = subject;
    std::vector<LessonItemWidget::Lesson> lessons;
    // A null subject gives no lessons, so the rows are emptied and *subject below is never
    // reached.
    for (int i = 0; subject && i < subject->SkillsCount(); ++i) {
        auto* node = subject->GetSkill(i);
        if (!node) continue;
        // Lessons keep the order in which their categories first appear: skills of categories A,
        // B, A give lesson A with two skills, then B with one.
        auto found = std::ranges::find(lessons, node->Category(), &LessonItemWidget::Lesson::Category);
        if (found == lessons.end()) found = lessons.insert(lessons.end(), LessonItemWidget::Lesson(node->Category()));
        found->AddSkill(node);
    }
    _nodes.BeginLoad();
    std::vector<UIWidget*> rows;
    for (const auto& lesson : lessons) {
        auto* row = _nodes.GetNext();
        row->SetLesson(*subject, lesson);
        rows.push_back(row->GetNode()->Get<UIWidget>());
    }
    _nodes.EndLoad();
    auto* own = GetNode()->Get<UIWidget>();
    const float length = own ? UIUtility::WidgetsReposition(rows, *own, {0, -1}, 0, 0, true) : 0;
    if (own) own->SetHeight(static_cast<int>(length));
    UIUtility::UpdateAnchors(GetNode());
}

void LessonListWidget::RefreshSkills() {
    if (!_subject) return;
    for (const auto& row : _nodes) row->RefreshSkills(*_subject);
    UIUtility::UpdateAnchors(GetNode());
}

} // namespace Tarvish
