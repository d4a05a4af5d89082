// The HUD's lines of gains: experience of the player and of the player's pet, of the body's resistances, of skill
// categories and research. Other screens post lines through it too.
#pragma once

#include "ui/framework/screens/UIBase.h"
#include "ui/screens/hud/indicators/IndicatorWidget.h"

namespace Tarvish {

namespace Messages {
struct ExpGained;
struct SkillCategoryExperienced;
} // namespace Messages

class IndicatorList;

class IndicatorGroup : public UIBase {
    COMPONENT(IndicatorGroup, UIBase)

public:
    void Show(const std::string& icon, const std::string& text, Color iconColor = Colors::White,
              const std::optional<IndicatorWidget::Gauge>& gauge = std::nullopt);
    /// "12", or "12" and the bonus in grey.
    static std::string ExperienceText(const Messages::ExpGained& gained);

protected:
    void OnStart() override;

private:
    void OnExpGained(const Messages::ExpGained& gained);
    void OnSkillCategoryExperienced(const Messages::SkillCategoryExperienced& gained);

    Link<IndicatorList> _indicator;
};

} // namespace Tarvish
