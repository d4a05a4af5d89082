// The PC ring: six segments around the target, filled with placeholders, chosen by the mouse or the keys 1 to 6; an
// enemy that can be fought gets one large battle entry instead.
#pragma once

#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"

#include <set>

namespace Tarvish {

class InteractionBattleMenuWidget;
class RingMenuSelector;
class SelectableWidget;
class UISprite;

class InteractionMenuListWidget_PC : public InteractionMenuListWidgetBase {
    COMPONENT(InteractionMenuListWidget_PC, InteractionMenuListWidgetBase)

public:
    /// The Back key closes it while it shows.
    bool CloseMenus() override;
    /// Entries that cannot be done, and placeholders, keep what they show.
    void SetGatheringQueueList() override;
    void Show() override;
    void Hide() override;

    /// The page arrows wrap around.
    void OnClickNextArrow();
    void OnClickPrevArrow();
    const InteractionBattleMenuWidget& BattleMenu() const { return *_battleMenu; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void Reposition(bool instant) override;
    void ClearInvalidMenu() override;
    void SetMenuWidgetEvent(InteractionMenuWidgetBase& menu) override;

private:
    /// Every entry flies in again on the new page.
    void RefreshMenus();
    void RepositionBattleMenuItem();
    void RepositionMenuItems();
    void RepositionMenuItem(InteractionMenuWidgetBase& menu);
    /// A right click cancels one reserved repetition of the entry.
    void OnRightClickMenu(InteractionMenuWidgetBase& menu);
    void OnClickBattleMenu();
    /// The keys of RingMenu0 to RingMenu5 press and choose the entry of their slot.
    void ClickHotKey(const struct InputCommandMessage& message);
    /// Drops the target when the walking player has left it this far behind.
    void CloseOnDistance();
    /// Placeholders that lie over the local player's figure on screen are not drawn.
    void KeepPlayerInSight();
    void ShowWheel(bool shown);

    Link<InteractionBattleMenuWidget> _battleMenu;
    Link<RingMenuSelector> _menuSelector;
    Link<UILabel> _pageDesc;
    Ref<UISprite> _targetNameBg;
    float _maxDistanceFromPlayer = 1000;
    /// The slots whose keys went down in the ring: only their own release chooses.
    std::set<int> _pressedHotKeys;
};

} // namespace Tarvish
