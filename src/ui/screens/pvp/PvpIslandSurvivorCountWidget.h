// The HUD's count of the survivors left on the PvP island, which turns red and pulses when fewer than four remain.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class TweenerPlayer;
class UILabel;
class UISprite;

class PvpIslandSurvivorCountWidget : public Component {
    COMPONENT(PvpIslandSurvivorCountWidget, Component)

public:
    static constexpr int AlertBelow = 4;
    static constexpr Color AlertBar = Color{242 / 255.f, 53 / 255.f, 4 / 255.f, 1};
    static constexpr Color AlertBarBackground = Color{108 / 255.f, 22 / 255.f, 3 / 255.f, 1};
    static constexpr Color NormalBarBackground = Color{111 / 255.f, 71 / 255.f, 5 / 255.f, 1};

    /// -1 before any count.
    void FillSurvivorCount(int survivors);
    /// For the developer console: shows the counter and has the server seem to count 7 survivors, then 2.
    void TestAlertCounter();
    /// The same with 16 survivors, then 5.
    void TestNormalCounter();

private:
    void OnAwake() override;
    void ShowTooltip();
    void TestCounter(int first, int then);

    Link<UILabel> _descriptionLabel;
    Link<UISprite> _progressSprite;
    Link<UISprite> _progressSpriteBg;
    Link<TweenerPlayer> _tweener;
};

} // namespace Tarvish
