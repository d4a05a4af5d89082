/*
 * Fills a reusable list row for another player or for the local one, and spreads the drawing of
 * portraits over several frames. Set and SetMyRecord both hand the portrait to SetPortrait, which
 * keeps it until DrawPendingPortrait finds room, at once or from a later OnUpdate. The frame
 * counters are static, so all rows share one allowance. EntityId says whom the row shows now; late
 * replies and clicks are judged by it.
 */
#include "ui/screens/warprush/WarpRushRankingItem.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "logic/social/PlayerInfoManager.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/screens/social/PlayerInfoPopup.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(WarpRushRankingItem, _portraitTexture, _rankingLabel, _nameLabel, _resourceLabel, _portraitBorder,
                 _selector, _separator);

using L10N::T::Format;

void WarpRushRankingItem::OnAwake() {
    SelectableWidget::OnAwake();
    Clicked.Add(this, &WarpRushRankingItem::OnRowClicked);
}

// The first three places get a larger, coloured number, the first also a laurel on either side;
// other places, 4 for instance, are plain italics.
std::string WarpRushRankingItem::GetRankText(int rank) {
    switch (rank) {
    case 1:
        return Format("[size=40][ffd85b][icon=icon_laurel] [i]{0}[/i] [icon=icon_laurel?flip=Horizontally][-][/size]",
                      rank);
    case 2: return Format("[i][size=40][cbcbcb]{0}[-][/size][/i]", rank);
    case 3: return Format("[i][size=40][986a4e]{0}[-][/size][/i]", rank);
    default: return Format("[i]{0}[/i]", rank);
    }
}

void WarpRushRankingItem::Set(int rank, const Logic::WarpRush::Record& record) {
    // Stored before the request, because the reply compares its captured id with this one.
    EntityId = record.EntityId;
    PlayerInfoManager::Instance()->RequestPlayerInfo(
        record.EntityId, {this, [this, id = record.EntityId](const PlayerInfoManager::Info& info) {
                              // The row may show someone else by now.
                              if (EntityId != id || !info->Valid) return;
                              SetPortrait(info->GetPortraitArgument());
                          }});
    _rankingLabel->SetText(GetRankText(rank));
    // Names are other players' words: they carry no markup.
    _nameLabel->SetText(EscapeMarkup(record.Name));
    _resourceLabel->SetText(record.GetScoreText(false));
    _portraitBorder->SetActive(false);
    _selector->SetActive(false);
    // A row that showed the player before it was scrolled or its league changed would keep the player's line.
    _separator->SetActive(false);
}

void WarpRushRankingItem::SetMyRecord(int rank, const std::string& scoreText, bool visibleSeparator) {
    // Taking over the id also makes a late reply for the row's former player fail its check in
    // Set.
    EntityId = GameManager::PlayerId;
    _rankingLabel->SetText(Format("<em>{0}</em>", GetRankText(rank)));
    const auto* me = PlayerBehavior::LocalPlayer();
    _nameLabel->SetText(Format("<em>{0}</em>", EscapeMarkup(me ? me->PlayerName : std::string())));
    _resourceLabel->SetText(scoreText);
    _portraitBorder->SetActive(true);
    _selector->SetActive(true);
    _separator->SetActive(visibleSeparator);
    if (me) SetPortrait(me->GetPortraitArgument());
}

void WarpRushRankingItem::SetPortrait(const PortraitArgument& argument) {
    // A newer portrait replaces one still waiting, so a row rebound several times draws only the
    // last.
    _pendingPortrait = argument;
    // A row that isn't active keeps the portrait without using up the frame's allowance.
    if (!GetNode()->IsActive()) return;
    DrawPendingPortrait();
}

int WarpRushRankingItem::PortraitsDrawnThisFrame() {
    // The counter is reset only when a row next tries to draw, so a count from an older frame is
    // reported as 0.
    return Time::FrameCount() == _drawnFrame ? _drawnInFrame : 0;
}

void WarpRushRankingItem::OnUpdate() {
    DrawPendingPortrait();
}

void WarpRushRankingItem::DrawPendingPortrait() {
    if (!_pendingPortrait) return;
    // A list that scrolls fast rebinds many rows in one frame: only a few portraits are drawn in each.
    if (Time::FrameCount() != _drawnFrame) {
        _drawnFrame = Time::FrameCount();
        _drawnInFrame = 0;
    }
    // With three rows waiting in frame 50, two draw and the third keeps its portrait; in frame 51
    // the count starts at 0 again and it draws.
    if (_drawnInFrame >= PortraitsPerFrame) return;
    ++_drawnInFrame;
    PortraitBuilder::Set(*_pendingPortrait, *_portraitTexture);
    _pendingPortrait.reset();
}

void WarpRushRankingItem::OnRowClicked() {
    // A row not yet bound has no one to show, and the player's own row opens nothing.
    if (EntityId.empty() || EntityId == GameManager::PlayerId) return;
    PlayerInfoPopup::RequestShow(EntityId, {this, [](PlayerInfoPopup& popup) { popup.ShowCentred(); }});
}

} // namespace Tarvish
