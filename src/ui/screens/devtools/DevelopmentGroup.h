// The developer bar of debug builds: buttons that open the cheat columns and the console and show the statistics.
#pragma once

#include "engine/math/Rect.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/toolkit/ListObjectPool.h"

namespace Tarvish {

class SelectableButton;
class UIWidget;

class DevelopmentGroup : public UIBase {
    COMPONENT(DevelopmentGroup, UIBase)

public:
    static constexpr const char* StatsPreference = "Development:Stats";
    static constexpr float ButtonGap = 5;
    /// Where artists look at the assets under a day and night of lights.
    static constexpr const char* AssetTestScene = "AssetTest";

    /// The setting "hide_debug_ui" has changed.
    static void HideDebugUi(bool hidden);
    /// A shake of the device shows the bar if it is hidden, and hides it if it shows.
    static void ToggleDebugUi();

    void Show();
    void Hide();
    bool IsStatsShown() const;

private:
    void OnStart() override;
    void UpdateWidgetRect();
    void OnCommands();
    void OnConsole();
    void OnStats();
    void OnAssets();

    Link<UIWidget> _container;
    Link<Node> _stats;
    Link<SelectableButton> _button;
    ListObjectPool<SelectableButton> _buttons;
    bool _isShow = true;
    Rect _rect;
};

} // namespace Tarvish
