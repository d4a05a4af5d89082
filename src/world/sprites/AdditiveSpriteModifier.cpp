/*
 * Swings a sprite's alpha back and forth between two limits that depend on the time of day, one
 * step per update.
 */
#include "world/sprites/AdditiveSpriteModifier.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "world/environment/TimeGauge.h"
#include "world/sprites/SpriteManager.h"
#include "world/sprites/SpriteView.h"

namespace Tarvish {

DEFINE_COMPONENT(AdditiveSpriteModifier);

void AdditiveSpriteModifier::Initialize(SpriteView* sprite) {
    _sprite = sprite;
    _ratio = Random::Range(0.0f, SpriteManager::Instance()->AdditiveFrequency);
    OnUpdate();
}

void AdditiveSpriteModifier::OnUpdate() {
    const SpriteManager& settings = *SpriteManager::Instance();
    const bool isNight = TimeGauge::CheckTime(settings.AdditiveBeginTime, settings.AdditiveEndTime);
    const float low = isNight ? settings.AdditiveMinInNight : settings.AdditiveMinInDay;
    const float high = isNight ? settings.AdditiveMaxInNight : settings.AdditiveMaxInDay;
    // The direction turns only once a limit has been passed. When night ends with the level above
    // the day's maximum, it therefore glides down instead of jumping.
    if (_ratio > high)
        _direction = -1;
    else if (_ratio < low)
        _direction = 1;
    // One sweep takes 1 / AdditiveFrequency seconds whatever the limits: from 0.2 to 0.6 at
    // frequency 0.5 it moves 0.2 a second, so 2 seconds.
    _ratio += (high - low) * Time::Delta() * settings.AdditiveFrequency * _direction;
    if (_sprite) _sprite->SetColor(Colors::White.WithAlpha(Clamp01(_ratio)));
}

} // namespace Tarvish
