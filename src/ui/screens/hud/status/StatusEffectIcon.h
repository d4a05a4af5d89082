// One icon of a row of status effects: the effect's picture, an arrow for good or bad, a fill for the time left and a
// blink near its end. A new one flies in from above the player's head; a removed one sinks and fades.
#pragma once

#include "engine/base/Event.h"
#include "logic/status/StatusEffect.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <optional>
#include <vector>

namespace Tarvish {

class UILabel;
class UIPanel;
class UISprite;

class StatusEffectIcon : public UIWidget {
    COMPONENT(StatusEffectIcon, UIWidget)

public:
    using StatusEffect = Logic::StatusEffect;

    void Set(const StatusEffect& effect, Color color);
    /// Gathers the effect under the icon of its group.
    void SetGroup(const StatusEffect& effect, Color color);
    void SetIcon(const std::string& sprite, Color color);
    void SetStackCount(int count);
    /// Blinks in the last `alertTime` seconds.
    void UpdateEffect(float alertTime);
    void UpdateProgress();

    virtual Vector3 Position() const;
    virtual void SetPosition(Vector3 position);
    virtual void PlayFadeIn(Vector3 target);
    void PlayFadeOut();
    void SetIconAlpha(float alpha);
    void SetAlphaRatio(float ratio);
    void ChangeClippingChild(UIPanel* panel);
    void OnFinishFadeEffect();

    const std::optional<StatusEffect>& Data() const { return _data; }
    const std::vector<StatusEffect>& Groups() const { return _groups; }
    void ClearGroups() { _groups.clear(); }
    int Index() const { return _index; }
    void SetIndex(int index);
    bool IsPlayingEffect = false;
    bool IsRepositionRequired = false;

    Event<StatusEffectIcon*> FadeEffectFinished;

protected:
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override { UpdateProgress(); }
    void ApplyAlpha();
    void BeginEffect();

    Vector3 _fadeInTargetPos;
    float _alpha = 1;

private:
    static constexpr float FadeInStatesTime[] = {0.5f, 0.4f, 1.0f};
    static constexpr float SinkSeconds = 3;
    static constexpr float SinkDepth = 100;

    Routine FlyIn();
    Routine Sink();

    Link<UISprite> _icon;
    Ref<UISprite> _arrow;
    Ref<UILabel> _stackCountLabel;
    Ref<UISprite> _progressSprite;
    Ref<UISprite> _frameSprite;
    int _index = -1;
    float _alphaRatio = 1;
    std::vector<StatusEffect> _groups;
    Ref<UIPanel> _noneClippingPanel;
    std::vector<Ref<UIWidget>> _clippingChildWidgets;
    std::optional<StatusEffect> _data;
    bool _sinkWaiting = false;
    RoutineHandle _effect;
};

/// The icon of an event buff, which fades in where it stands.
class EventBuffStatusEffectIcon : public StatusEffectIcon {
    COMPONENT(EventBuffStatusEffectIcon, StatusEffectIcon)

public:
    Vector3 Position() const override;
    void SetPosition(Vector3 position) override;
    void PlayFadeIn(Vector3 target) override;

private:
    Routine FadeIn();
};

} // namespace Tarvish
