// The PC magnifier and its floating names: a hot key, key hints on the nearest name, and the collect key's meaning
// in the world when the names are hidden.
#pragma once

#include "ui/screens/hud/cursor/GameCursorManager.h"
#include "ui/screens/hud/helpers/InteractionHelperGroupBase.h"
#include "ui/screens/hud/helpers/InteractionHelperLabel.h"
#include "ui/screens/hud/helpers/InteractionHelperList.h"

namespace Tarvish {

class InteractionHelperLabelKey;

class InteractionHelperLabel_PC : public InteractionHelperLabel, public IUICursorChangable {
    COMPONENT(InteractionHelperLabel_PC, InteractionHelperLabel)

public:
    void EnableHotKey(bool enable);
    void UpdateContents() override;
    bool IsHotKeyShown() const;
    /// With the keys shown over it.
    Box2 DrawnBox(const Node* space) const override;
    bool HotKeyPressed = false;

    bool IsCursorChangable() const override { return true; }
    /// The pointer over a name is that of the object it names.
    std::optional<GameCursorType> SpecifiedCursor() const override;

protected:
    void OnInit() override;

private:
    void MenuKeyPressed();

    Link<InteractionHelperLabelKey> _menuKey;
    Link<InteractionHelperLabelKey> _rideKey;
    bool _lockHotKey = false;
    /// The name is of the player's own pet that can be ridden: its keys are shown with what they do.
    bool _describesKeys = false;
};

class InteractionHelperList_PC : public InteractionHelperList {
    COMPONENT(InteractionHelperList_PC, InteractionHelperList)

public:
    void Init() override;
    void RefreshHelpers() override;
    void OnClickHelperLabel() override;
    void ShowShortcutOnDeadBody(bool show);
    static void EnableHotKey(InteractionHelperLabel* label, bool enable);

private:
    void OnLateUpdate() override;
    void SetupClosestHelper();
    void OnClickCollectKey();
    static Vector2 PlayerOnScreen();

    Ref<InteractionHelperLabelKey> _deadKey;
    Vector2 _deadKeyPosition{0, 40};
    float _recalcPeriod = 0.3f;
    float _recalculateAt = 0;
};

class InteractionHelperGroup_PC : public InteractionHelperGroupBase {
    COMPONENT(InteractionHelperGroup_PC, InteractionHelperGroupBase)

public:
    bool MagnifyingGlassDisabled() const { return _magnifyingGlassDisabled; }
    void SetMagnifyingGlassDisabled(bool disabled);
    void ToggleHelperListVisible() override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void RefreshButton();
    void ShowSearchButtonTooltip(bool show);

    bool _magnifyingGlassDisabled = false;
    /// The names were shown when the fight began, and come back when it ends.
    bool _hiddenByCombat = false;
};

} // namespace Tarvish
