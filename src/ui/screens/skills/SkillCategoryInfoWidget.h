// The information of the selected skill category beside the category list: its name, level, experience and
// research, the points spent in it, its description and an experience bonus, and the button to its skills.
#pragma once

#include "core/shared/Skill.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Tarvish {

class QWidgetScrollView;
class SelectableButton;
class SkillCategoryProgressGauge;
class SkillLearningTag;
class UILabel;
class UIWidget;

class SkillCategoryInfoWidget : public Component {
    COMPONENT(SkillCategoryInfoWidget, Component)

public:
    Event<> InfoButtonClicked;

    void Set(Shared::Skill::Category category);
    void Refresh();
    void ShowButtonContainer(bool show);
    SelectableButton& DetailButton() const { return *_detailButton; }
    SkillCategoryProgressGauge& ProgressGauge() const { return *_progressGauge; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshEventNotice();
    void ApplyOrientation();
    void PlaceTitle();
    void FitAboveButtons();

    Link<Node> _unselectWidget;
    Link<Node> _infoWidget;
    Link<QWidgetScrollView> _infoScroll;
    Link<UIWidget> _titleWidget;
    Link<UILabel> _titleLabel;
    Link<UILabel> _levelLabel;
    Link<SkillLearningTag> _skillLearningTag;
    Link<Node> _eventNotice;
    Link<UILabel> _eventPercentLabel;
    Link<UILabel> _eventRemainLabel;
    Link<SkillCategoryProgressGauge> _progressGauge;
    Link<UILabel> _usedSpLabel;
    Link<UIWidget> _descriptionWidget;
    Link<UILabel> _descriptionLabel;
    Link<UIWidget> _buttonContainer;
    Link<SelectableButton> _detailButton;
    bool _showButtonContainer = true;
    /// The name's distance from the title's left edge while the learning tag stands before it, as laid out.
    std::optional<int> _titleBesideTag;
    Shared::Skill::Category _category = Shared::Skill::Category::Invalid;
};

} // namespace Tarvish
