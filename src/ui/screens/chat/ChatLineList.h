// The lines of a chat window, newest at the bottom. Records that follow one another from the same speaker, on the same
// channel and of the same kind share a line; at most MaxChatLineCount lines are kept, and their widgets are reused.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "logic/social/ChatFilterType.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish {

namespace Logic::Social {
class ChatStruct;
}

class ChattingLineBase;
class UILabel;
class UIScrollView;
class UIWidget;

class ChatLineList : public Component {
    COMPONENT(ChatLineList, Component)

public:
    using Chat = std::shared_ptr<Logic::Social::ChatStruct>;

    /// The lines have been placed again.
    Event<> PositionUpdated;
    /// A line's button for its shared position or link.
    Event<const Chat&> ChatLinkClicked;

    /// Replaces every line with those records that the filter lets through.
    void Set(const std::vector<Chat>& chats, Logic::Social::ChatFilterType filterType, const std::string& filterId);
    /// Not filtered: the window decides. A list that follows the newest line shows this one.
    void Append(const Chat& chat);
    void SetTitle(const std::string& title);

    const std::vector<ChattingLineBase*>& ChattingLines() const { return _lines; }
    bool IsEmpty() const { return _lines.empty(); }
    /// Of every line.
    int GetHeight() const;
    /// Of the newest lines, at most that many.
    int GetHeightOnShrink(int maxLineCount) const;
    void EnableChatlineColliders(bool enabled);
    /// Writes every line again, so that the age beside each record reads from now.
    void RefreshLines();
    /// Follows the newest line again, from the bottom of the list.
    virtual void ChatScrollViewReset();
    /// Stops whatever motion the list has, lets go of it, and follows the newest line.
    void ResetScroll();

    /// While set, the list follows the newest line; dragging it clears this, so that the player can read back.
    bool ChattingScrollLock = true;
    /// Whether the lines can be read now. While they can, the age beside each record is written anew once a minute,
    /// the least that any of them changes by; the PC's window keeps its list out of sight, and writes it as it shows.
    bool InSight = true;
    int MaxChatLineCount = 50;
    /// The records of one speaker that share a line at most.
    static constexpr std::size_t MaxMergedRecords = 8;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    /// The mobile list keeps a player entering or leaving a room, and never merges system lines.
    virtual bool IsMobile() const { return true; }
    virtual bool ShowsChannelTag() const { return false; }
    void AppendLine(const Chat& chat);

private:
    void Init();
    /// A line widget from the pool, or a new one; the phone's lines take the width of the list.
    ChattingLineBase* ChattingLine_Pop(bool setWidth);
    void ChattingLine_Push(std::size_t index);
    void FitWidth(ChattingLineBase& line) const;
    bool MergesInto(const ChattingLineBase& line, const Logic::Social::ChatStruct& chat) const;
    void Place();
    /// The phone's keyboard covers the bottom of the screen: the list ends above it.
    void FitAboveKeyboard();
    void OnKeyboardHeight(int) { _keyboardHeightUpdated = true; }

    Ref<UILabel> _titleLabel;
    Link<UIWidget> _scrollViewContainer;
    Link<UIScrollView> _scrollView;
    Link<ChattingLineBase> _chatLineBase;
    std::vector<Color> _chatLineColors;
    std::vector<Color> _chatTextColors;

    std::size_t _chatLineColorIndex = 0;
    std::size_t _chatTextColorIndex = 0;
    std::vector<ChattingLineBase*> _lines;
    std::vector<ChattingLineBase*> _pool;
    bool _positionUpdated = false;
    bool _keyboardHeightUpdated = false;
    /// On the real clock, which the ages follow however the game's time is scaled.
    double _agesWrittenAt = 0;
    // An empty box as large as the view, so that a few lines stand at its foot rather than in its middle; it takes
    // the view's size again whenever the window is laid out anew, as when the phone is held upright.
    UIWidget* _viewBox = nullptr;
    Vector2 _viewBoxSize{};
    bool _isInit = false;
};

/// On the PC the list may show every channel at once, each line tagged with its own.
class ChatLineList_PC : public ChatLineList {
    COMPONENT(ChatLineList_PC, ChatLineList)

public:
    void Set(const std::vector<Chat>& chats, Logic::Social::ChatFilterType filterType, const std::string& filterId,
             bool isAllChat);

protected:
    void OnEnable() override;
    bool IsMobile() const override { return false; }
    bool ShowsChannelTag() const override { return _isAllChat; }

private:
    bool _isAllChat = false;
};

} // namespace Tarvish
