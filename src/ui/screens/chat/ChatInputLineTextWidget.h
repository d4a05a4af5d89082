// One line of the preview above the one-line chat input: the speaker, what they said and how long ago.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

namespace Logic::Social {
class ChatStruct;
}

class UILabel;

class ChatInputLineTextWidget : public Component {
    COMPONENT(ChatInputLineTextWidget, Component)

public:
    void Set(Logic::Social::ChatStruct& chat);
    UILabel& Label() const { return *_textLabel; }

private:
    Link<UILabel> _textLabel;
};

} // namespace Tarvish
