// The end of a warp rush: the place the player reached, the survivors, the stones gathered, and the way out. It is made
// when a rush ends, by a hook beside it.
#pragma once

#include "logic/warprush/RankingInfo.h"
#include "ui/framework/screens/UIBase.h"

#include <optional>
#include <vector>

namespace Tarvish {

class SelectableButton;
class UILabel;
class UISpriteLabel;
class WarpRushResourceWidget;

class WarpRushResultGroup : public UIBase {
    COMPONENT(WarpRushResultGroup, UIBase)

public:
    static constexpr const char* HideKey = "WarpResult";
    static constexpr const char* ContentsFormat = "[FFFFFFA0][size=24]{0}[/size][-][c]{1}[/c]{2}";

    /// Shows the game's end with the player's record in it, when the server has one.
    void ShowResult(std::optional<Logic::WarpRush::MyRecord> record);

protected:
    void OnStart() override;

private:
    void ExitButtonClicked();

    Link<UILabel> _titleLabel;
    Link<UILabel> _subtitleLabel;
    Link<UISpriteLabel> _overallRankingLabel;
    Link<UISpriteLabel> _suvivorCountLabel;
    Link<UISpriteLabel> _acquiredResourcesLabel;
    /// The Alpha and the Bravo stones gathered.
    std::vector<Link<WarpRushResourceWidget>> _resourceWidgets;
    Link<SelectableButton> _exitButton;
    std::optional<Logic::WarpRush::MyRecord> _myRecord;
};

} // namespace Tarvish
