/*
 * Shows one attachment as an icon with a count or a level, and explains it in a tooltip when
 * clicked. Each Set overload drops the other two kinds before storing its own, so at most one of
 * item, voucher and money is held, and OnClick picks its tooltip by which one that is. The setters
 * return the widget so that calls can be chained.
 */
#include "ui/screens/mail/MailAttachedItemWidget.h"

#include "core/colors/ColorExtensions.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/Vouchers.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/ItemInfoTooltip.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(MailAttachedItemWidget, _spriteIcon, _itemIcon, _countLabel, _levelLabel);

namespace {

// How long either tooltip is asked to stay, in seconds.
constexpr float TooltipSeconds = 10;
constexpr float AcceptedAlpha = 0.3f;

} // namespace

// Money and vouchers use the plain sprite and the count label; items use the item icon and the
// level label. Each overload sets both icons and both labels, since a reused widget may still show
// another kind.
MailAttachedItemWidget& MailAttachedItemWidget::Set(Money money) {
    _item.reset();
    _voucher.reset();
    _money = money;
    _itemIcon->GetNode()->SetActive(false);
    _spriteIcon->GetNode()->SetActive(true);
    _spriteIcon->SetSpriteName(CurrencyText::GetIcon(money.Currency));
    // Takes away the tint that a voucher may have left on this shared sprite.
    _spriteIcon->SetColor(Colors::White);
    UIUtility::ResizeToSquare(*_spriteIcon);
    _countLabel->SetText(CurrencyText::CurrencyFormat(money.Amount));
    _levelLabel->SetText("");
    return *this;
}

MailAttachedItemWidget& MailAttachedItemWidget::Set(Messages::VoucherInfo voucher) {
    _item.reset();
    _money.reset();
    _itemIcon->GetNode()->SetActive(false);
    _spriteIcon->GetNode()->SetActive(true);
    const Yaml::Voucher* row = Yaml::Vouchers::Get(voucher.VoucherId);
    // An unknown voucher id still gives a usable cell: no sprite name, white colour, and the count
    // as usual.
    _spriteIcon->SetSpriteName(row ? row->Icon : std::string());
    _spriteIcon->SetColor(Strings::ToColor(row ? row->GetHexColor() : "FFFFFF", Colors::White));
    UIUtility::ResizeToSquare(*_spriteIcon);
    _countLabel->SetText(L10N::T::Format("x{0}", voucher.Count));
    _levelLabel->SetText("");
    // Moved last, because the id and the count are still read from the parameter above.
    _voucher = std::move(voucher);
    return *this;
}

MailAttachedItemWidget& MailAttachedItemWidget::Set(const ItemData& item) {
    _money.reset();
    _voucher.reset();
    // The widget keeps a copy of its own, as the caller's reference may be gone by the time of a
    // click; the shared pointer can then be handed to the tooltip.
    _item = std::make_shared<ItemData>(item);
    _spriteIcon->GetNode()->SetActive(false);
    _itemIcon->GetNode()->SetActive(true);
    _itemIcon->SetIcon(item);
    _countLabel->SetText("");
    _levelLabel->SetText(LocalizeUtil::FormatLevel(item.Level));
    return *this;
}

MailAttachedItemWidget& MailAttachedItemWidget::SetAccepted(bool isAccepted) {
    // Sets the alpha both ways, so a reused cell that was dimmed for a received mail returns to
    // full strength.
    if (auto* rect = GetNode()->Get<UIRect>()) rect->SetAlpha(isAccepted ? AcceptedAlpha : 1);
    return *this;
}

void MailAttachedItemWidget::OnClick() {
    // Items get the detailed card and return; only money and vouchers go on to the one-line text.
    if (_item) {
        if (auto* card = PopupGroup::Take<ItemInfoTooltip>()) {
            card->Set(_item);
            card->Show(GetNode(), {}, TooltipSeconds);
        }
        return;
    }
    std::string text;
    if (_money) text = CurrencyText::CurrencyFormat(_money->Amount, _money->Currency);
    if (_voucher) {
        const Yaml::Voucher* row = Yaml::Vouchers::Get(_voucher->VoucherId);
        // Without a table row the raw voucher id takes the place of the name, so the tooltip still
        // says something.
        text =
            L10N::T::Format("{0} x{1}", row ? L10N::T::_(row->Name.ToString()) : _voucher->VoucherId, _voucher->Count);
    }
    // Nothing has been set yet, so there is nothing to tell.
    if (text.empty()) return;
    if (auto* tooltip = PopupGroup::Take<WidgetTooltipControl>()) {
        tooltip->Set(text, {});
        tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
        tooltip->Show(GetNode(), {}, TooltipSeconds);
    }
}

} // namespace Tarvish
