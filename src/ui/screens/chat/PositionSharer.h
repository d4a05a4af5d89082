// The PC chat window's share-position button: it unfolds into sharing where the player stands, or picking a place on
// the world map to share. The chat window tells it which channel is chosen on its all-channels tab.
#pragma once

#include "core/shared/Chat.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class TweenerPlayer;

class PositionSharer : public SelectableWidget {
    COMPONENT(PositionSharer, SelectableWidget)

public:
    enum class ButtonType { ShareCurrentPos, SelectSharePos };

    /// On the all-channels tab the target is picked there; on a channel's own tab it is that channel.
    bool IsAllChatChannel = false;
    std::optional<Shared::Chat::ChannelType> SpecifiedChannelType;
    std::string SpecifiedConversationId;

    void SetEnabled(bool enabled);
    bool IsOpened() const { return IsSelected(); }
    void Open(bool open);

protected:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Share(ButtonType button);
    void OnAnyPress(Node* pressed, bool down);
    void OnBack();

    std::vector<Ref<Selectable>> _buttons;
    Link<TweenerPlayer> _buttonsTweener;
    bool _enabled = true;
};

} // namespace Tarvish
