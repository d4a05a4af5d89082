// Types one of several texts at random, and another after a while or on a click.
#pragma once

#include "ui/toolkit/events/PointerHandler.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <string>
#include <vector>

namespace Tarvish {

class UILabel;

class FlavorTextWidget : public UIWidget, public virtual PointerHandler {
    COMPONENT(FlavorTextWidget, UIWidget)

public:
    void OnClick() override;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void ShowNext();

    Link<UILabel> _flavorTextLabel;
    /// Seconds until the next text, if not 0; seconds a glyph.
    float _flavorTextPeriod = 0;
    float _flavorTextSpeed = 0.03f;
    /// Source texts.
    std::vector<std::string> _flavorTexts;

    bool _isFlavorTextTyping = false;
    double _nextTimeToFlavorTextChange = 0;
    int _flavorTextIndex = -1;
};

} // namespace Tarvish
