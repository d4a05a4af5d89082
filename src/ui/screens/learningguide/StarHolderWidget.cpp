/*
 * Makes a fixed row of stars and gives each the lit or unlit look by its index. SetEnabled chooses
 * the pair of looks and SetStars the count. Both repaint the whole row through Refresh.
 */
#include "ui/screens/learningguide/StarHolderWidget.h"

#include "engine/scene/Node.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(StarHolderWidget, Keyed("base-star", _baseStar), _iconStarOn, _iconStarOff, _iconStarOnDisabled,
                 _iconStarOffDisabled, _maxCount);

void StarHolderWidget::Init() {
    if (std::exchange(_initialized, true)) return;
    _baseStar.Init();
    _baseStar.Set(_maxCount);
    const UISprite* first = _baseStar.BaseObject.Get();
    const Vector3 start = first ? first->GetNode()->LocalPosition() : Vector3{};
    const float width = first ? static_cast<float>(first->Width()) : 0.f;
    for (int index = 0; index < _baseStar.Count(); ++index)
        _baseStar[index]->GetNode()->SetLocalPosition(start + Vector3(width * static_cast<float>(index), 0, 0));
    // This first call picks the looks, which are unset until then.
    if (!_isEnabled) SetEnabled(true);
}

void StarHolderWidget::SetEnabled(bool enabled) {
    // Before Init even an unchanged value goes through, so that the looks get chosen.
    if (_isEnabled == enabled && _initialized) return;
    _isEnabled = enabled;
    _iconForOn = enabled ? _iconStarOn : _iconStarOnDisabled;
    _iconForOff = enabled ? _iconStarOff : _iconStarOffDisabled;
    Refresh();
}

void StarHolderWidget::SetStars(int count) {
    Init();
    _starCount = count;
    Refresh();
}

void StarHolderWidget::Refresh() {
    // A count of 3 lights indexes 0 to 2.
    for (int index = 0; index < _baseStar.Count(); ++index)
        (index < _starCount ? _iconForOn : _iconForOff).Set(*_baseStar[index]);
}

} // namespace Tarvish
