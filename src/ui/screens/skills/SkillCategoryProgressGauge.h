// The experience and research of a skill category: the experience gauge while it grows, the research button with
// its time once the experience is full, and while researching the time left, the share saved, the price of finishing
// at once and the cancel button, refreshed as the shown time changes.
#pragma once

#include "core/shared/Skill.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <array>
#include <utility>

namespace Tarvish {

namespace Logic {
class StatusEffect;
namespace Skill {
class Category;
}
} // namespace Logic

class Selectable;
class UILabel;
class UISprite;
class UISpriteLabel;

class SkillCategoryProgressGauge : public UIWidget {
    COMPONENT(SkillCategoryProgressGauge, UIWidget)

public:
    /// The share of the research time that the player's effects save, and the effect that saves the most.
    using Reducer = std::pair<float, const Logic::StatusEffect*>;

    void Set(Shared::Skill::Category category);
    void Init();
    static Reducer GetResearchTimeReducer(int level);
    void UpdateResearchingTimer();
    /// The text of the research button, for a category at that level.
    static std::string ResearchButtonText(Shared::Skill::Category category, int level);

    const Logic::Skill::Category* Shown() const { return _category; }
    Node* ActiveView() const;

protected:
    void OnUpdate() override;

private:
    void SetMainWidget(Node& view);
    void OnClickResearch();
    void OnClickSkipResearch();
    void OnClickCancelResearch();
    void OnClickResearchingToolip();
    void ShowReduceTooltip(bool show);

    Link<UILabel> _normalTitleLabel;
    Link<UILabel> _readyToResearchTitleLabel;
    Link<UILabel> _researchingTitleLabel;
    Link<Node> _normalWidget;
    Link<Node> _readyToResearchWidget;
    Link<Node> _researchingWidget;
    Link<Selectable> _researchBtn;
    Link<UISpriteLabel> _researchBtnLabel;
    Link<UISprite> _expUpperSprite;
    Link<UILabel> _expLabel;
    Link<UISpriteLabel> _researchLabel;
    Link<UISpriteLabel> _researchTimerLabel;
    Link<UISpriteLabel> _researchingHelpTooltip;
    Link<Selectable> _researchSkipButton;
    Link<Selectable> _researchCancelButton;

    Logic::Skill::Category* _category = nullptr;
    double _nextResearchingTimerUpdate = 0;
    std::array<Node*, 3> _mainWidgets{};
    bool _isInit = false;
};

} // namespace Tarvish
