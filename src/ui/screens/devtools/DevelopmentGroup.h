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
    /// Upright over a full screen, between the bar and the title bar's close button, and the title's text.
    static constexpr float TitleGap = 8;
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
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void UpdateWidgetRect();
    /// Upright a full screen's tabs and first rows lie just under its title: over one, the bar stands in the title
    /// bar beside the close button, and elsewhere where its template has it.
    void KeepClearOfTheScreen();
    void OnCommands();
    void OnConsole();
    void OnStats();
    void OnAssets();

    Link<UIWidget> _container;
    Link<Node> _stats;
    Link<SelectableButton> _button;
    ListObjectPool<SelectableButton> _buttons;
    bool _isShow = true;
    bool _placeAgain = true;
    Rect _rect;
};

} // namespace Tarvish
