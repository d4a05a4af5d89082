/*
 * Brings up the banner in two steps: Show stores the estate, starts the clock and asks for the
 * owner, and the answer then sets the name, which is what makes the banner visible. Answers are
 * matched against the stored estate, since another may have taken its place before they come.
 * OnUpdate hides the banner when its time is up and renews the timer text when that is due. Both
 * follow the local clock, while the time left is reckoned from the predicted server time.
 */
#include "ui/screens/map/estate/EstateOwnerWidget.h"

#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "ui/screens/clan/ClanEmblem.h"

#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "logic/estates/EstateClan.h"
#include "logic/social/PlayerInfoManager.h"
#include "net/Connections.h"
#include "ui/screens/map/estate/EstateInfoWidget.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(EstateOwnerWidget, _emblemWidget, _emblem, _portraitWidget, _portraitTexture, _nameWidget, _nameLabel,
                 _timerLabel, _period, _myColor, _myClanColor, _otherColor, _otherClanColor);

namespace {

using L10N::T::_;
using OwnerType = Shared::Estate::OwnerType;

constexpr Color AtWar = Color::FromRgb(0xba2e2e);
constexpr int NameMargin = 30;

std::string Remaining(double seconds, float& nextDelay) {
    return EstateInfoWidget::FormatRemaining(seconds, nextDelay);
}

} // namespace

void EstateOwnerWidget::OnAwake() {
    AnimationWidget::OnAwake();
    Init();
}

void EstateOwnerWidget::Init() {
    // Reached from both OnAwake and Show; a second run would make a banner already shown
    // transparent and inactive again.
    if (_isInit) return;
    _isInit = true;
    SetDuration(0.25f);
    SetAlpha(0, false);
    GetNode()->SetActive(false);
}

std::string EstateOwnerWidget::GetTimerText(const Messages::EstateLicense& license, float& nextDelay) {
    nextDelay = 0;
    const double now = Connections::Frontend().GetPredictedServerTime();
    switch (license.Type) {
    case OwnerType::Player:
    case OwnerType::ClanEstate: {
        if (!license.DepositRunsOutAt || !license.ExpiresAt || now > *license.ExpiresAt) return {};
        if (*license.DepositRunsOutAt - now > 0)
            return L10N::T::Format(_("{0} 남음"), Remaining(*license.DepositRunsOutAt - now, nextDelay));
        return L10N::T::Format(_("만료됨 ({0} 후 완전히 사라짐)"), Remaining(*license.ExpiresAt - now, nextDelay));
    }
    case OwnerType::ClanWarphole: {
        if (license.OwnerId.empty() || !license.ProtectedUntil || !license.CycleEndsAt) return {};
        // Protection comes first, then war until the cycle ends: with protection to 160 and the
        // end at 400, a time of 100 gives 60 s of protection, and 160 itself already gives 240 s
        // of war.
        if (now < *license.ProtectedUntil) {
            const std::string left =
                L10N::T::Format(_("보호 중 {0} 남음"), Remaining(*license.ProtectedUntil - now, nextDelay));
            return L10N::T::Format("[icon=estate_peace] {0}", left);
        }
        if (now < *license.CycleEndsAt) {
            const std::string left =
                L10N::T::Format(_("전쟁 중 {0} 남음"), Remaining(*license.CycleEndsAt - now, nextDelay));
            return L10N::T::Format("[{1}][icon=act_Attack] {0}[-]", left, TesselText::EncodeColor24(AtWar));
        }
        return {};
    }
    // Personal islands end here too and show no time.
    default: return {};
    }
}

// Tribe land goes by the tribe, private land by the player's own id, so a private estate of a
// fellow tribe member still takes _otherColor.
Color EstateOwnerWidget::GetOption() const {
    if (!_estate) return Colors::Clear;
    const auto& license = _estate->License;
    switch (license.Type) {
    case OwnerType::ClanEstate:
    case OwnerType::ClanWarphole: return Logic::Estate::IsMyClan(license.OwnerId) ? _myClanColor : _otherClanColor;
    case OwnerType::Player:
    case OwnerType::PersonalPlayer: return license.OwnerId == GameManager::PlayerId ? _myColor : _otherColor;
    default: return Colors::Clear;
    }
}

void EstateOwnerWidget::Show(const EstatePtr& estate) {
    Init();
    // Returns before the stored estate changes, so a banner already showing runs on.
    if (!estate || estate->OwnerType() == OwnerType::System) return;
    _isShow = true;
    // Stored before the request, as an answer given at once is checked against it.
    _estate = estate;
    const auto& license = estate->License;
    switch (license.Type) {
    case OwnerType::ClanEstate:
    case OwnerType::ClanWarphole:
        _emblemWidget->GetNode()->SetActive(true);
        _portraitWidget->GetNode()->SetActive(false);
        _emblem->Show(license.OwnerId);
        ClanSystem::GetClanInfo(license.OwnerId, {this, &EstateOwnerWidget::OnClanInfo}, false, true);
        break;
    case OwnerType::Player:
    case OwnerType::PersonalPlayer: {
        const std::string ownerId = license.OwnerId;
        PlayerInfoManager::Instance()->RequestPlayerInfo(
            ownerId, {this, [this](const PlayerInfoManager::Info& info) { OnPlayerInfo(*info); }});
        break;
    }
    default: break;
    }
    UpdateTimer();
    // The time counts from this call, not from the name's arrival: with a period of 4, a Show at
    // 10 s ends after 14 s.
    _hideAt = static_cast<float>(Time::Now()) + _period;
    GetNode()->SetActive(true);
}

// Drops an answer that comes after Hide, for another kind of estate or for another owner.
void EstateOwnerWidget::OnClanInfo(const std::shared_ptr<Logic::Clan::Clan>& clan) {
    if (!_isShow || !_estate || !clan) return;
    const auto& license = _estate->License;
    if (license.Type != OwnerType::ClanEstate && license.Type != OwnerType::ClanWarphole) return;
    if (clan->Id != license.OwnerId) return;
    _emblemWidget->GetNode()->SetActive(true);
    _portraitWidget->GetNode()->SetActive(false);
    const std::string name =
        L10N::T::Format("[{1}]{0}[-]", EscapeMarkup(clan->Name), TesselText::EncodeColor24(GetOption()));
    SetName(license.Type == OwnerType::ClanEstate ? _("{0} 부족의 영토", name) : _("{0} 부족의 거점", name));
}

void EstateOwnerWidget::OnPlayerInfo(const PlayerInfo& info) {
    if (!_isShow || !_estate || !info.Valid) return;
    const auto& license = _estate->License;
    if (license.Type != OwnerType::Player && license.Type != OwnerType::PersonalPlayer) return;
    if (info.EntityId != license.OwnerId) return;
    // Portrait and emblem are swapped here rather than in Show, so the former one stays until the
    // owner's data are in.
    _portraitWidget->GetNode()->SetActive(true);
    _emblemWidget->GetNode()->SetActive(false);
    PortraitBuilder::Set(info.GetPortraitArgument(), *_portraitTexture);
    const std::string name =
        L10N::T::Format("[{1}]{0}[-]", EscapeMarkup(info.Name), TesselText::EncodeColor24(GetOption()));
    SetName(L10N::T::Format(_("{0} 님의 사유지"), name));
}

void EstateOwnerWidget::SetName(const std::string& text) {
    _nameLabel->SetText(text);
    // Measured after the text is set: a label 120 wide makes the widget 150. The anchors are reset
    // once that width is in place.
    _nameWidget->SetWidth(_nameLabel->Width() + NameMargin);
    if (UIWidget* widget = Widget()) widget->ResetAnchors();
    SetAlpha(1);
}

// Clearing _isShow makes a late answer unable to bring the banner back. _estate is kept, so
// Estate() still gives the last one and its timer goes on.
void EstateOwnerWidget::Hide() {
    if (!_isShow) return;
    _isShow = false;
    SetAlpha(0);
}

void EstateOwnerWidget::UpdateTimer() {
    // Cleared first, so no refresh is due unless a new delay is set below.
    _timerUpdateAt = 0;
    if (!_estate) {
        _timerLabel->SetText(std::string());
        return;
    }
    float next = 0;
    _timerLabel->SetText(GetTimerText(_estate->License, next));
    if (next > 0) _timerUpdateAt = static_cast<float>(Time::Now()) + next;
}

void EstateOwnerWidget::OnUpdate() {
    const float now = static_cast<float>(Time::Now());
    if (_isShow && now > _hideAt) Hide();
    if (_timerUpdateAt > 0 && now > _timerUpdateAt) UpdateTimer();
}

} // namespace Tarvish
