// The HUD's one-line chat ticker: the latest line with its channel's tag, or the speaker's portrait for a room's.
// In landscape it fades in and out again after a while; in portrait it stays, and a tap opens the chat window.
#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Tarvish {

namespace Logic::Social {
class ChatStruct;
class Conversation;
} // namespace Logic::Social

class AnimationWidget;
class PlayerInfo;
class UILabel;
class UITexture;
class UIWidget;

class LineChatWidget : public Component {
    COMPONENT(LineChatWidget, Component)

public:
    using Chat = std::shared_ptr<Logic::Social::ChatStruct>;
    using Room = std::shared_ptr<Logic::Social::Conversation>;

    /// The "show_line_chat" setting.
    static inline bool On = true;

    void Add(const Chat& chat, const Room& room);
    /// Draws the shown line again once the player's own has turned out unsent.
    void RefreshDelivery();
    const Chat& Shown() const { return _chatData; }
    bool IsShowing() const;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Draw(const Chat& chat, const PlayerInfo* info);
    void Show(float duration, bool instant);
    void FadeOut(bool instant);
    void OnScreenResized();
    void RefreshRightOffset();

    Ref<Node> _portraitBg;
    Link<UIWidget> _typeWidget;
    Link<UILabel> _typeLabel;
    Link<UITexture> _portraitTexture;
    Link<UIWidget> _textWidget;
    Link<UILabel> _chattingLine;
    float _visibleDuration = 6;
    Ref<Node> _chatBg;

    int _channelPadding = 0;
    int _channelMinWidth = 0;
    int _textMargin = 0;
    int _textRightMargin = 0;
    Chat _chatData;
    /// The shown line was drawn as the player's own that was not sent.
    bool _drawnUnsent = false;
    Room _conversation;
    double _hideAt = 0;
    Ref<AnimationWidget> _animWidget;
    bool _isShowContextAction = false;
    /// The to-do column stands in place at the right edge, or on its way there.
    bool _isShowToDo = false;
    bool _isPortrait = false;
};

} // namespace Tarvish
