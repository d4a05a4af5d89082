/*
 * Fills the confirmation's labels from one commodity and builds the texts for its purchase limit
 * and its notices. Set drives the whole view, while the two text builders are static and can be
 * called without it. The caption area is hidden when there is no description, notice or link.
 */
#include "ui/screens/shop/ShopCommodityInfoView.h"

#include "app/platform/Platform.h"
#include "app/platform/VexaCountry.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "core/text/Strings.h"
#include "logic/shop/Commodity.h"
#include "net/Connections.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/screens/shop/RecommendMarker.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(ShopCommodityInfoView, _iconTexture, _titleLabel, _priceLabel, _recommendMarker, _purchaseLimitLabel,
                 _captionScrollView, _captionLabel);

using L10N::T::_;

namespace {

// The maker's page of the terms of purchase, which Korean law asks a store product to name.
constexpr std::string_view PurchaseTermsUrl = "https://www.tarvish.org/terms/purchase";

} // namespace

void ShopCommodityInfoView::Set(Logic::Shop::Commodity& commodity) {
    _iconTexture->SetIcon(commodity.GetIcon(true), false);
    _titleLabel->SetText(commodity.Title());
    _priceLabel->SetText(commodity.GetCurrencyText(true));
    _recommendMarker->Set(commodity);
    SetPurchaseLimitLabel(commodity);

    std::string caption;
    std::string link;
    const std::string description = commodity.Description();
    // GetCaptionText stands first so that it runs even when there is a description: it fills
    // caption and link, which the code below reads.
    if (!GetCaptionText(commodity, caption, link) && description.empty()) {
        _captionScrollView->SetActive(false);
        return;
    }
    _captionScrollView->SetActive(true);
    std::string text(Strings::Trim(L10N::T::Format("<li>{0}</li>{1}", description, caption)));
    if (!link.empty()) text = L10N::T::Format("<ref>{0},{1}</ref><br>6</br>{2}", link, _("자세히 보기"), text);
    _captionLabel->SetText(text);
    // Another commodity's caption starts at its first line, wherever the last one was scrolled to.
    if (auto* scroll = _captionScrollView->GetInChildren<UIScrollView>()) scroll->ResetPosition();
}

// The limits are tried in order: a total count, then a count per period, then once per period. The
// first one set decides, and an empty text means no limit.
std::string ShopCommodityInfoView::PurchaseLimitText(const Logic::Shop::Commodity& commodity) {
    const auto& limit = commodity.Data->PurchaseLimit;
    const auto& info = commodity.CommodityInfo;
    // Call this only after checking that PeriodicPurchasableAt has a value, because it is
    // dereferenced here. The wait is counted from the predicted server time.
    const auto wait = [&] {
        const double seconds = *info.PeriodicPurchasableAt - Connections::Frontend().GetPredictedServerTime();
        return _("{0} 후 구매가능", TimedeltaFormatter::Format(seconds, 2, "hour"));
    };
    if (limit.MaxCount >= 1) {
        // With a MaxCount of 3, a remaining count of 3 gives the per-character limit, 2 gives the
        // remaining count, and 0 gives the text for sold out to this player. A missing count reads
        // as 0.
        const int count = info.MaxPurchasableCount.value_or(0);
        if (count <= 0) return _("구매 완료");
        return count < limit.MaxCount ? _("남은 구매 횟수 {0}회", count) : _("캐릭터당 {0}회", limit.MaxCount);
    }
    if (limit.PeriodicCountsLimit.Counts >= 1) {
        if (info.PeriodicPurchasableAt) return wait();
        // Days 7 and Counts 3 with 2 left gives "7일 3회 (2남음)"; with Counts 1 the remainder is left
        // out.
        std::string text = _("{0}일 {1}회", limit.PeriodicCountsLimit.Days, limit.PeriodicCountsLimit.Counts);
        if (limit.PeriodicCountsLimit.Counts > 1) text += _(" ({0}남음)", info.PeriodicPurchasableCount.value_or(0));
        return text;
    }
    if (limit.PeriodicLimit.Days >= 1)
        return info.PeriodicPurchasableAt ? wait() : _("{0}일 {1}회", limit.PeriodicLimit.Days, 1);
    return {};
}

void ShopCommodityInfoView::SetPurchaseLimitLabel(const Logic::Shop::Commodity& commodity) {
    const std::string text = PurchaseLimitText(commodity);
    _purchaseLimitLabel->GetNode()->SetActive(!text.empty());
    if (!text.empty()) _purchaseLimitLabel->SetText(L10N::T::Format("[preset=round_box?{0}]", text));
}

// Each notice ends in a newline and the final trim removes the last one. Both outputs are
// overwritten, whatever they held.
bool ShopCommodityInfoView::GetCaptionText(const Logic::Shop::Commodity& commodity, std::string& caption,
                                           std::string& link) {
    std::string lines;
    link.clear();
    if (commodity.IsProduct() && Platform::Instance().Country() == VexaCountry::Korea) {
        // The law asks for these words as they stand, in every language.
        lines += std::string("구매 후 미사용 상품  7일 내 청약철회 가능 /  보호자의 동의 없는 미성년자의 결제는 취소할 "
                             "수 있습니다.") +
                 "\n";
        link = PurchaseTermsUrl;
    }
    if (commodity.Data->Contents.HasRandomContents()) {
        lines += _("확률 정보는 설정>계정>고객센터>이용약관 메뉴에서 확인 할 수 있습니다.") + "\n";
        // There is room for one link, so for a product with random contents this page replaces the
        // purchase terms set above.
        link = LocalizeUtil::GetProbabilityLink();
    }
    if (const std::string warning = commodity.Warning(); !warning.empty()) lines += warning + "\n";
    caption = std::string(Strings::Trim(lines));
    return !caption.empty() || !link.empty();
}

} // namespace Tarvish
