// What the PvP island is: the island, its weather's phases, the storm shelter and hypothermia.
#pragma once

#include "ui/framework/popups/TooltipBase.h"

#include <string>

namespace Tarvish {

class QWidgetScrollView;
class UILabel;
class UIWidget;

class PvpIslandGuideItem : public Component {
    COMPONENT(PvpIslandGuideItem, Component)

public:
    static constexpr int Padding = 24;

    void Set(const std::string& title, const std::string& description);

private:
    Link<UILabel> Title;
    Link<UILabel> Description;
    Link<UIWidget> DescriptionWidget;
};

class PvpIslandGuidePopup : public TooltipBase {
    COMPONENT(PvpIslandGuidePopup, TooltipBase)

private:
    void FillData() override;
    void UpdateLayout() override;

    Link<QWidgetScrollView> _itemPool;
};

} // namespace Tarvish
