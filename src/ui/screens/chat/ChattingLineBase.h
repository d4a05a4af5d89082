// One line of a chat list: a speaker and what they said, each record with how long ago it was said, followed by the
// records from the same speaker that came after it; and a button that acts on a shared position or link.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "logic/social/ChatStruct.h"

#include <memory>
#include <vector>

namespace Tarvish {

class Node;
class PlayerInfo;
class SelectableWidget;
class UILabel;
class UISprite;
class UIWidget;

class ChattingLineBase : public Component {
    COMPONENT(ChattingLineBase, Component)

public:
    using Chat = std::shared_ptr<Logic::Social::ChatStruct>;

    /// The speaker's entity id.
    Event<const std::string&> NameLabelClicked;
    /// The line's first record.
    Event<const Chat&> LinkClicked;
    Event<> HeightChanged;

    /// With the channel's tag, as in the PC window's all-channel view; only the PC's line has one.
    virtual void SetChat(const Chat& chat, bool showChannelTag);
    /// One more record of the same speaker, on a row of its own.
    void AppendChat(const Chat& chat);
    void SetBgColor(Color color);
    /// The label's own colour, which the markup of names and kinds of lines colours over.
    void SetTextColor(Color color);
    /// The line's buttons and links; the PC's line lets the pointer through all of it.
    virtual void EnableColliders(bool enabled);

    const Chat& First() const { return _chats.front(); }
    /// The line's first chat, or null before it has one.
    const Logic::Social::ChatStruct* ChatData() const { return _chats.empty() ? nullptr : _chats.front().get(); }
    const Chat& Last() const { return _chats.back(); }
    int Height() const;
    const std::vector<Chat>& Chats() const { return _chats; }
    UILabel& GetTextLabel() const { return *_text; }
    UILabel& GetNameLabel() const { return *_name; }
    /// Shows every record translated, or, when all are, every one as it was said.
    void ToggleTranslation();
    /// Writes the line again, its ages counted to now.
    void Refresh();

    /// Above and below the text.
    int VerticalPadding = 8;

protected:
    void OnStart() override;
    /// The buttons have changed: the text ends before them, `rightMargin` wide.
    virtual void OnUpdateButtons(int rightMargin);
    /// The speaker's name, already marked up; empty for none.
    virtual void SetName(const std::string& name);
    /// The rows of the records, each with its age.
    virtual void SetText(const std::string& rows);

    Link<UILabel> _text;
    Link<UILabel> _name;

private:
    void RefreshButtons();
    void RequestEventNames();
    void ShowEventText(const std::vector<std::shared_ptr<const PlayerInfo>>& infos);
    std::string Row(Logic::Social::ChatStruct& chat) const;
    std::string NameText() const;
    void UpdateHeight();

    Ref<UISprite> _background;
    Ref<SelectableWidget> _actionButton;
    Ref<UISprite> _actionButtonIcon;
    Ref<SelectableWidget> _translationButton;
    Ref<UILabel> _srcLang;
    Ref<Node> _canTranslateIcon;
    Ref<Node> _sttIcon;
    int _appendTextSize = 14;
    Color _appendTextColor = Color::FromRgb(0x8a8a8a);
    /// The list's colour for lines whose kind has none of its own.
    Color _defaultTextColor = Colors::White;
    int _rightPadding = 4;

    std::vector<Chat> _chats;
    std::string _eventText;
    int _height = 0;
    int _requests = 0;
};

/// The phone's line: the text stands in a column right of the name, and long lines wrap inside it.
class ChattingLine : public ChattingLineBase {
    COMPONENT(ChattingLine, ChattingLineBase)

protected:
    void SetName(const std::string& name) override;
    void OnUpdateButtons(int rightMargin) override;

private:
    void FitTextWidth(int rightMargin);

    int _textLeftMargin = 8;
    int _textRightMargin = 8;
    int _rightMargin = 0;
};

/// The PC's line: the channel's tag and "name : " lead the first row, and long lines wrap under them to the left
/// edge. Nothing of it takes the pointer while the window is shrunk, so that clicks reach the world.
class ChattingLine_PC : public ChattingLineBase {
    COMPONENT(ChattingLine_PC, ChattingLineBase)

public:
    void SetChat(const Chat& chat, bool showChannelTag) override;
    void EnableColliders(bool enabled) override;

protected:
    void SetName(const std::string& name) override;
    void SetText(const std::string& rows) override;
    void OnUpdateButtons(int rightMargin) override;

private:
    float SpaceWidth();

    Link<UILabel> _tagLabel;
    int _paddingBetweenTagName = 4;
    int _chatRightPadding = 4;
    float _spaceWidth = 0;
};

} // namespace Tarvish
