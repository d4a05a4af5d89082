/*
 * Keeps the lobby in step with WarpRushSystem. Starting the screen subscribes it to three events
 * of that system, and each opening asks for the lobby info, whose arrival fills the four score
 * labels. The enter button only asks to join or leave the queue; its wording and style follow from
 * the queue event. The waiting line is a text that recomputes itself against the server's clock.
 */
#include "ui/screens/pvp/PvpIslandGroup.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "logic/options/OptionSystem.h"
#include "logic/warprush/WarpRushSystem.h"
#include "net/Connections.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/screens/pvp/PvpIslandGuidePopup.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(PvpIslandGroup, _enterButton, _guideButton, _waitingCount, _winCount, _playCount, _totalKill,
                 _averageKill, _winCountHighlight, _layout);

using L10N::T::_;
using L10N::T::Format;

std::string PvpIslandGroup::ScoreText(const std::string& title, const std::optional<std::pair<int, float>>& score,
                                      bool isInteger, bool isEmphasis) {
    // The pair holds the rank first and the score second. Without a pair both read " - ", which
    // tells "no record" from a real zero.
    std::string rank = score ? Format("{0:N0}", score->first) : std::string(" - ");
    // An integer score is cut, not rounded: 12.7 gives 12. Otherwise one decimal is kept.
    std::string value = !score      ? std::string(" - ")
                        : isInteger ? Format("{0:N0}", static_cast<int>(score->second))
                                    : Format("{0:F1}", score->second);
    if (isEmphasis) {
        rank = Format("<em>{0}</em>", rank);
        value = Format("<em>{0}</em>", value);
    }
    return Format(ScoreFormat, title, value, _("{0}위", rank));
}

void PvpIslandGroup::OnStart() {
    UIBase::OnStart();
    _enterButton->Clicked.Add(this, &PvpIslandGroup::EnterButton_Clicked);
    _guideButton->Clicked.Add(this, [] {
        if (auto* popup = PopupGroup::Take<PvpIslandGuidePopup>()) popup->Show();
    });
    auto& rush = *WarpRushSystem::Instance();
    rush.EntreeInfoUpdated.Add(this, &PvpIslandGroup::WarpRushSystem_EntreeInfoUpdated);
    rush.IsInEntreeQueueChanged.Add(this, &PvpIslandGroup::WarpRushSystem_IsInEntreeQueueChanged);
    rush.LobbyInfoUpdated.Add(this, &PvpIslandGroup::WarpRushSystem_LobbyInfoUpdated);
    // The children stay off until the screen is opened.
    SetChildrenActive(false);
    OnOpenSucceed.Add(this, [this] {
        WarpRushSystem::Instance()->RequestLobbyInfo();
        _layout->UpdateLayout();
    });
    // Called by hand once, since the event tells only of changes and the button needs its first
    // text and style.
    WarpRushSystem_IsInEntreeQueueChanged();
}

void PvpIslandGroup::WarpRushSystem_IsInEntreeQueueChanged() {
    const bool inQueue = WarpRushSystem::Instance()->IsInEntreeQueue();
    _waitingCount->GetNode()->SetActive(inQueue);
    _enterButton->SetText(inQueue ? _("등록 취소") : _("난투섬 입장 등록"));
    _enterButton->SetStyle(inQueue ? PresetButton::Style::Flat : PresetButton::Style::Solid);
}

void PvpIslandGroup::EnterButton_Clicked() {
    auto& rush = *WarpRushSystem::Instance();
    if (rush.IsInEntreeQueue())
        rush.DequeueWarpRushEntry();
    else
        rush.EnqueueWarpRushEntry();
}

void PvpIslandGroup::WarpRushSystem_EntreeInfoUpdated(const Messages::S02EntreeInfo& info) {
    // The delegate runs after this handler has returned, so it holds its own copy of the info.
    _waitingCount->SetText(SyncString(SyncString::UpdateDelegate{
        this, [info](std::string& text, float& period) {
            const std::string count = _("대기 인원  [FFFFFF3C]<bar/>[-]  <em>{0}</em>[FFFFFF7F]/[-]{1}",
                                        info.QueueCount, OptionSystem::GetWarpRushEntryCount());
            // Taken anew at each run, so the countdown goes on without another message.
            const double left = info.DepartureAt - Connections::Frontend().GetPredictedServerTime();
            const bool waitsForMore = info.QueueCount < OptionSystem::GetS02WaitingQueueMin();
            const std::string time =
                Format("{0}  [FFFFFF3C]<bar/>[-]  <em>{1}</em>", _("남은 시간"),
                       waitsForMore || left <= 0 ? std::string(" - ") : TimedeltaFormatter::Format(left, 2, "sec"));
            text = Format("{0}        {1}", count, time);
            // The floor of 1 keeps fmod from dividing by zero. The period is what is left above a
            // whole unit: 125.4 seconds with a unit of 60 give 5.4, so the next run falls on the
            // unit's boundary.
            const int unit = std::max(TimedeltaFormatter::CurrentMinUnit(), 1);
            period = left > 0 ? static_cast<float>(std::fmod(left, unit)) : 0.f;
            // An exact multiple leaves no remainder: 120 with a unit of 60 gives 0, which becomes
            // 60.
            if (period <= 0 && left > 0) period = static_cast<float>(unit);
        }}));
}

void PvpIslandGroup::WarpRushSystem_LobbyInfoUpdated(const Messages::S02LobbyInfo& info) {
    // Having a rank is not enough: the score beside it must show at least one win.
    const bool highlight = info.WinRank && info.WinRank->second >= 1;
    _winCountHighlight->SetActive(highlight);
    _winCount->SetText(ScoreText(_("승리횟수"), info.WinRank, true, highlight));
    _playCount->SetText(ScoreText(_("참여횟수"), info.PlayRank, true, false));
    _totalKill->SetText(ScoreText(_("처단한 스파이"), info.KillRank, true, false));
    _averageKill->SetText(ScoreText(_("평균 킬"), info.AverageKillRank, false, false));
}

} // namespace Tarvish
