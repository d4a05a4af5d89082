/*
 * Decides whether a promotion link is due, shows its texts, colour and picture, and opens its
 * target on a click. Set keeps a copy of the link, which OnClick reads later, so the caller's list
 * need not outlive the banner.
 */
#include "ui/screens/shop/PromotionBannerWidget.h"

#include "core/colors/ColorExtensions.h"
#include "core/time/Times.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <limits>

namespace Tarvish {

DEFINE_COMPONENT(PromotionBannerWidget, _background, _title, _desc, _hudText, _picture);

bool PromotionBannerWidget::IsShowPeriod(const Yaml::PromotionLink& link) {
    const double now = Times::ServerNow();
    constexpr double Never = std::numeric_limits<double>::max();
    // Both comparisons are strict, so the exact start and end moments lie outside the period. The
    // fallbacks are the lowest and highest double, which leave a side without a usable date
    // unbounded.
    return Times::ParseDateTimeToUnixTime(link.StartAt, -Never) < now &&
           now < Times::ParseDateTimeToUnixTime(link.EndAt, Never);
}

void PromotionBannerWidget::Set(const Yaml::PromotionLink& link) {
    _data = link;
    if (_title) _title->SetText("<em>" + link.MainText.ToString() + "</em>");
    if (_desc) _desc->SetText(link.SubText.ToString());
    if (_hudText) _hudText->SetText(link.HudText.ToString());
    _background->SetColor(Strings::ToColor(link.BackgroundColor));
    if (_picture) {
        _picture->SetSprite(link.Image);
        _picture->GetNode()->SetActive(!link.Image.empty() && _picture->IsValid());
    }
}

void PromotionBannerWidget::OnClick() {
    if (!_data.WebLink.empty())
        UIUtility::OpenUri(_data.MainText, _data.WebLink);
    else if (!_data.CommodityId.empty())
        UIUtility::OpenUri({}, "ui://Shop/Commodity/" + _data.CommodityId);
}

} // namespace Tarvish
