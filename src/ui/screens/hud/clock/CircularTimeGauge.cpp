/*
 * Draws the time of day in two ways, as a dial for the current day or night and as a bar with a
 * moving cursor, both reading TimeGauge every frame. The dial also reacts to events: a change
 * between day and night replays its animation and renews an open tooltip, and a change of weather
 * may open one. ShowTooltip stores an end time and a text format, which the countdown's delegate
 * reads again at each update. The bar works out its turning points in OnEnable, and OnUpdate
 * relies on them.
 */
#include "ui/screens/hud/clock/CircularTimeGauge.h"

#include "app/GameManager.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "data/islands/DayCycles.h"
#include "engine/math/Scalar.h"
#include "logic/pvp/PvpIslandSystem.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "world/environment/TimeGauge.h"
#include "world/environment/WeatherManager.h"

namespace Tarvish {

DEFINE_COMPONENT(CircularTimeGauge, _gauge, _gaugeLine, _tweenerPlayer, _weatherChangeSprite);
DEFINE_COMPONENT(TimeGaugeWidget, _bgLine, _cursor, _split);

namespace {

using Weather = WeatherManager::Weather;

// Passed to the tweener player as the group to play, so these numbers must match the groups set up
// on it.
constexpr int NightfallGroup = 0;
constexpr int SunriseGroup = 1;

// What the clock's tooltip calls the weather.
const bool weatherNamed = L10N::T::NameEnumerators({{Weather::Sunny, "맑음"},
                                                    {Weather::Cloudy, "흐림"},
                                                    {Weather::Rainy, "비"},
                                                    {Weather::HeavyRainy, "폭우"},
                                                    {Weather::Snowy, "눈"},
                                                    {Weather::HeavySnowy, "폭설"},
                                                    {Weather::VolcanicAsh, "화산재"},
                                                    {Weather::VolcanicSign, "화산 징후"},
                                                    {Weather::VolcanicStorm, "화산 폭풍"},
                                                    {Weather::PVPStorm, "폭풍"},
                                                    {Weather::PVPFog, "안개"},
                                                    {Weather::ClimateSunny, "맑음"},
                                                    {Weather::ClimateSnowy, "눈"},
                                                    {Weather::ClimateStorm, "폭풍"}});
// The bool is there so that the registration runs during static initialisation. A new weather
// needs an entry both here and in the names above, since the tooltip looks up both.
const bool weatherIcons = IconMap::Register({{Weather::Sunny, "icon_weather_sunny"},
                                             {Weather::Cloudy, "icon_weather_cloudy"},
                                             {Weather::Rainy, "icon_weather_rainy"},
                                             {Weather::HeavyRainy, "icon_weather_pouring"},
                                             {Weather::Snowy, "icon_weather_snowy"},
                                             {Weather::HeavySnowy, "icon_weather_snowy"},
                                             {Weather::VolcanicAsh, "icon_weather_fog"},
                                             {Weather::VolcanicSign, "icon_weather_fog"},
                                             {Weather::VolcanicStorm, "icon_weather_lightning"},
                                             {Weather::PVPStorm, "icon_weather_lightning"},
                                             {Weather::PVPFog, "icon_weather_fog"},
                                             {Weather::ClimateSunny, "icon_weather_sunny"},
                                             {Weather::ClimateSnowy, "icon_weather_snowy"},
                                             {Weather::ClimateStorm, "icon_weather_lightning"}});

/// The weather is the host's: a visitor's clock offers no change of it.
bool ChangesWeather() {
    return GameManager::IsHosting();
}

} // namespace

void CircularTimeGauge::OnAwake() {
    TimeGauge::IsSunUpChanged.Add(this, &CircularTimeGauge::SwitchPhase);
    // The event reports only later changes, so the phase that already holds is set up by hand.
    SwitchPhase();
    // The PvP island keeps its own time.
    PvpIslandSystem::Instance()->GameStarted.Add(this, [this] { GetNode()->SetActive(false); });
    if (WeatherManager::Exist())
        WeatherManager::Instance()->WeatherChanged.Add(this, [this] {
            // In the online mode the tooltip's text leaves the weather out, so a change of weather
            // does not open it.
            if (GameManager::ClusterMode != ClusterMode::Online) ShowTooltip(WeatherTooltipSeconds);
        });
    PointerEvents::Get(GetNode())->Clicked.Add(this, [this] { OnClick(); });
}

void CircularTimeGauge::OnStart() {
    if (_weatherChangeSprite) _weatherChangeSprite->SetActive(ChangesWeather());
}

void CircularTimeGauge::OnUpdate() {
    // The fill shrinks as the phase passes: at a normalized time of 0.25 it is 0.75, and the line
    // stands at 270 degrees. Both use the same fraction and so move together.
    const float fill = 1 - TimeGauge::GetNormalizedTimeForDayNight();
    _gauge->SetFillAmount(fill);
    _gaugeLine->GetNode()->SetLocalRotation(glm::angleAxis(glm::radians(fill * 360), Vector3(0, 0, 1)));
}

void CircularTimeGauge::OnClick() {
    // The host's click only sends a message and changes nothing here; for others it opens the
    // tooltip.
    if (ChangesWeather())
        Connections::Frontend().Send(Messages::Cheat{._Cheat = "weather"});
    else
        ShowTooltip(ClickTooltipSeconds);
}

void CircularTimeGauge::ShowDial(bool shown) {
    _gauge->GetNode()->SetActive(shown);
    _gaugeLine->GetNode()->SetActive(shown);
}

void CircularTimeGauge::SwitchPhase() {
    if (_tweenerPlayer) {
        // The dial stays hidden while the animation plays, and the callback at its end shows it
        // again. Without a tweener player the dial is left as it is.
        ShowDial(false);
        _tweenerPlayer->ResetToFirst();
        _tweenerPlayer->Play(true, {this, [this] { ShowDial(true); }}, 0,
                             TimeGauge::IsSunUp() ? SunriseGroup : NightfallGroup);
    }
    // An open tooltip still counts down to the change that has just happened, so it is shown anew
    // with the next end time and text.
    if (_tooltip) ShowTooltip(ClickTooltipSeconds);
}

std::string CircularTimeGauge::GetTooltipTextFormat() {
    const bool day = TimeGauge::IsSunUp();
    const std::string icon = day ? "icon_sun_02" : "icon_moon_01";
    const std::string title = day ? L10N::T::_("낮") : L10N::T::_("밤");
    const std::string line = day ? L10N::T::_("밤까지 {0} 남음") : L10N::T::_("낮까지 {0} 남음");
    // An argument is not formatted again, so the line's own {0} is left for the countdown.
    const std::string& countdown = line;
    if (GameManager::ClusterMode == ClusterMode::Online)
        return L10N::T::Format("<em>[align=0.5][size=28][icon={0}]{1}[/size][/align]</em>\n{2}", icon, title,
                               countdown);
    // Without a weather manager the text falls back to sunny.
    const Weather weather = WeatherManager::Exist() ? WeatherManager::Instance()->CurrentWeather() : Weather::Sunny;
    return L10N::T::Format("<em>[align=0.5][size=28][icon={0}]{1}[/size][/align]</em>  [icon={2}]{3}\n{4}", icon, title,
                           IconMap::Get(weather), L10N::T::GetName(weather), countdown);
}

void CircularTimeGauge::ShowTooltip(float seconds) {
    // The end is kept as a point in server time, so late or uneven updates do not make the
    // countdown drift: with 90 left at server time 1000, it is 1090 however often the text is
    // refreshed.
    _tooltipEndTime = TimeGauge::GetRemainTimeForDayOrNight() + Connections::Frontend().GetPredictedServerTime();
    _tooltipFormat = GetTooltipTextFormat();
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    // Stored before the tooltip is filled and shown, because the delegate below goes through this
    // reference to ask for a new layout.
    _tooltip = tooltip;
    SyncString countdown(SyncString::UpdateDelegate{
        this, [this](std::string& text, float& period) {
            SyncString::UpdateRemainTimeMsg(_tooltipEndTime, _tooltipFormat, text, period, {}, 2, "sec");
            // The text can change its width as the time runs down, so size and position are worked
            // out again after each update.
            if (_tooltip) _tooltip->MarkAsChanged(TooltipBase::ChangedType::RefreshLayoutAndPosition);
        }});
    tooltip->Set(SyncString(), SyncString(), countdown, 0, 0);
    tooltip->Direction = TooltipBase::TooltipDirection::Horizontal;
    tooltip->Show(_gauge->GetNode(), Vector2(0, 0), seconds);
    // Clearing the reference at the end keeps SwitchPhase from reopening a tooltip that has gone,
    // and lets IsTooltipShown answer false.
    tooltip->AddOnFinished({this, [this] { _tooltip = nullptr; }});
}

void TimeGaugeWidget::OnEnable() {
    if (!TimeGauge::DateTimeYaml) {
        GetNode()->SetActive(false);
        return;
    }
    // The clock's own hours: they are the record's, or the defaults where its lists are short.
    const float sunrise = static_cast<float>(TimeGauge::SunriseBegin) / TimeGauge::HoursPerDay;
    const float sunset = static_cast<float>(TimeGauge::SunsetEnd) / TimeGauge::HoursPerDay;
    // The middle of the day and the middle of the night, as fractions of a whole day. With sunrise
    // at 6 and sunset at 20 of 24 hours, they are 0.542 and 1.042, and the second wraps to 0.042.
    _left = (sunrise + sunset) / 2;
    _right = (sunset + sunrise + 1) / 2;
    if (_right > 1) _right -= 1;
    if (_split) {
        Vector3 position = _split->GetNode()->LocalPosition();
        // The cursor passes this point at both sunrise and sunset. With the hours 6 and 20 the
        // mark stands at 0.583 of the bar, and OnUpdate gives the same p for t = 0.25 and t =
        // 0.833.
        position.x = EdgeX(sunset - sunrise);
        _split->GetNode()->SetLocalPosition(position);
    }
}

// Maps 0 to the bar's left edge and 1 to its right, in the bar's local space. Callers write the
// result into local positions, so the cursor and the mark must be laid out in that same space.
float TimeGaugeWidget::EdgeX(float fraction) const {
    const Box2 box = _bgLine->LocalBox();
    return Lerp(box.Min.x, box.Max.x, fraction);
}

void TimeGaugeWidget::OnUpdate() {
    const float t = TimeGauge::GetNormalizedTime();
    float p = 0;
    float turn = 0;
    if (t < _left) {
        // Before midday the cursor runs from right to left, measured from the last middle of the
        // night, which may lie before t = 0. With sunrise at 6 and sunset at 18, _right is 1 and
        // midnight becomes 0, so t = 0 gives p = 1 and t = 0.25 gives 0.5.
        const float midnight = _right > _left ? _right - 1 : _right;
        p = 1 - 2 * (t - midnight);
        turn = 90;
    } else {
        // From midday on it runs back to the right: with the same hours, t = 0.5 gives 0 and t =
        // 0.75 gives 0.5. The opposite turn makes the cursor face the other way.
        p = 2 * (t - _left);
        turn = -90;
    }
    Vector3 position = _cursor->LocalPosition();
    // The clamp keeps the cursor on the bar where p leaves the range from 0 to 1; its other
    // coordinates stay as they were laid out.
    position.x = EdgeX(Clamp01(p));
    _cursor->SetLocalPosition(position);
    _cursor->SetLocalRotation(glm::angleAxis(glm::radians(turn), Vector3(0, 0, 1)));
}

} // namespace Tarvish
