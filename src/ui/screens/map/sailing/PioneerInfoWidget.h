// The personal island's pioneer grade: its number, the points towards the next one on a bar with the mark where the
// day's current rate runs out, and the rate; it previews what the chosen items would add and glides towards it.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/screens/map/sailing/PioneerPointCalculator.h"

namespace Tarvish::Messages {
struct PioneerGradeInfo;
}

namespace Tarvish {

class UILabel;
class UISprite;
class UISpriteLabel;

class PioneerInfoWidget : public Component {
    COMPONENT(PioneerInfoWidget, Component)

public:
    Event<> Clicked;
    Event<> RateChanged;
    /// The rate of the tier that the preview stands in.
    float LastRate = 0;

    void Refresh();
    void Refresh(const Messages::PioneerGradeInfo& info);
    void Set(int grade, float points, const PioneerPointCalculator::ExchangedPoints& exchanged, bool paid);
    void SetNextItemPoints(float points, bool immediately);
    float PreviewedPoints() const { return _curItemPoint; }

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Link<UILabel> _grade;
    Link<UISpriteLabel> _point;
    Link<UISprite> _pointBar;
    Link<Node> _anchor;
    Link<UILabel> _mutiplier;
    PioneerPointCalculator::ExchangedPoints _exchangedPoints;
    float _curItemPoint = 0;
    float _nextItemPoint = 0;
    float _minSpeed = 200;
};

} // namespace Tarvish
