// The tabs of the settings screen: down its side, or along its top in portrait.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

class ConfigTabItem;
class QScrollView;

class ConfigTabWidget : public Component {
    COMPONENT(ConfigTabWidget, Component)

public:
    /// With the page whose tab has become the selected one.
    Event<const std::string&> TabClicked;

    /// The pages that have something to show in the present kind of world.
    static std::vector<std::string> EnumerateSettings();

    /// Makes the tabs and selects the first; only the first call counts.
    void Init();
    bool IsInit() const { return _isInit; }
    const std::string& CurrentCategory() const { return _currentCategory; }
    void SelectTab(int index);
    void SelectTab(std::string_view category);
    void Reposition();

private:
    void CreateTabs();
    void OnTabClick();
    ConfigTabItem& Tab(int index) const;

    Link<QScrollView> _scrollView;

    int _currentIndex = -1;
    bool _isInit = false;
    std::string _currentCategory;
};

} // namespace Tarvish
