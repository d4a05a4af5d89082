// One tribe research as a small icon: running, cooling down or ready, with a ring that empties as its time passes,
// and on a tap its name, effect and the time left.
#pragma once

#include "engine/reflect/Enum.h"
#include "net/messages/progression/Research.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {
class UISprite;
namespace Yaml {
struct ClanResearch;
}
} // namespace Tarvish

namespace Tarvish::UI {

class ClanResearchIconWidget : public UIWidget {
    COMPONENT(ClanResearchIconWidget, UIWidget)

public:
    NESTED_ENUM(State, None = 0, Ready = 1, Active = 2, Cooltime = 3);

    static constexpr float CooltimeAlpha = 0.5f;
    static constexpr int TooltipWidth = 500;

    void Set(const Messages::ClanResearch& research);
    void ShowTooltip();
    State CurrentState() const { return _state; }

    static State StateAt(const Messages::ClanResearch& research, double now);
    /// How full the ring is at that time: 1 at the start of the interval, 0 at its end.
    static float FillAt(const Messages::ClanResearch& research, State state, double duration, double now);

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    void Refresh();

    Link<UISprite> _iconSprite;
    Link<UISprite> _borderSprite;
    Link<UISprite> _fillRatioSprite;
    const Yaml::ClanResearch* _researchYaml = nullptr;
    Messages::ClanResearch _research;
    int _fillPercent = -1;
    State _state = State::None;
};

} // namespace Tarvish::UI
