// A character of the player's account as a card of the coin transfer: portrait, level, name and tribe.
#pragma once

#include "engine/base/Callback.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <string>

namespace Tarvish {

class PlayerInfo;
class SelectableWidget;
class UILabel;
class UITexture;

class TransferCoinNode : public UIWidget {
    COMPONENT(TransferCoinNode, UIWidget)

public:
    using Info = PlayerInfo;
    using Clicked = Callback<void(const Info&)>;

    void Set(const std::string& entityId, Clicked clicked);
    void SetContent(const Info& info, Clicked clicked);
    void SetText(int level, const std::string& name, const std::string& clanName);
    const std::string& TargetPlayerId() const { return _targetPlayerId; }

private:
    Link<Node> _contentArea;
    Link<Node> _loadingRingArea;
    Ref<SelectableWidget> _button;
    Link<UILabel> _levelLabel;
    Link<UILabel> _nameLabel;
    Link<UILabel> _clanLabel;
    Link<UITexture> _portraitTexture;
    std::string _targetPlayerId;
    Clicked _clicked;
    bool _isInit = false;
};

} // namespace Tarvish
