// One research of a tribe laboratory: its effect and where that applies, its price and how long it runs, with the
// button that starts it. A laboratory's research entry opens it.
#pragma once

#include "core/maths/Point2.h"
#include "ui/framework/popups/TooltipBase.h"

#include <string>

namespace Tarvish {
class SelectableButton;
class UILabel;
class UIScrollView;
} // namespace Tarvish

namespace Tarvish::Yaml {
struct ResearchEffect;
}

namespace Tarvish::UI {

class ClanResearchPopup : public TooltipBase {
    COMPONENT(ClanResearchPopup, TooltipBase)

public:
    static constexpr const char* BlurKey = "ClanResearchPopup";

    /// Nothing for a research that the table lacks.
    void Show(const std::string& laboratoryId, Point2 laboratoryTile, const std::string& researchId);
    using TooltipBase::Show;
    /// What the effect does, then where it applies.
    static std::string GetStatusEffectText(const Yaml::ResearchEffect& effect);
    static std::string GetStatusEffectApplyLimits(const Yaml::ResearchEffect& effect);

private:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnTryConfirmOnModal() override { ButtonClicked(); }
    ShortcutButton GetConfirmButton() const override { return {_button}; }
    void ButtonClicked();

    Link<UILabel> _textName;
    Link<UILabel> _textStatusEffect;
    Link<UIScrollView> _scrollViewForStatusEffects;
    Link<UILabel> _textAmount;
    Link<UILabel> _textDuration;
    Link<SelectableButton> _button;
    std::string _laboratoryId;
    Point2 _laboratoryTile{0, 0};
    std::string _researchId;
};

} // namespace Tarvish::UI
