// The other tribe in an alliance prompt: its level, name and members, the time that the prompt is about, and a note.
#pragma once

#include "ui/toolkit/widgets/UIWidget.h"

#include <optional>
#include <string>

namespace Tarvish {
class UILabel;
class UISprite;
} // namespace Tarvish

namespace Tarvish::UI {

class ClanAllyInfoWidget : public UIWidget {
    COMPONENT(ClanAllyInfoWidget, UIWidget)

public:
    static constexpr int MaxWidth = 800;
    static constexpr int ScreenMargin = 40;

    /// A time that `isDelta` makes a duration, otherwise a server time counted down to; none hides the timer.
    void Set(const std::string& clanId, std::optional<double> time, bool isDelta, const std::string& comment);

private:
    void Arrange();

    Link<UISprite> _levelPrefix;
    Link<UILabel> _levelLabel;
    Link<UILabel> _nameLabel;
    Link<UISprite> _memberIcon;
    Link<UILabel> _memberLabel;
    Link<UISprite> _timerIcon;
    Link<UILabel> _timerLabel;
    Link<UISprite> _separator;
    Link<UIWidget> _commentWidget;
    Link<UILabel> _commentLabel;
    std::string _clanId;
    bool _hasTimer = false;
};

} // namespace Tarvish::UI
