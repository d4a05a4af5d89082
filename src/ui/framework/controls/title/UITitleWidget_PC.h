// The title bar of the PC interface, which also draws a border round its screen and can show some counters.
#pragma once

#include "ui/framework/controls/title/UITitleWidget.h"

#include <array>
#include <span>

namespace Tarvish {

ENUM(TitleCurrencyType, SkillPoint, PetCount, PetVoucher);

class UITitleWidget_PC : public UITitleWidget {
    COMPONENT(UITitleWidget_PC, UITitleWidget)

public:
    void ShowBorder(bool show);
    /// Shows these counters and no others.
    void SetTitleCurrencies(std::span<const TitleCurrencyType> types);
    void EnableCurrency(TitleCurrencyType type, bool enable);

    void UpdateLayout() override;

private:
    void OnStart() override;
    /// The counters read afresh each time their screen opens: the pets may have changed with no statistics sent.
    void OnEnable() override;
    void FrameScreen(const UIBase& screen);
    void RefreshSkillPoints();
    /// "held / most", as the pet list and the statistics say.
    void UpdatePetCount();

    Link<UIWidget> _borderWidget;
    /// By type.
    std::array<Link<UIWidget>, 3> _currencies;
    Link<UILabel> _skillPointLabel;
    Link<UILabel> _petCountLabel;
};

} // namespace Tarvish
