// Turns the weather that the server announces into clouds, sound, falling particles and drops on the lens.
#pragma once

#include "audio/SoundTypes.h"
#include "core/scene/Singleton.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "render/particles/ParticleType.h"

namespace Tarvish {

class WeatherManager : public Singleton<WeatherManager> {
    COMPONENT(WeatherManager, Singleton)
public:
    NESTED_ENUM(Weather, Invalid = -1, Sunny, Cloudy, Rainy, HeavyRainy, Snowy, HeavySnowy, VolcanicAsh, VolcanicSign,
                VolcanicStorm, PVPStorm, PVPFog, ClimateSunny, ClimateSnowy, ClimateStorm);

    struct WeatherSound {
        /// The loop, and what plays once when another sound takes over.
        SoundEventType Start, End;
        FIELDS(Start, End)
    };

    struct WeatherParameter {
        WeatherSound Sound;
        ParticleType Particle;
        float Cloudiness = 0;
        FIELDS(Sound, Particle, Cloudiness)
    };

    /// With the server's own text, whenever that changes, even if it means the same weather.
    Event<const std::string&> WeatherChanged;

    /// Logs an error and gives Invalid for an unknown text.
    static Weather GetWeatherFromString(std::string_view text);

    Weather CurrentWeather() const { return _currentWeather; }
    /// Does nothing when it is the present weather.
    void SetWeather(const std::string& text);
    void SetWeather(Weather weather);
    void RefreshWeather() { SetWeather(_currentWeather); }

private:
    void OnAwake() override;
    void OnDestroy() override;

    void OnWeatherAnnounced(const std::string& text);
    void LayWaterFog();
    Routine BlendCloudiness(float target);
    void SwitchSound(const WeatherSound& sound);
    void SwitchParticle(const std::string& path);
    void SetLensEffect(Weather weather);

    float _weatherChangeTransitionTime = 2;
    float _fadeOutDuration = 2;
    OrderedMap<Weather, WeatherParameter> _weatherParameters;
    /// By tile set.
    OrderedMap<std::string, ParticleType> _waterFogs;

    Weather _currentWeather = Weather::Sunny;
    std::optional<std::string> _curWeatherString;
    bool _unknownWeatherLogged = false;
    RoutineHandle _cloudinessBlend;
    WeatherSound _currentWeatherSound;
    uint32_t _soundInstanceId = 0;
    std::string _weatherParticlePath;
    int _weatherParticleId = 0;
};

} // namespace Tarvish
