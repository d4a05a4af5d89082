/*
 * Adds a row of pooled icons, centred on the base icon's first position, to the banner that fits
 * its texts. Set fills the pool before handing over to the parent, layout spreads the icons, and
 * Play starts their tweens after the banner's own.
 */
#include "ui/screens/alarms/TextResizeWithMultipleIconRewardWidget.h"

#include "ui/screens/alarms/RewardIconWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(TextResizeWithMultipleIconRewardWidget, _rewardIconWidgetBase);

void TextResizeWithMultipleIconRewardWidget::OnInit() {
    TextResizeRewardWidget::OnInit();
    // Set may already have run OnInit, so the flag keeps the pool from being set up twice and a
    // shifted base icon from being taken as the origin.
    if (std::exchange(_iconsReady, true)) return;
    _originPos = _rewardIconWidgetBase->GetNode()->LocalPosition();
    _rewardIconWidgets.BaseObject = _rewardIconWidgetBase.Get();
    _rewardIconWidgets.UseBase = true;
    _rewardIconWidgets.Init();
}

void TextResizeWithMultipleIconRewardWidget::Set(const std::string& key, const AlarmRewardArgs& args) {
    if (!_iconsReady) OnInit();
    if (args.ExtraIcons) {
        _rewardIconWidgets.BeginLoad();
        for (const ItemIcon& icon : *args.ExtraIcons) _rewardIconWidgets.GetNext()->Set(icon, args.IconScale);
        _rewardIconWidgets.EndLoad();
    } else {
        _rewardIconWidgets.Clear();
    }
    TextResizeRewardWidget::Set(key, args);
}

void TextResizeWithMultipleIconRewardWidget::Play() {
    TextResizeRewardWidget::Play();
    for (RewardIconWidget* icon : _rewardIconWidgets) icon->PlayTweener();
}

void TextResizeWithMultipleIconRewardWidget::UpdateLayout() {
    const float width = static_cast<float>(_rewardIconWidgetBase->Width());
    const int count = _rewardIconWidgets.Count();
    for (int index = 0; index < count; ++index) {
        // Three icons 100 wide around x = 0 land at -100, 0 and 100; a single one stays on the
        // origin.
        const float x = _originPos.x - width * static_cast<float>(count - 1) / 2 + static_cast<float>(index) * width;
        _rewardIconWidgets[index]->GetNode()->SetLocalPosition({x, _originPos.y, _originPos.z});
    }
    TextResizeRewardWidget::UpdateLayout();
}

} // namespace Tarvish
