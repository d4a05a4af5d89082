// The box of one system message, sized to its text.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class UISpriteLabel;
class UIWidget;

class AlarmMessageWidget : public Component {
    COMPONENT(AlarmMessageWidget, Component)

public:
    static constexpr int Unplaced = -1;

    std::string Key;
    std::string Text;
    /// Its place in the column at the last layout.
    int Index = Unplaced;
    Vector3 TargetPosition;

    /// A box that is showing already does not fade in again, and the duration counts from its first appearance.
    void Set(std::string key, std::string text, float duration);
    /// Wraps the text so that the box is at most that wide; whether its size changed.
    bool Fit(int width);
    int FittedTo() const { return _fittedTo; }
    int Height() const;
    int Width() const;
    bool IsExpired() const;
    void UpdateAlpha();
    /// Moves that far towards the target.
    void UpdatePosition(float step);

private:
    void OnDisable() override { _init = false; }

    Link<UIWidget> _widget;
    Link<UISpriteLabel> _textLabel;
    double _since = 0;
    double _until = 0;
    bool _init = false;
    int _fittedTo = 0;
};

} // namespace Tarvish
