// An entry of the PC ring: a segment of a six-slot ring. The ring's selector passes the pointer on to it; a badge
// counts the repetitions reserved or under way, and the count shown is what is left after them.
#pragma once

#include "engine/scene/Routine.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"

namespace Tarvish {

class InteractionMenuQueueWidget;

class InteractionMenuWidget_PC : public InteractionMenuWidgetBase {
    COMPONENT(InteractionMenuWidget_PC, InteractionMenuWidgetBase)

public:
    static constexpr int MenuCount = 6;
    /// Seconds that a ring key is held for a long press.
    static constexpr float LongPressDuration = 0.5f;

    /// Shows the key of its slot's command, or nothing for a placeholder.
    void UpdateShortcut();
    void SetEmpty() override;
    /// A placeholder over the player's own figure is not drawn, so the ring never hides whom it serves.
    void SetOverPlayer(bool over);
    void SetWaringText(const std::string& text, bool emphasis) override;
    void SetReservedQueueList(const std::optional<QueueItems>& items) override;
    /// The count less the repetitions reserved or under way.
    void UpdateDescription();
    /// Pressed by the pointer or by its ring key; an entry with a count shows how long until all are chosen.
    void SetPress(bool pressed, bool shortcut);
    void PlayPressGauge();
    void StopPressGauge();
    /// What the ring's selector passes on: each stops the press gauge.
    void SetClick();
    void SetRightClick();
    void SetLongPress();
    void SetHovered(bool hovered);
    /// The slot's decorations, and the name on the side of the ring where the entry stands.
    void UpdateUIPosition() override;

protected:
    void OnInit() override;
    void OnSet() override;
    /// A refused entry looks disabled; the entry's own colour shows only while it is idle or hovered.
    void RefreshIconTextureColor() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    /// The interaction system runs this entry now.
    bool IsRunningNow() const;
    /// A ring key held long enough chooses all.
    Routine KeyHold();

    Ref<class InteractionMenuPresetActivator> _presetActivator;
    Ref<UILabel> _shortcut;
    /// Says that gathering everything takes the source away.
    Ref<UILabel> _infoTooltipLabel;
    /// One a state: normal, selected, pressed, disabled, hovered.
    std::vector<Color> _iconColors;
    Ref<InteractionMenuQueueWidget> _queueLabel;
    Ref<Node> _bgNormal;
    Ref<Node> _bgDisabled;
    float _emptyAlpha = 0.5f;
    /// Fills while a press goes on towards a long press.
    Ref<UISprite> _longPressGauge;
    float _pressGaugeWaitTime = 0.1f;
    float _pressGaugeDuration = 0.4f;
    std::shared_ptr<Logic::Timer::Timer> _pressTimer;
    RoutineHandle _keyPressBinder;
};

} // namespace Tarvish
