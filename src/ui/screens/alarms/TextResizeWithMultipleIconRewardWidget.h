// A reward banner that fits its texts and shows a row of icons: several skills up at once.
#pragma once

#include "ui/screens/alarms/TextResizeRewardWidget.h"
#include "ui/toolkit/ListObjectPool.h"

namespace Tarvish {

class RewardIconWidget;

class TextResizeWithMultipleIconRewardWidget : public TextResizeRewardWidget {
    COMPONENT(TextResizeWithMultipleIconRewardWidget, TextResizeRewardWidget)

public:
    void Set(const std::string& key, const AlarmRewardArgs& args) override;

protected:
    void OnInit() override;
    void Play() override;
    void UpdateLayout() override;

private:
    /// The first icon of the row, and the one the others are copied from.
    Link<RewardIconWidget> _rewardIconWidgetBase;
    Vector3 _originPos;
    ListObjectPool<RewardIconWidget> _rewardIconWidgets;
    bool _iconsReady = false;
};

} // namespace Tarvish
