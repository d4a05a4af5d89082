// A key hint on a floating name: the key's cap and, beside it, what it does.
#pragma once

#include "engine/scene/Component.h"
#include "logic/input/InputCommand.h"

#include <optional>
#include <string>

namespace Tarvish {

class UILabel;
class UISprite;
class UIWidget;

class InteractionHelperLabelKey : public Component {
    COMPONENT(InteractionHelperLabelKey, Component)

public:
    void SetShortcut(InputCommand command, std::optional<std::string> description);
    // The description flag reaches the plate even when the hint is disabled, but the layout is
    // recomputed only when it is enabled.
    void Activate(bool enable, bool enableDescription);
    void SetLayout(bool enableDescription);
    void UpdatePosX();

    // Looked up on each call; null when the node has none, which the layout counts as zero size.
    UIWidget* Widget() const;
    float PosY() const { return GetNode()->LocalPosition().y; }
    void SetPosY(float y);
    float DefaultPosY() const { return _defaultPosY; }
    float SecondaryPosY() const;
    int DescBgWidth() const;
    void SetDescBgWidth(int width);

private:
    Link<UILabel> _keyLabel;
    Link<UILabel> _descLabel;
    Link<UISprite> _descBg;
    float _paddingHeight = 4;
    float _defaultPosY = 0;
    // Added once to the printed width, covering both sides together.
    int _descBgWidthPadding = 16;
};

} // namespace Tarvish
