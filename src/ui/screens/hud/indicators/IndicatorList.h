// Short lines that slide in at the list's anchor, push the older ones a slot along, and go after a while or once
// pushed beyond the last visible slot.
#pragma once

#include "ui/screens/hud/indicators/IndicatorWidget.h"
#include "ui/toolkit/ListObjectPool.h"

#include <vector>

namespace Tarvish {

class IndicatorList : public UIWidget {
    COMPONENT(IndicatorList, UIWidget)

public:
    struct Item {
        Ref<IndicatorWidget> Wiget;
        float Since = 0;
        float Position = 0;
        int Index = 0;
        bool Finished = false;
    };

    void Show(const std::string& icon, const std::string& text, Color iconColor,
              const std::optional<IndicatorWidget::Gauge>& gauge = std::nullopt);
    void Init();
    Vector3 ToPosition(float slot) const;
    const std::vector<Item>& Items() const { return _items; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Item MakeItem(const std::string& icon, const std::string& text, Color iconColor,
                  const std::optional<IndicatorWidget::Gauge>& gauge);

    Link<IndicatorWidget> _baseWidget;
    int _maxIndicatorCount = 4;
    float _itemHeight = 40;
    float _duration = 4;
    float _fadeIn = 0.2f;
    float _fadeOut = 0.5f;
    float _scrollSpeed = 0.2f;
    bool _isUpScroll = true;
    ListObjectPool<IndicatorWidget> _indicators;
    std::vector<Item> _items;
    Vector2 _prefixMargin;
    bool _isInit = false;
};

} // namespace Tarvish
