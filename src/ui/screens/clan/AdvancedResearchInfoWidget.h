// The strip of the tribe's advanced researches on the base page: an icon for each, whether it runs or not.
#pragma once

#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish::Messages {
struct ClanResearchList;
}

namespace Tarvish::UI {

class ClanResearchIconWidget;

class AdvancedResearchInfoWidget : public UIWidget {
    COMPONENT(AdvancedResearchInfoWidget, UIWidget)

public:
    static constexpr float IconGap = 35;
    static constexpr float RightInset = 40;

    void Refresh();
    void OnClanResearchList(const Messages::ClanResearchList& list);

private:
    void Init();

    ListObjectPool<ClanResearchIconWidget> _iconList;
    bool _isInit = false;
};

} // namespace Tarvish::UI
