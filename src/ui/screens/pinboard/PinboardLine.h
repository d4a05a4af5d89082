// One writer's run of messages on the island's pin-board: the name, then each message with how long ago it was
// written.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class UILabel;
class UISprite;
class UIWidget;

class PinboardLine : public Component {
    COMPONENT(PinboardLine, Component)

public:
    struct Content;

    Event<const std::string&> NameLabelClicked;
    Event<> HeightChanged;

    std::string EntityId;

    void Init();
    void Clear(int width, Color background);
    void AddContent(const std::string& text, const std::string& writerId, const std::string& writerName, double at);
    int Height() const;
    void SetHeight(int height);
    UIWidget& Widget() const { return *_widget; }
    const std::string& Text() const { return _text; }

private:
    void PlaceText();

    Link<UIWidget> _widget;
    Link<UILabel> _nameLabel;
    Link<UILabel> _textLabel;
    Link<UISprite> _background;
    int _verticalPadding = 10;
    int _textLeftMargin = 12;
    int _textRightMargin = 16;
    std::string _text;
    int _width = 0;
    bool _initialized = false;
};

} // namespace Tarvish
