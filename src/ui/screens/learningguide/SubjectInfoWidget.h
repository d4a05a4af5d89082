// The learning guide's detail of the selected curriculum: its title with progress and the button that starts,
// cancels or completes it; its difficulty, cooperation, description and rewards; and its lessons, or the note that
// it is still locked.
#pragma once

#include "engine/math/Color.h"
#include "logic/learningguide/Advice.h"
#include "ui/toolkit/ListObjectPool.h"

namespace Tarvish {

// Used below only as Link and Ref arguments or as reference types, so including this header does
// not pull in the widgets.
class LessonListWidget;
class QWidgetScrollView;
class RectLayoutComponent;
class SelectableButton;
class StarHolderWidget;
class UILabel;
class UISprite;
class UISpriteLabel;
class UIWidget;

class SubjectTitleWidget : public Component {
    COMPONENT(SubjectTitleWidget, Component)

public:
    // None means the subject can be started, not that there is no subject. The button shows for
    // None, Learning and CanReceiveReward; the other two hide it.
    NESTED_ENUM(Mode, None, Locked, Learning, CanReceiveReward, ReceivedReward);

    void Init();
    void SetSubject(Logic::LearningGuide::Advice* subject);
    // Works the mode out afresh from the guide system, replacing whatever SetMode was last given;
    // it does nothing without a subject.
    void RefreshMode();
    void RefreshAchievedInfo();
    void SetMode(Mode mode);
    Mode GetMode() const { return _mode; }
    void ShowRewardPopup();
    SelectableButton& GuideButton() const { return *_guideButton; }

private:
    void GuideButtonClicked();

    Link<UISpriteLabel> _titleLabel;
    Link<UISprite> _progressRatioSprite;
    Link<UILabel> _progressRatioText;
    Link<Node> _completedIcon;
    Link<SelectableButton> _guideButton;
    Link<Node> _lockedIcon;
    Link<Node> _completedLabel;
    // Decides what a click on the guide button does, so it has to change together with the
    // button's text; SetMode does both.
    Mode _mode = Mode::None;
    // Not owned. Null means that nothing is selected, and refreshes and clicks then do nothing.
    Logic::LearningGuide::Advice* _subject = nullptr;
    bool _initialized = false;
};

class SubjectDetailWidget : public Component {
    COMPONENT(SubjectDetailWidget, Component)

public:
    void Init();
    void SetSubject(Logic::LearningGuide::Advice* subject);

private:
    Link<StarHolderWidget> _starHolderWidgetForDifficulty;
    Link<StarHolderWidget> _starHolderWidgetForCooperative;
    Link<UILabel> _textDescription;
    Link<UISprite> _rewardItemIcon;
    std::vector<Link<Node>> _rewardItemObjects;
    Link<UILabel> _rewardItemLabel;
    Link<UILabel> _rewardTitleLabel;
    Link<Node> _rewardHelper;
    // Optional, unlike the links above: it is tested before use.
    Ref<RectLayoutComponent> _layout;
    Logic::LearningGuide::Advice* _subject = nullptr;
    bool _initialized = false;
};

class SubjectInfoWidget : public Component {
    COMPONENT(SubjectInfoWidget, Component)

public:
    void Init();
    // Setting the same subject again refreshes the parts but is treated differently by the scroll
    // view. Null only replaces the remembered pointer, so after it even the earlier subject counts
    // as a new one.
    void SetSubject(Logic::LearningGuide::Advice* subject);
    void RefreshAchievedInfo();
    // Updates the button and the lessons; RefreshAchievedInfo does this and the progress display
    // too.
    void RefreshLearningState();
    void RefreshSkills();
    SubjectTitleWidget& Title() const { return *_subjectTitleWidget; }
    LessonListWidget& Lessons() const { return *_lessonListWidget; }

private:
    Link<QWidgetScrollView> _scrollView;
    Link<SubjectTitleWidget> _subjectTitleWidget;
    Link<SubjectDetailWidget> _subjectDetailWidget;
    Link<LessonListWidget> _lessonListWidget;
    Link<UILabel> _lockedLabel;
    // Kept to tell a repeated subject from a new one; the title and detail parts hold their own
    // pointers.
    Logic::LearningGuide::Advice* _subject = nullptr;
    bool _initialized = false;
};

} // namespace Tarvish
