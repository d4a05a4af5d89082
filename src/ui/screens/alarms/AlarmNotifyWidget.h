// The box of one notification: an icon or a portrait beside a few lines. A tap follows it up, a drag dismisses it.
// Only a box that stands shown takes the pointer: sliding in, moving to a new place and fading out it merely passes
// over what lies under it, which a player who tapped there was aiming at.
#pragma once

#include "audio/SoundTypes.h"
#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/events/PointerHandler.h"

#include <string>
#include <vector>

namespace Tarvish {

class AnimationWidget;
class UISprite;
class UISpriteLabel;
class UITexture;
class UIWidget;
struct AlarmStruct;

class AlarmNotifyWidget : public Component, public virtual PointerHandler {
    COMPONENT(AlarmNotifyWidget, Component)

public:
    /// Takes the content, and starts its time anew.
    void Set(const AlarmStruct& alarm);
    /// Fades in, sliding from the offset to that position.
    void Show(Vector3 position, Vector3 offset);
    /// Fades out, and then switches its node off.
    void Hide();
    /// Slides there, taking no tap on the way.
    void MoveTo(Vector3 position);
    void SetVisibleDuration(float duration) { _duration = duration; }
    float RemainingSeconds() const { return _duration; }

    /// Empty once it is hiding.
    const std::string& Key() const { return _key; }
    /// False while it fades out.
    bool IsShown() const { return _isActive; }
    int GetHeight() const;

    void OnClick() override;
    void OnDrag(Vector2 delta) override;

private:
    void OnUpdate() override;
    void TakeTaps(bool takes);

    Link<UISprite> _typeIcon;
    Link<UITexture> _portraitTexture;
    Link<UISpriteLabel> _textLable;
    Link<UIWidget> _expandArrow;
    Link<AnimationWidget> _animWidget;
    SoundEventType _sound;
    /// The last one serves for any more lines.
    std::vector<int> _heightByLineCount;

    std::string _key;
    Callback<> _viewMoreAction;
    float _duration = 0;
    /// Until it has slid in, or to its new place.
    float _settlingSeconds = 0;
    bool _isActive = false;
};

} // namespace Tarvish
