// One line of a chat list: a speaker and what they said, with the records from the same speaker that followed it.
#pragma once

#include "engine/scene/Component.h"
#include "logic/social/ChatStruct.h"

#include <memory>
#include <vector>

namespace Tarvish {

class UILabel;
class UISprite;

class ChattingLineBase : public Component {
    COMPONENT(ChattingLineBase, Component)

public:
    using Chat = std::shared_ptr<Logic::Social::ChatStruct>;

    /// With the channel's tag, as in the window's all-channel view.
    void SetChat(const Chat& chat, bool showChannelTag);
    /// One more record of the same speaker, on a row of its own.
    void AppendChat(const Chat& chat);
    void SetColors(Color background, Color text);

    const Chat& First() const { return _chats.front(); }
    const Chat& Last() const { return _chats.back(); }
    int Height() const;

    /// Above and below the text.
    int VerticalPadding = 8;

private:
    void Refresh();

    Link<UILabel> _text;
    Ref<UISprite> _background;

    std::vector<Chat> _chats;
    bool _showChannelTag = false;
};

} // namespace Tarvish
