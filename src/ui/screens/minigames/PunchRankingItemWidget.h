// One punch on a punching machine's board: the place and its crown, the portrait, name and level, when, and the damage.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "net/messages/progression/MiniGames.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class PlayerInfo;
class Texture;
class UILabel;
class UISprite;
class UITexture;
class UIWidget;

class PunchRankingItemWidget : public Component {
    COMPONENT(PunchRankingItemWidget, Component)

public:
    /// `rank` is none on a board that is not ranked.
    void Refresh(const Messages::LeaderboardContent& entry, const PlayerInfo& info, std::optional<int> rank);

    std::string UserId;
    int Score = 0;
    /// 0 for none.
    int RankingIndex = 0;

private:
    void OnAwake() override;
    void RefreshPanes(bool showRank);
    void SetRankingInfo();

    Link<UIWidget> _rankingTextPane;
    Link<UILabel> _textRanking;
    Link<UIWidget> _rightPane;
    Link<UISprite> _iconCrown;
    Link<UITexture> _texturePortrait;
    /// The shape that the players' portraits are cut to on the board.
    std::shared_ptr<Texture> _textureMask;
    Link<UILabel> _textName;
    Link<UILabel> _textLevel;
    Link<UILabel> _textTime;
    Link<UILabel> _textScore;
    /// Of the places 1, 2, 3 and so on.
    std::vector<Color> _colorMedals;
    Color _colorNoMedal;
};

} // namespace Tarvish
