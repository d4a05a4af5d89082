// The PC ring: six segments around the target, filled with placeholders, chosen by the mouse or the keys 1 to 6.
#pragma once

#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"

namespace Tarvish {

class RingMenuSelector;
class SelectableWidget;

class InteractionMenuListWidget_PC : public InteractionMenuListWidgetBase {
    COMPONENT(InteractionMenuListWidget_PC, InteractionMenuListWidgetBase)

public:
    /// The Back key closes it.
    bool CloseMenus() override;
    /// Entries that cannot be done, and placeholders, keep what they show.
    void SetGatheringQueueList() override;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void Reposition(bool instant) override;
    void ClearInvalidMenu() override;
    void SetMenuWidgetEvent(InteractionMenuWidgetBase& menu) override;

private:
    void TurnPage(int step);
    /// The keys of RingMenu0 to RingMenu5 press and choose the entry of their slot.
    void ClickHotKey(const struct InputCommandMessage& message);
    /// Drops the target when the walking player has left it this far behind.
    void CloseOnDistance();

    Link<RingMenuSelector> _selector;
    Link<SelectableWidget> _nextArrow;
    Link<SelectableWidget> _prevArrow;
    Link<UILabel> _pageDesc;
    float _maxDistanceFromPlayer = 1000;
};

} // namespace Tarvish
