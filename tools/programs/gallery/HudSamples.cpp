// The parts of the play screen that show only while the player is doing something.
#include "SampleWorld.h"
#include "Samples.h"

#include "actors/player/PlayerBehavior.h"
#include "core/shared/Ability.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "data/islands/DayCycles.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Frame.h"
#include "engine/window/Screen.h"
#include "logic/items/ItemData.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/status/FatigueSystem.h"
#include "logic/timers/TimerSystem.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "net/messages/items/Items.h"
#include "net/messages/progression/Statistics.h"
#include "ui/framework/skin/SpriteData.h"
#include "ui/screens/crafting/ItemWindowProgressGauge.h"
#include "ui/screens/hud/clock/CircularTimeGauge.h"
#include "ui/screens/hud/effects/DeathEffectControl.h"
#include "ui/screens/hud/exp/ExpGaugeBase.h"
#include "ui/screens/hud/gauges/ActionProgressGauge.h"
#include "ui/screens/hud/gauges/DefaultProgressGauge.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "ui/screens/hud/gauges/ProgressGaugeGroup.h"
#include "ui/screens/hud/gauges/TimerProgressGauge.h"
#include "ui/screens/hud/indicators/IndicatorGroup.h"
#include "ui/screens/hud/plates/AnimalFloatingControl.h"
#include "ui/screens/hud/plates/PlayerFloatingControl.h"
#include "ui/screens/hud/player/PlayerHudGroupBase.h"
#include "ui/screens/hud/player/TopCenterNoticeHud.h"
#include "world/environment/TimeGauge.h"

namespace Tarvish::Gallery {

namespace {

/// A thumb held in the lower left of the screen and pushed up and to the right. The studio lifts it afterwards.
void DragStick(Node&) {
    constexpr int Finger = 1;
    constexpr int Steps = 12;
    // Screen points count up from the bottom.
    const Vector2 press{Screen::Width() * 0.18f, Screen::Height() * 0.3f};
    for (int step = 0; step <= Steps; ++step) {
        Input::Inject::Finger(Finger, press + Vector2{5.f, 3.f} * static_cast<float>(step), true);
        Frame::Step(0.03);
    }
}

/// A player somewhat hurt and out of breath; the fatigue bar is empty until the server sends a gauge.
void FillPlayerHud(Node& screen) {
    auto& hud = *Ref(screen.GetInChildren<PlayerHudGroupBase>(Inactive::Include));
    hud.SetLife(Gauge::Constant(100, 0, 72));
    hud.SetEnergy(Gauge::Constant(100, 0, 38));
    // Halfway into level 12, with a gain on its way.
    auto& exp = *Ref(screen.GetInChildren<ExpGaugeBase>(Inactive::Include));
    exp.Set(12, 0.41f, true);
    exp.Set(12, 0.47f, false);
    Frame::Step(0.5);
}

/// The player's own fatigue gauge, as the server sends it, and the level that follows from it.
void SetFatigue(Gauge fatigue) {
    PlayerBehavior& me = BeLocalPlayer("sample_me");
    me.SetSurvivalGauge(me.Life, CharacterBehavior::Gauges{{"fatigue", std::move(fatigue)}});
    FatigueSystem::Instance()->UpdateFatigue();
    FatigueSystem::Instance()->UpdateFatigueLevel();
}

/// The player's statistics before the sample gave it its thresholds of fatigue.
std::optional<Messages::Statistics> restedStatistics;

/// Worn out to the danger level: with caution at 60 and danger at 80, as a body of level 12 has them, the bar stands
/// at 88 and glows red, pulsing.
void ShowFatigueDanger(Node& screen) {
    Yaml::Util::Loader::Load();
    FillPlayerHud(screen);
    using Derived = Shared::Ability::Derived;
    restedStatistics = StatisticsSystem::Instance()->Statistics();
    Messages::Statistics tired = *restedStatistics;
    tired.Level = 12;
    tired.DerivedsAbilities[Derived::FatigueCaution] = 60;
    tired.DerivedsAbilities[Derived::FatigueDanger] = 80;
    Connections::Frontend().Handle(tired);
    SetFatigue(Gauge::Constant(100, 0, 88));
    Frame::Step(0.35);
}

/// A rested player again, for the samples after it: the gauge stays, as the server's does, at nothing.
void RestFromFatigue(Node&) {
    if (restedStatistics) Connections::Frontend().Handle(*std::exchange(restedStatistics, std::nullopt));
    SetFatigue(Gauge::Constant(100, 0, 0));
}

/// On the PvP island, five minutes and some seconds before the brawl.
void ShowPvpCountdown(Node& screen) {
    FillPlayerHud(screen);
    Ref(screen.GetInChildren<TopCenterNoticeHud>(Inactive::Include))->ShowTest();
    Frame::Step(0.5);
}

/// Each kind of gauge, some way into its timer, in a row across the screen.
void FillGauges(Node& screen) {
    using Logic::Timer::Timer;
    auto& group = *Ref(screen.GetInChildren<ProgressGaugeGroup>(Inactive::Include));
    const auto timer = [](float seconds, float done) {
        return std::make_shared<Timer>(Timer::Now() - done, Timer::Now() + seconds - done);
    };
    std::vector<ProgressGauge*> gauges;
    auto* icons = group.Play<IconProgressGauge>(timer(10, 4));
    icons->AddIcon("icon_effect_well_fed");
    icons->AddIcon("icon_effect_wet");
    gauges.push_back(icons);
    gauges.push_back(group.Play<TimerProgressGauge>(timer(80, 15)));
    gauges.push_back(group.Play<CraterProgressGauge>(timer(300, 40)));
    auto* action = group.Play<ActionProgressGauge>(timer(6, 2));
    action->Set("icon_mainhud_stamina");
    gauges.push_back(action);
    gauges.push_back(group.Play<DefaultProgressGauge>(timer(10, 6)));
    // A craft of seven materials: three, an ellipsis and the last.
    auto* craft = group.Play<ItemWindowProgressGauge>(timer(12, 5));
    for (const char* prototype : {"reed", "reed", "leaf", "branch", "branch", "stone", "log"})
        craft->AddItem(std::make_shared<ItemData>(Messages::Item{
            .Id = prototype, .Icon = Concat("icon_item_", prototype), .Prototype = prototype, .Level = 1}));
    craft->Set(L10N::T::_("밧줄"));
    gauges.push_back(craft);
    Frame::Step(0.6);
    for (std::size_t i = 0; i < gauges.size(); ++i)
        gauges[i]->GetNode()->SetLocalPosition(i < 5 ? Vector3{-400.0f + 200 * static_cast<float>(i), 80, 0}
                                                     : Vector3{0, -120, 0});
    Frame::Step(0.1);
}

/// The death's announcement, its tweens played out.
void PlayDeath(Node& screen) {
    Ref(screen.GetInChildren<DeathEffectControl>(Inactive::Include))->Play();
    Frame::Step(1.2);
}

/// The tooltip of the dial, and the bar under it on the hours of an island's usual day, which it takes on arrival.
void ShowDayTooltip(Node& screen) {
    static const Yaml::DateTimeYaml usualDay{2880, {5, 7}, {19, 21}};
    TimeGauge::SetDateTime(usualDay);
    Node& bar = *Ref(screen.GetInChildren<TimeGaugeWidget>(Inactive::Include))->GetNode();
    bar.SetActive(false);
    bar.SetActive(true);
    Ref(screen.GetInChildren<CircularTimeGauge>(Inactive::Include))->ShowTooltip(60);
    Frame::Step(0.5);
}

/// Four gains, the newest beneath: two with the gauge of what they fill, one of them filled to the top.
void ShowGains(Node& screen) {
    using Shared::Ability::Derived;
    auto& gains = *Ref(screen.GetInChildren<IndicatorGroup>(Inactive::Include));
    const auto body = [](Derived type, int gained) {
        return L10N::T::Format("{0} +{1}", L10N::T::_("신체 {0}", L10N::T::GetName(type)), gained);
    };
    gains.Show(IconMap::Get(Derived::HeatResistant), body(Derived::HeatResistant, 40), Colors::White,
               IndicatorWidget::Gauge(40, 100, 100));
    Frame::Step(0.4);
    gains.Show("icon_exp", "12[9F9F9F][size=16](+3)");
    Frame::Step(0.4);
    gains.Show(IconMap::Get(Derived::ColdResistant), body(Derived::ColdResistant, 25), Colors::White,
               IndicatorWidget::Gauge(25, 60, 100));
    Frame::Step(0.4);
    gains.Show("icon_exp", "5");
    Frame::Step(0.6);
}

/// A plate as it hangs over a player with a title and a tribe; the gallery has no players to follow.
void ShowPlate(Node& screen) {
    Node* plate = Ref(screen.FindDescendant("Plate"))->Clone(screen.FindDescendant("Plate")->Parent());
    auto& control = *Ref(plate->Get<PlayerFloatingControl>());
    control.SetName("Robin");
    control.SetTitle(L10N::T::_("판자"));
    control.SetFloatingIcon("icon_effect_well_fed");
    plate->SetActive(true);
    plate->SetLocalPosition({0, 0, 0});
    Frame::Step(0.2);
}

/// Three creature plates side by side: a fighting animal, a sleeping one and a pet too hungry to carry a rider.
void ShowCreaturePlates(Node& screen) {
    Node& base = *Ref(screen.FindDescendant("Plate"));
    const char* icons[] = {"icon_animal_status_battle", "icon_animal_status_sleep", "icon_pet_hungry_no_ride"};
    for (int i = 0; i < 3; ++i) {
        Node* plate = base.Clone(base.Parent());
        plate->Get<AnimalFloatingControl>()->SetStatusIcon({.Sprite = icons[i]});
        plate->SetActive(true);
        plate->SetLocalPosition({-120.0f + 120 * static_cast<float>(i), 0, 0});
    }
    Frame::Step(0.2);
}

const bool registered =
    AddSmallSample("ui/screens/hud/JoystickGroup", DragStick, {}, "the stick alone, under the thumb that pushes it");
const bool gains = AddSample("ui/screens/hud/indicators/IndicatorGroup", ShowGains);
const bool plate = [] {
    Samples().push_back({"ui/screens/hud/plates/PlayerFloatingGroup", {}, ShowPlate, "one small plate over the head"});
    return true;
}();
const bool creatures = [] {
    Samples().push_back(
        {"ui/screens/hud/plates/AnimalFloatingGroup", {}, ShowCreaturePlates, "three creature plates side by side"});
    return true;
}();
const bool helpers = AllowBlank("ui/screens/hud/helpers/InteractionHelperGroup",
                                "the magnifier alone: the names it shows need a world around the player");
const bool gauges = AddSample("ui/screens/hud/gauges/ProgressGaugeGroup", FillGauges);
const bool clock = AddSample("ui/screens/hud/clock/DayClockGroup", ShowDayTooltip);
const bool hud = AddSample("ui/screens/hud/player/PlayerHudGroup", FillPlayerHud) &&
                 AddSample("ui/screens/hud/player/PlayerHudGroup", ShowPvpCountdown, "pvp countdown") &&
                 AddSample({.Template = "ui/screens/hud/player/PlayerHudGroup",
                            .Variant = "fatigue danger",
                            .Fill = ShowFatigueDanger,
                            .Tidy = RestFromFatigue});
// The announcement hides the screens beneath it until it closes, which it does only seconds after the picture.
const bool death = AddSample("ui/screens/hud/effects/SideEffectGroup", PlayDeath, [](Node& screen) {
    Ref(screen.GetInChildren<DeathEffectControl>(Inactive::Include))->Close();
});

} // namespace

} // namespace Tarvish::Gallery
