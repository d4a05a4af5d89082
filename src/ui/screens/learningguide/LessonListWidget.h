// What a learning-guide curriculum asks the player to learn: one lesson a skill category, each with a line a skill
// and its rank. For the target curriculum a line opens the skill screen on its skill, with an arrow while it can be
// ranked up.
#pragma once

#include "core/shared/Skill.h"
#include "engine/math/Color.h"
#include "logic/learningguide/Advice.h"
#include "ui/toolkit/ListObjectPool.h"

#include <vector>

namespace Tarvish {

class UILabel;
class UISprite;
class UIWidget;

class LearningSkillWidget : public Component {
    COMPONENT(LearningSkillWidget, Component)

public:
    // Takes effect at the next SetSkill; Refresh does not look at it.
    bool ShowUpperDotLine = false;

    void Init();
    void SetSkill(Logic::Skill::Node* node, bool clickable);
    void Refresh(bool clickable);
    // Reflects the last Refresh, not the skill's state at the moment of the call.
    bool CanRankUp() const { return _rankUpPane->IsActiveSelf(); }
    const Logic::Skill::Node* SkillNode() const { return _skillNode; }

private:
    void OnClick();
    void OnPress(bool pressed);

    Link<UISprite> _background;
    Link<Node> _imageDotLine;
    Link<UIWidget> _textsPane;
    Link<UILabel> _textName;
    Link<UILabel> _textLevel;
    Link<Node> _currentRankPane;
    Link<Node> _rankUpPane;
    Link<UIWidget> _arrowPane;
    Link<UIWidget> _iconArrow;
    Color _textRankFull = Colors::White;
    Color _arrowCanRankUp = Colors::White;
    Color _arrowRankFull = Colors::White;
    Color _backgroundNormal = Colors::White;
    Color _backgroundPressed = Colors::White;
    // {0} is the word for rank, {1} the rank reached and {2} the rank asked for.
    std::string _formatRankNormal = "{0} {1}/{2}";
    std::string _formatRankfull = "{0} {1}";
    // The texts' right anchor as the template had it; Refresh works from this, so arrow widths
    // don't add up over calls.
    int _textsRightInset = 0;
    Color _defaultTextNameColor = Colors::White;
    Color _defaultArrowColor = Colors::White;
    // Null on a line that only pads its lesson.
    Logic::Skill::Node* _skillNode = nullptr;
    bool _clickable = false;
    bool _initialized = false;
};

// One category's block of lines. Its height depends on the lines, so the list must stack the rows
// after SetLesson has run on them.
class LessonItemWidget : public Component {
    COMPONENT(LessonItemWidget, Component)

public:
    static constexpr int MinSkillWidgetCount = 2;

    // Gathers a category's skills while the list groups them; the nodes are not owned.
    struct Lesson {
        explicit Lesson(Shared::Skill::Category category) : Category(category) {}
        Shared::Skill::Category Category;
        std::vector<Logic::Skill::Node*> RequiredSkills;
        void AddSkill(Logic::Skill::Node* node) { RequiredSkills.push_back(node); }
    };

    Shared::Skill::Category Category = Shared::Skill::Category::Invalid;

    void Init();
    void SetLesson(const Logic::LearningGuide::Advice& subject, const Lesson& lesson);
    // Rereads target and ranks for the lines in place; it adds or removes none, so a new set of
    // skills needs SetLesson.
    void RefreshSkills(const Logic::LearningGuide::Advice& subject);
    const ListObjectPool<LearningSkillWidget>& Lines() const { return _learningSkillWidgets; }

private:
    Link<UIWidget> _widget;
    Link<UIWidget> _categoryPane;
    Link<UISprite> _icon;
    Link<UILabel> _textName;
    Link<LearningSkillWidget> _baseSkillWidget;
    // Template sizes, read once in Init before SetLesson alters any height, since later readings
    // would include earlier growth.
    int _defaultWidgetHeight = 0;
    int _defaultCategoryPaneHeight = 0;
    int _skillWidgetHeight = 0;
    ListObjectPool<LearningSkillWidget> _learningSkillWidgets;
    bool _initialized = false;
};

class LessonListWidget : public Component {
    COMPONENT(LessonListWidget, Component)

public:
    void Init();
    void SetSubject(Logic::LearningGuide::Advice* subject);
    void RefreshSkills();
    const ListObjectPool<LessonItemWidget>& Rows() const { return _nodes; }

private:
    ListObjectPool<LessonItemWidget> _nodes;
    // Kept for RefreshSkills, which does nothing while it is null.
    Logic::LearningGuide::Advice* _subject = nullptr;
    bool _initialized = false;
};

} // namespace Tarvish
