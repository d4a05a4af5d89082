/*
 * Translates the server's text into a Weather and applies the parameters that the scene holds for
 * it. The text overload of SetWeather skips the present weather, while the enum overload applies
 * it again, which is what RefreshWeather relies on. Sound and particles are each compared with
 * what is already running, so a refresh does not restart them. The raw text is tracked apart from
 * the enum, for the listeners of WeatherChanged.
 */
#include "world/environment/WeatherManager.h"

#include "audio/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "net/Connections.h"
#include "net/messages/world/Terrain.h"
#include "render/camera/MainCamera.h"
#include "render/camera/OverlayCamera.h"
#include "render/particles/ParticleManager.h"
#include "render/screen/CustomColorCorrectionEffect.h"
#include "world/environment/CloudUpdater.h"
#include "world/terrain/TerrainMeta.h"

#include <algorithm>

namespace Tarvish {
namespace {

using Weather = WeatherManager::Weather;

// Both rains use the same lens effect and differ in this strength only.
constexpr float RainyScreenAlpha = 0.35f, HeavyRainyScreenAlpha = 0.6f;

// Texts must match exactly. Several may share a weather: going from pvp_storm_01 to pvp_storm_02
// raises WeatherChanged but leaves clouds, sound and particles alone.
constexpr std::pair<std::string_view, Weather> WeatherTexts[] = {
    {"sunny", Weather::Sunny},
    {"cloudy", Weather::Cloudy},
    {"rainy", Weather::Rainy},
    {"heavy_rainy", Weather::HeavyRainy},
    {"snowy", Weather::Snowy},
    {"heavy_snowy", Weather::HeavySnowy},
    {"volcanic_ash", Weather::VolcanicAsh},
    {"volcanic_sign", Weather::VolcanicSign},
    {"volcanic_storm", Weather::VolcanicStorm},
    {"pvp_fog", Weather::PVPFog},
    {"pvp_rain", Weather::Rainy},
    {"pvp_storm_sign", Weather::Rainy},
    {"pvp_storm_01", Weather::PVPStorm},
    {"pvp_storm_02", Weather::PVPStorm},
    {"climate_sunny", Weather::ClimateSunny},
    {"climate_snowy", Weather::ClimateSnowy},
    {"climate_storm", Weather::ClimateStorm},
};

} // namespace

DEFINE_COMPONENT(WeatherManager, _weatherChangeTransitionTime, _fadeOutDuration, _weatherParameters, _waterFogs);

Weather WeatherManager::GetWeatherFromString(std::string_view text) {
    for (const auto& [name, weather] : WeatherTexts) {
        if (name == text) return weather;
    }
    Log::Error("Unknown Weather: " + std::string(text));
    return Weather::Invalid;
}

void WeatherManager::OnAwake() {
    // Done before the subscription below, so the particles are handed to the cache before an
    // announcement can ask for one.
    for (const auto& [weather, parameter] : _weatherParameters) ParticleManager::Cache(parameter.Particle);
    Connections::Frontend().On<Messages::Weather>(
        this, [this](const Messages::Weather& message) { OnWeatherAnnounced(message._Weather); });
    LayWaterFog();
}

void WeatherManager::OnDestroy() {
    // An id of 0 stands for no running sound.
    if (_soundInstanceId != 0) SoundManager::StopEvent(_soundInstanceId, _fadeOutDuration);
}

void WeatherManager::LayWaterFog() {
    const auto fog = _waterFogs.find(TerrainMeta::TileSet);
    if (fog == _waterFogs.end()) return;
    // The particle's id is not kept, so later changes of weather leave this fog in place.
    ParticleManager::EmitFollow(fog->second, MainCamera::Instance()->TargetTransform);
    if (auto* clouds = GetNode()->Get<CloudUpdater>()) clouds->SetEnabled(false);
}

void WeatherManager::OnWeatherAnnounced(const std::string& text) {
    // A weather that this game does not know, as a host of another version or a stranger may send, changes nothing
    // here and is told once.
    const bool isKnown = std::ranges::any_of(WeatherTexts, [&](const auto& known) { return known.first == text; });
    // Tested beforehand because GetWeatherFromString logs an error at every unknown text, which
    // would defeat logging just once.
    if (isKnown) SetWeather(text);
    // The flag is set only when the text is unknown, as && stops before the exchange otherwise.
    if (!isKnown && !std::exchange(_unknownWeatherLogged, true)) Log::Error("Refused the unknown weather " + text);
    // Comes after SetWeather, so listeners find CurrentWeather already updated. The stored text
    // starts out empty as an optional, so the first announcement is always raised, and unknown
    // texts are passed on too.
    if (std::exchange(_curWeatherString, text) != text) WeatherChanged.Raise(text);
}

void WeatherManager::SetWeather(const std::string& text) {
    const Weather weather = GetWeatherFromString(text);
    if (weather != Weather::Invalid && weather != _currentWeather) SetWeather(weather);
}

void WeatherManager::SetWeather(Weather weather) {
    // Set before the look-up: a weather without parameters still counts as the current one, while
    // clouds, sound, particles and lens stay as they were.
    _currentWeather = weather;
    const auto found = _weatherParameters.find(weather);
    if (found == _weatherParameters.end())
        return Log::Error("Invalid Weather Parameter - " + std::string(EnumName(weather)));

    const WeatherParameter& parameter = found->second;
    // Two blends running together would both write Cloudiness in every frame, so the old one ends
    // first.
    _cloudinessBlend.Stop();
    _cloudinessBlend = StartRoutine(BlendCloudiness(parameter.Cloudiness));
    SwitchSound(parameter.Sound);
    SwitchParticle(parameter.Particle.Path);
    SetLensEffect(weather);
}

Routine WeatherManager::BlendCloudiness(float target) {
    const auto grading = CustomColorCorrectionEffect::Instance();
    // Starts from the value on screen, so a blend that cuts another short does not jump. From 0.2
    // to 0.8 over 2 seconds, it stands at 0.35 after half a second.
    const float from = grading->Cloudiness;
    for (float elapsed = 0; elapsed < _weatherChangeTransitionTime; elapsed += Time::Delta()) {
        grading->Cloudiness = Lerp(from, target, elapsed / _weatherChangeTransitionTime);
        co_await NextFrame();
    }
    // The loop ends before the fraction reaches 1, so the exact target is set here. With a
    // transition time of 0 the loop, and its division, are skipped and the target applies at once.
    grading->Cloudiness = target;
}

void WeatherManager::SwitchSound(const WeatherSound& sound) {
    if (sound.Start.Path == _currentWeatherSound.Start.Path && sound.End.Path == _currentWeatherSound.End.Path) return;
    // The outgoing sound's End is played before the member holding it is overwritten.
    if (!_currentWeatherSound.End.Path.empty()) SoundManager::PlayEvent(_currentWeatherSound.End.Path, {}, true);
    _currentWeatherSound = sound;
    SoundManager::StopEvent(_soundInstanceId, _fadeOutDuration);
    // A weather without a loop leaves 0, which OnDestroy reads as nothing to stop.
    _soundInstanceId = sound.Start.Path.empty() ? 0 : SoundManager::PlayEvent(sound.Start.Path, {}, true);
}

void WeatherManager::SwitchParticle(const std::string& path) {
    // Stores the new path and compares the old one in a single step; the same path leaves the
    // running particle untouched.
    if (std::exchange(_weatherParticlePath, path) == path) return;
    // The id is copied for the action below, since the member takes the new particle's id at the
    // end of this method.
    if (const int previous = _weatherParticleId) {
        // What is still falling stays behind instead of following the camera.
        const auto leaveBehind = [previous](Node* particle) {
            // Detached at its present place in the world first, and stopped after that.
            particle->SetParentKeepingWorld(ParticleManager::Instance()->GetNode());
            ParticleManager::Stop(previous);
        };
        ParticleManager::Instance()->RegisterAction(previous, {this, leaveBehind});
    }
    _weatherParticleId = ParticleManager::EmitFollow(path, MainCamera::Instance()->TargetTransform);
}

void WeatherManager::SetLensEffect(Weather weather) {
    using enum OverlayCamera::ScreenParticleEffect;
    // The lens effect is optional: without an overlay camera the rest of the weather still
    // applies. Any weather but the two rains clears it.
    if (!OverlayCamera::HasInstance()) return;
    if (weather == Weather::Rainy || weather == Weather::HeavyRainy)
        OverlayCamera::Instance()->SetFullscreenEffect(Rainy, weather == Weather::Rainy ? RainyScreenAlpha
                                                                                        : HeavyRainyScreenAlpha);
    else
        OverlayCamera::Instance()->SetFullscreenEffect(None);
}

} // namespace Tarvish
