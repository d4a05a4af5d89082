/*
 * Shows one leaderboard entry: portrait, name, level, time, score and, where there is one, the
 * rank. Refresh stores the user id, score and rank before it draws, as the drawing reads them and
 * the list later searches its rows by them. An entry without a rank gives up the rank's space to
 * the rest of the row.
 */
#include "ui/screens/minigames/PunchRankingItemWidget.h"

#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(PunchRankingItemWidget, _rankingTextPane, _textRanking, _rightPane, _iconCrown, _texturePortrait,
                 _textureMask, _textName, _textLevel, _textTime, _textScore, _colorMedals);

void PunchRankingItemWidget::OnAwake() {
    // Taken before a medal color is first painted over it, so that a reused row can return to it.
    _colorNoMedal = _textRanking->GetColor();
}

void PunchRankingItemWidget::Refresh(const Messages::LeaderboardContent& entry, const PlayerInfo& info,
                                     std::optional<int> rank) {
    UserId = entry.UserId;
    Score = entry.Damage.value_or(0);
    RankingIndex = rank.value_or(0);
    RefreshPanes(rank.has_value());
    PortraitArgument portrait = info.GetPortraitArgument();
    portrait.Mask = _textureMask;
    PortraitBuilder::Set(portrait, *_texturePortrait);
    // Escaped so that markup typed into a name shows as plain text.
    _textName->SetText(EscapeMarkup(info.Name));
    _textLevel->SetText(L10N::T::_("{0:lv:}", info.Level));
    SetRankingInfo();
    _textTime->SetText(Times::Timeago(entry.At));
    _textScore->SetText(Score < 0 ? std::string() : std::to_string(Score));
}

void PunchRankingItemWidget::RefreshPanes(bool showRank) {
    _rightPane->LeftAnchor.Absolute = showRank ? _rankingTextPane->Width() : 0;
    _rightPane->ResetAnchors();
    _rankingTextPane->GetNode()->SetActive(showRank);
}

void PunchRankingItemWidget::SetRankingInfo() {
    // Ranks count from 1 and the medal colors from 0: with three colors, rank 3 takes the color at
    // index 2, while rank 4 gets no crown and the plain color.
    const bool medal = RankingIndex >= 1 && RankingIndex <= static_cast<int>(_colorMedals.size());
    const Color color = medal ? _colorMedals[RankingIndex - 1] : _colorNoMedal;
    _iconCrown->GetNode()->SetActive(medal);
    if (medal) _iconCrown->SetColor(color);
    _textRanking->SetText(RankingIndex < 1 ? std::string("-") : std::to_string(RankingIndex));
    _textRanking->SetColor(color);
}

} // namespace Tarvish
