// The HUD of the local player's own state: life, stamina, fatigue and the rows of status effects, laid out by one
// rect layout that runs again whenever a part changes its size or shows or hides.
#pragma once

#include "core/values/Gauge.h"
#include "ui/framework/screens/UIBase.h"

namespace Tarvish {

class AirballoonHudControl;
class CharacterBehavior;
class HudFatigueGauge;
class HyperGaugeViewer;
class InteractiveMessageHud;
class PartyHudControl;
class SpecialDealCommoditiesPopup;
class SpecialDealIconWidget;
class RectLayoutComponent;
class StatusEffectsControl;
class TopCenterNoticeHud;
class VehicleAirBalloon;

class PlayerHudGroupBase : public UIBase {
    COMPONENT(PlayerHudGroupBase, UIBase)

public:
    void SetLife(const Gauge& gauge);
    void SetEnergy(const Gauge& gauge);
    /// Shakes the stamina gauge once.
    void VibrateStaminaGauge();
    /// A duration of 0 or less hides it.
    void ShowGaugeTooltip(Node* gauge, float duration);
    void MarkLayoutChanged() { _layoutChanged = true; }
    /// The crosshair under the local player's hovering balloon.
    void SetAirballoon(bool show, VehicleAirBalloon* balloon);
    /// The bar answers a pending party invitation, and goes with it.
    void RefreshInteractiveMessageHud();

    /// The special deals' popup waits while a dialogue shows a portrait or a picture, and comes back after it.
    void PauseSpecialDealPopup(bool pause);
    /// Hides the popup that this HUD shows, which is then due again.
    void PauseSpecialDealPopup();
    /// The popup of the running deals is due, if the shop may be opened.
    void ShowSpecialDealCommodities();
    void ShowSpecialDealPopup();
    /// Shows a due popup unless showing is paused.
    void UpdateSpecialDealPopup();

    Node* LifeGauge() const;
    Node* EnergyGauge() const;
    Node* FatigueGauge() const;

protected:
    void OnStart() override;
    void OnUpdate() override;
    /// The variant's own steps, before the shared ones.
    virtual void StartVariant() {}
    virtual void OnLocalPlayer(CharacterBehavior& /*player*/) {}

private:
    void Watch(CharacterBehavior* player);
    void OnSurvivalGaugeUpdated(CharacterBehavior* player);
    void WatchSpecialDeals();
    void WatchPvpCountdown();

    Link<HyperGaugeViewer> _lifeViewer;
    Link<HyperGaugeViewer> _energyViewer;
    Link<HudFatigueGauge> _fatigueGauge;
    Ref<StatusEffectsControl> _statusEffects;
    Ref<StatusEffectsControl> _eventBuffEffects;
    Ref<RectLayoutComponent> _hudLayout;
    /// The cards of the party's members.
    Ref<PartyHudControl> _partyHud;
    Ref<InteractiveMessageHud> _interactiveMessageHud;
    Ref<AirballoonHudControl> _airBalloonHudControl;
    Ref<SpecialDealIconWidget> _specialDealIcon;
    Ref<TopCenterNoticeHud> _topCenterNoticeHud;
    Ref<SpecialDealCommoditiesPopup> _specialDealPopup;
    bool _showSpecialDealPopup = false;
    bool _pauseSpecialDealPopup = false;
    bool _layoutChanged = false;
};

} // namespace Tarvish
