// The learning guide's sub-categories of the chosen category, each with the rows of its curricula: their names,
// progress, locks and dots.
#pragma once

#include "logic/learningguide/Advice.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/toolkit/ListObjectPool.h"

namespace Tarvish {

// These types appear below only as Link arguments, so a forward declaration is enough here; code
// that calls into them needs their full headers.
class QScrollView;
class SkillLearningTag;
class UILabel;
class UISprite;
class UIWidget;

// One selectable row for one subject. It does its setup in an override of OnInit, while the two
// components below are set up through a public Init.
class SubjectItemWidget : public SelectableWidget {
    COMPONENT(SubjectItemWidget, SelectableWidget)

public:
    // A raw pointer that does not keep the subject alive; it is null in a freshly made row.
    Logic::LearningGuide::Advice* Subject = nullptr;

    void SetSubject(Logic::LearningGuide::Advice* subject);
    void RefreshAchievedInfo();
    void RefreshNotification();
    bool IsCompleted() const;

protected:
    void OnInit() override;

private:
    Link<SkillLearningTag> _progressTag;
    Link<Node> _iconCompleted;
    Link<Node> _lockedIcon;
    Link<UILabel> _text;
    Link<UISprite> _processRatioSprite;
    Link<UILabel> _processRatioLabel;
    Link<UISprite> _notification;
};

class SubCategoryItemWidget : public Component {
    COMPONENT(SubCategoryItemWidget, Component)

public:
    // Null at first and not owned. The sub-category has to outlive its use here or be replaced.
    const Logic::LearningGuide::AdviceSubCategory* SubCategory = nullptr;

    void Init();
    void SetSubCategory(const Logic::LearningGuide::AdviceSubCategory& subCategory);
    void Refresh();
    void RefreshNotification();
    /// Whether it holds a row of that subject.
    bool RefreshSelectedStates(const Logic::LearningGuide::Advice* subject);

private:
    void OnClickSubjectItem();

    Link<UIWidget> _uiWidget;
    Link<UIWidget> _titleWidget;
    Link<UIWidget> _subjectItemWidget;
    Link<UILabel> _text;
    // The subject rows come from a pool, so a row may have served another subject before and has
    // to be filled completely on reuse.
    ListObjectPool<SubjectItemWidget> _subjectItems;
    bool _initialized = false;
};

class SubCategoryListWidget : public Component {
    COMPONENT(SubCategoryListWidget, Component)

public:
    void Init();
    void SetCategory(const Logic::LearningGuide::AdviceCategory* category);
    void Refresh();
    void RefreshNotification();
    // The subject is compared or looked up only, hence the const pointer; moveTo lets the caller
    // choose about moving separately from selecting.
    void SelectSubject(const Logic::LearningGuide::Advice* subject, bool moveTo);

private:
    SubCategoryItemWidget* ItemAt(int index) const;

    Link<QScrollView> _scrollView;
    Link<UIWidget> _imageUpperDotLine;
    bool _initialized = false;
};

} // namespace Tarvish
