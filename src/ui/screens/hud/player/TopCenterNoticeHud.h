// The countdown banner at the top centre of the player HUD: how long until the PvP island's brawl begins. It has one
// background for portrait and one for landscape, and tells the HUD when turning the screen moved it.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/framework/screens/IUIInitializable.h"

#include <string>

namespace Tarvish {

class UILabel;
class UIWidget;

class TopCenterNoticeHud : public Component, public IUIInitializable {
    COMPONENT(TopCenterNoticeHud, Component)

public:
    Event<> PositionChanged;

    void Init() override;
    /// The countdown to that server time; a time already past hides the banner.
    void Show(double at);
    /// The countdown to the PvP island's start.
    void Show();
    void Hide();
    bool IsShown() const;
    /// A developer's aid: a countdown of 321 seconds.
    void ShowTest();

    static std::string GetCountdownText(double seconds);

private:
    void UpdateLayout();
    void OnScreenResized();
    UIWidget& Background() const;

    Link<UILabel> _label;
    Link<UIWidget> _landscapeWidget;
    Link<UIWidget> _portraitWidget;
};

} // namespace Tarvish
