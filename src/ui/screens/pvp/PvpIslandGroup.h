// The PvP island's lobby: the player's record in the brawl with its ranks, the entry queue's button and count.
#pragma once

#include "ui/framework/screens/UIBase.h"

#include <optional>
#include <string>
#include <utility>

namespace Tarvish {

class RectLayoutComponent;
class Selectable;
class SelectableButton;
class UILabel;
class UISpriteLabel;

namespace Messages {
struct S02EntreeInfo;
struct S02LobbyInfo;
} // namespace Messages

class PvpIslandGroup : public UIBase {
    COMPONENT(PvpIslandGroup, UIBase)

public:
    // The places are filled by ScoreText in this order: title, score, rank. A change of order here
    // needs the same change there.
    static constexpr const char* ScoreFormat =
        "[FFFFFFB4]{0}<br>18</br>[-][size=32][b]{1}[/b][/size]<br>18</br>[size=18][preset=round_box? {2} ][/size]";

    std::string_view UriKey() const override { return "PvpIsland"; }
    // The pair is rank, then score; an empty one shows dashes for both. Emphasis wraps score and
    // rank alike, but not the title.
    static std::string ScoreText(const std::string& title, const std::optional<std::pair<int, float>>& score,
                                 bool isInteger, bool isEmphasis);

protected:
    void OnStart() override;

private:
    void EnterButton_Clicked();
    void WarpRushSystem_IsInEntreeQueueChanged();
    void WarpRushSystem_EntreeInfoUpdated(const Messages::S02EntreeInfo& info);
    void WarpRushSystem_LobbyInfoUpdated(const Messages::S02LobbyInfo& info);

    Link<SelectableButton> _enterButton;
    Link<Selectable> _guideButton;
    // Active only while the player is queued.
    Link<UILabel> _waitingCount;
    Link<UISpriteLabel> _winCount;
    Link<UISpriteLabel> _playCount;
    Link<UISpriteLabel> _totalKill;
    Link<UISpriteLabel> _averageKill;
    // Lit when the win record holds one win or more, together with the emphasis on the win label.
    Link<Node> _winCountHighlight;
    Link<RectLayoutComponent> _layout;
};

} // namespace Tarvish
