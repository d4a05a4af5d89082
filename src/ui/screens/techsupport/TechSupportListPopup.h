// Which reform recipes can change each tag: one row per tag, with links to the recipes.
#pragma once

#include "ui/framework/popups/TooltipBase.h"

#include <string>
#include <utility>
#include <vector>

namespace Tarvish {
class QScrollView;
}

namespace Tarvish::UI::Popup {

class TechSupportListPopup : public TooltipBase {
    COMPONENT(TechSupportListPopup, TooltipBase)

public:
    static constexpr int Width = 700;
    static constexpr int MaxHeight = 740;
    static constexpr int ScreenMargin = 120;

    /// Every tag that a tech support can change, in the order first met, with the recipes that change it.
    static std::vector<std::pair<std::string, std::vector<std::string>>> CollectTagRecipes();
    int RowCount() const;

private:
    void OnEnable() override;
    void FillData() override;
    void UpdateLayout() override;

    Link<QScrollView> _listView;
    bool _isFillData = false;
};

} // namespace Tarvish::UI::Popup
