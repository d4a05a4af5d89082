// The PC ring's one large entry for an enemy that can be fought: its icon flies out, and the begin-fight key chooses
// it.
#pragma once

#include "logic/interaction/InteractionMenuData.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <vector>

namespace Tarvish {

class ItemIconTex;
class TweenPosition;
class TweenerPlayer;
class UILabel;
struct InputCommandMessage;

class InteractionBattleMenuWidget : public SelectableWidget {
    COMPONENT(InteractionBattleMenuWidget, SelectableWidget)

public:
    InteractionMenuData Data;

    void Set(const InteractionMenuData& data);
    /// Where the entry flies out to, right of the ring's centre.
    void SetRadius(float radius);

protected:
    void OnInit() override;
    void OnRefresh(State state) override;

private:
    void OnBeginFight(const InputCommandMessage& message);

    Link<ItemIconTex> _iconTexture;
    Link<UILabel> _shortcut;
    Ref<TweenerPlayer> _tweenerPlayer;
    Ref<TweenPosition> _tweenPositon;
    /// One a state: normal, selected, pressed, disabled, hovered.
    std::vector<Color> _iconColors;
};

} // namespace Tarvish
