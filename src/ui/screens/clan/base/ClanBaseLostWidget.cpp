/*
 * Fills the labels that describe a base the tribe no longer holds. The captions are written once,
 * while the values are written with each accepted message. The taker is known at first by its id,
 * so its name is asked of ClanSystem and written when the answer arrives. The stored message lets
 * that answer be compared with the taker shown by then.
 */
#include "ui/screens/clan/base/ClanBaseLostWidget.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "engine/scene/Node.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "logic/map/MapSystem.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanBaseLostWidget, _locationLabel, _defenceCycleLabel, _defenceDurationLabel,
                 _defenceDurationValueLabel, _unoccupiedAtLabel, _unoccupiedAtValueLabel, _unoccupiedByLabel,
                 _unoccupiedByValueLabel);

using L10N::T::_;

void ClanBaseLostWidget::Init() {
    if (std::exchange(_isInit, true)) return;
    _defenceDurationLabel->SetText(_("거점 점유 기간"));
    _unoccupiedAtLabel->SetText(_("빼앗긴 시각"));
    _unoccupiedByLabel->SetText(_("빼앗아간 부족"));
}

void ClanBaseLostWidget::Set(const Messages::EstateLicenses& data) {
    const auto& warphole = data.ClanCargoWarphole;
    // ClanBasePage::Show hands over the message for a held base too, so one without both
    // occupation times is ignored and the labels stay as they were.
    if (!warphole || !warphole->OccupiedAt || !warphole->OccupiedUntil) return;
    Init();
    _data = data;
    _locationLabel->SetText(warphole->Location ? PointsExtension::GetText(*warphole->Location) : std::string());
    _defenceCycleLabel->SetText(_("[size=26][b][i]{0:0}[/i][/b][/size]회차 방어 성공", warphole->MaxDefensedDays));
    _defenceDurationValueLabel->SetText(
        TimedeltaFormatter::Format(*warphole->OccupiedUntil - *warphole->OccupiedAt, 2, "min"));
    _unoccupiedAtValueLabel->SetText(
        L10N::T::Format("{0:g}", Times::UnixTimeToDateTimeLocal(*warphole->OccupiedUntil)));
    // Cleared before the request, so that the previous taker's name does not stand beside the new
    // data while the answer is awaited, or if no clan comes back.
    _unoccupiedByValueLabel->SetText(std::string());
    const std::string taker = warphole->UnoccupiedBy.value_or("");
    // A base that no tribe took, but that was given up or ran out, has no taker to name: its row is left out.
    if (Node* row = _unoccupiedByLabel->GetNode()->Parent()) row->SetActive(!taker.empty());
    if (taker.empty()) return;
    ClanSystem::GetClanInfo(taker, {this, [this, taker](const ClanSystem::ClanPtr& clan) {
                                        const auto& now = _data.ClanCargoWarphole;
                                        // Another Set may have replaced the data in the meantime;
                                        // an answer for an earlier taker must not overwrite the
                                        // current one.
                                        if (!clan || !now || now->UnoccupiedBy.value_or("") != taker) return;
                                        // Another tribe's name is its players' words.
                                        _unoccupiedByValueLabel->SetText(EscapeMarkup(clan->Name));
                                    }});
}

} // namespace Tarvish::UI
