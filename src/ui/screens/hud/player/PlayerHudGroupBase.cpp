/*
 * Wires the local player's HUD to the systems that feed it: gauges, party invitation, countdown
 * and special deals. OnStart subscribes once and also pulls the present state, since events only
 * tell of later changes. Handlers do not lay out the HUD themselves but mark the layout, which
 * OnUpdate runs at most once a frame. The special deals' popup works the same way: a request sets
 * a flag, and OnUpdate opens the popup when it is not paused.
 */
#include "ui/screens/hud/player/PlayerHudGroupBase.h"

#include "core/text/L10N.h"
#include "logic/menu/MenuSystem.h"
#include "logic/party/PartySystem.h"
#include "logic/pvp/PvpIslandSystem.h"
#include "logic/shop/ShopSystem.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/player/AirballoonHudControl.h"
#include "ui/screens/hud/player/InteractiveMessageHud.h"
#include "ui/screens/hud/player/TopCenterNoticeHud.h"
#include "ui/screens/party/PartyHudControl.h"
#include "ui/screens/shop/SpecialDealCommoditiesPopup.h"
#include "ui/screens/shop/SpecialDealIconWidget.h"
#include "ui/toolkit/text/EscapeMarkup.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "core/text/LocalizeSystem.h"
#include "engine/base/Strings.h"
#include "ui/framework/controls/gauges/HyperGaugeViewer.h"
#include "ui/framework/effects/UIVibrator.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/screens/hud/fatigue/HudFatigueGauge.h"
#include "ui/screens/hud/status/StatusEffectsControl.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(PlayerHudGroupBase, _lifeViewer, _energyViewer, _fatigueGauge, _statusEffects, _eventBuffEffects,
                 _hudLayout, _partyHud, _interactiveMessageHud, _airBalloonHudControl, _specialDealIcon,
                 _topCenterNoticeHud);

namespace {

// Rounds down, so 49.9 reads as 49 and a gauge does not look full before it is.
int Floor(float value) {
    return static_cast<int>(std::floor(value));
}

const Vector2 TooltipOffset{10, 0};
/// A gauge's explanation wraps at a width that reads as a few short lines, not one line across the screen.
constexpr int GaugeTooltipWidth = 440;

} // namespace

// The three gauge nodes also serve as identities: ShowGaugeTooltip compares against them to choose
// its text, so callers should pass these very nodes.
Node* PlayerHudGroupBase::LifeGauge() const {
    return _lifeViewer->GetNode();
}
Node* PlayerHudGroupBase::EnergyGauge() const {
    return _energyViewer->GetNode();
}
Node* PlayerHudGroupBase::FatigueGauge() const {
    return _fatigueGauge->GetNode();
}

void PlayerHudGroupBase::SetLife(const Gauge& gauge) {
    _lifeViewer->Set(gauge, true, 1);
    _lifeViewer->ToIntFunction = Floor;
}

void PlayerHudGroupBase::SetEnergy(const Gauge& gauge) {
    _energyViewer->Set(gauge, true, 1);
    _energyViewer->ToIntFunction = Floor;
}

void PlayerHudGroupBase::VibrateStaminaGauge() {
    if (auto* vibrator = EnergyGauge()->Get<UIVibrator>()) vibrator->SetEnabled(true);
}

void PlayerHudGroupBase::OnStart() {
    UIBase::OnStart();
    // Runs before the shared steps, so what a variant sets up is in place when Watch below calls
    // OnLocalPlayer.
    StartVariant();
    WatchPvpCountdown();
    if (_interactiveMessageHud)
        PartySystem::Instance()->MembersUpdated.Add(this, &PlayerHudGroupBase::RefreshInteractiveMessageHud);
    // An invitation may already be pending before the subscription, so the bar is brought up to
    // date once by hand.
    RefreshInteractiveMessageHud();
    if (_partyHud) {
        _partyHud->Init();
        // Subscribed before Refresh, so that a change of visibility during it already marks the
        // layout.
        _partyHud->HudVisibilityChanged.Add(this, &PlayerHudGroupBase::MarkLayoutChanged);
        _partyHud->Refresh();
    }
    WatchSpecialDeals();
    // The local avatar is replaced by each appear record of the server: bind the gauges to every one.
    if (PlayerManager::HasInstance())
        PlayerManager::Instance()->PlayerAppeared.Add(this, [this](PlayerBehavior* player) { Watch(player); });
    // The avatar may have appeared before this HUD started; if there is none yet, Watch ignores
    // the null and the event above brings it later.
    Watch(PlayerBehavior::LocalPlayer());
    for (StatusEffectsControl* control : {_statusEffects.Get(), _eventBuffEffects.Get()})
        if (control) control->ListUpdated.Add(this, &PlayerHudGroupBase::MarkLayoutChanged);
    MarkLayoutChanged();
    if (_hudLayout) _hudLayout->UpdateOnSizeChange();
}

void PlayerHudGroupBase::SetAirballoon(bool show, VehicleAirBalloon* balloon) {
    if (_airBalloonHudControl) _airBalloonHudControl->Set(show, balloon);
}

void PlayerHudGroupBase::RefreshInteractiveMessageHud() {
    if (!_interactiveMessageHud) return;
    PartySystem& party = *PartySystem::Instance();
    // The bar follows IsInvited alone, so it also goes when the invitation ends elsewhere. Both
    // ways out mark the layout, because the bar takes up room in it.
    if (!party.IsInvited) {
        _interactiveMessageHud->Hide();
        MarkLayoutChanged();
        return;
    }
    using L10N::T::_;
    // The leader named themselves.
    _interactiveMessageHud->Show("icon_mainhud_party", _("<em>{0}</em> 님의 파티 초대", EscapeMarkup(party.LeaderName)),
                                 "", _("거절"), {this, [] { PartySystem::Instance()->RejectPartyInvitation(); }}, 20,
                                 _("수락"), {this, [] { PartySystem::Instance()->JoinIntoParty(); }});
    MarkLayoutChanged();
}

void PlayerHudGroupBase::Watch(CharacterBehavior* player) {
    // The cast gives null both for a null argument and for a character that is not a player; other
    // people's avatars are turned away by the next check.
    auto* local = dynamic_cast<PlayerBehavior*>(player);
    if (!local || !local->IsLocalPlayer()) return;
    // The same avatar can come here twice, from OnStart and from PlayerAppeared. Removing first
    // keeps it to one subscription.
    local->SurvivalGaugeUpdated.Remove(this, &PlayerHudGroupBase::OnSurvivalGaugeUpdated);
    local->SurvivalGaugeUpdated.Add(this, &PlayerHudGroupBase::OnSurvivalGaugeUpdated);
    // Fills the gauges at once; otherwise they would keep the former avatar's values until the
    // next update.
    OnSurvivalGaugeUpdated(local);
    OnLocalPlayer(*local);
}

void PlayerHudGroupBase::OnSurvivalGaugeUpdated(CharacterBehavior* player) {
    if (!player) return;
    SetLife(player->GetGauge("life"));
    const Gauge& stamina = player->GetGauge("stamina");
    // Stamina has precedence, and energy stands in only for a character without it, so one viewer
    // serves both.
    SetEnergy(stamina.IsNone() ? player->GetGauge("energy") : stamina);
}

void PlayerHudGroupBase::OnUpdate() {
    // The flag is cleared before the layout runs, so a change marked during the layout is kept for
    // the next frame and not lost.
    if (std::exchange(_layoutChanged, false) && _hudLayout) _hudLayout->UpdateLayout();
    UpdateSpecialDealPopup();
}

// Serves both variants: the mobile HUD passes a fixed time, the PC HUD a very long one on entering
// and 0 on leaving.
void PlayerHudGroupBase::ShowGaugeTooltip(Node* gauge, float duration) {
    if (!gauge) return;
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Sign = 1;
    if (duration <= 0) {
        tooltip->Hide();
        return;
    }
    // Any node other than the life and energy gauges is taken for fatigue. The key completes two
    // text names: life gives "#survival_tooltip_title_life_health" and
    // "#survival_tooltip_life_health".
    const std::string key = gauge == LifeGauge()     ? "life_health"
                            : gauge == EnergyGauge() ? "stamina_energy"
                                                     : "fatigue";
    tooltip->Set(LocalizeSystem::Get(Concat("#survival_tooltip_title_", key)),
                 LocalizeSystem::Get(Concat("#survival_tooltip_", key)), GaugeTooltipWidth);
    tooltip->Show(gauge->Get<UIWidget>(), TooltipOffset, duration);
}

// The notice counts down between two events: GameStarted shows it with the start time held by the
// PvP system, and BattleStarted takes it away. Each time it comes or goes the layout is marked.
void PlayerHudGroupBase::WatchPvpCountdown() {
    if (!_topCenterNoticeHud) return;
    auto& pvp = *PvpIslandSystem::Instance();
    pvp.GameStarted.Add(this, [this] { _topCenterNoticeHud->Show(); });
    pvp.BattleStarted.Add(this, [this] { _topCenterNoticeHud->Hide(); });
    _topCenterNoticeHud->PositionChanged.Add(this, &PlayerHudGroupBase::MarkLayoutChanged);
}

void PlayerHudGroupBase::WatchSpecialDeals() {
    if (!_specialDealIcon || !ShopSystem::HasInstance()) return;
    auto& shop = *ShopSystem::Instance();
    const auto refresh = [this] {
        // The layout is marked only when the icon's Refresh returns true.
        if (_specialDealIcon->Refresh()) MarkLayoutChanged();
    };
    shop.SpecialDealsUpdated.Add(this, refresh);
    // Opening the popup depends on the shop menu being enabled, so the icon is looked at again
    // when the enabled menus change.
    MenuSystem::Instance()->EnableMenuUpdated.Add(this, refresh);
    // A list that the server pushes brings a new deal, which is shown at once.
    shop.NewSpecialDealCommoditiesReleased.Add(this, &PlayerHudGroupBase::ShowSpecialDealCommodities);
    _specialDealIcon->IconClicked.Add(this, &PlayerHudGroupBase::ShowSpecialDealCommodities);
    refresh();
}

void PlayerHudGroupBase::ShowSpecialDealCommodities() {
    // Only notes the request; the popup opens in an update, which lets it wait out a pause. A
    // request made while the shop is disabled is dropped, not kept for later.
    if (MenuSystem::Instance()->IsEnabled(MenuType::Shop)) _showSpecialDealPopup = true;
}

void PlayerHudGroupBase::UpdateSpecialDealPopup() {
    if (!_showSpecialDealPopup || _pauseSpecialDealPopup) return;
    ShowSpecialDealPopup();
    // Cleared whether or not a popup came up, so a request gets one attempt and is not repeated
    // every frame.
    _showSpecialDealPopup = false;
}

void PlayerHudGroupBase::ShowSpecialDealPopup() {
    auto* popup = UIManager::Popup() ? UIManager::Popup()->Tooltip<SpecialDealCommoditiesPopup>() : nullptr;
    // Set can refuse, and then the popup is not shown and no reference to it is kept.
    if (!popup || !popup->Set()) {
        _specialDealPopup = nullptr;
        return;
    }
    popup->Show();
    _specialDealPopup = popup;
    // Once the popup has finished the reference goes, so a later pause neither hides it nor makes
    // it due again.
    popup->AddOnFinished({this, [this] { _specialDealPopup = nullptr; }});
}

void PlayerHudGroupBase::PauseSpecialDealPopup(bool pause) {
    // Only a change of state counts, so repeated calls with the same value do nothing. When a
    // pause ends, a popup still due opens in the next update.
    if (pause == _pauseSpecialDealPopup) return;
    if (pause) PauseSpecialDealPopup();
    _pauseSpecialDealPopup = pause;
}

void PlayerHudGroupBase::PauseSpecialDealPopup() {
    SpecialDealCommoditiesPopup* popup = _specialDealPopup.Get();
    // A popup that is already closed must not be marked as due, or it would come back after the
    // pause.
    if (!popup || !popup->IsVisible()) return;
    popup->Hide();
    _showSpecialDealPopup = true;
}

} // namespace Tarvish
