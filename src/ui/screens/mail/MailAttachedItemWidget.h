// One attachment of a mail: an item, a voucher or an amount of a currency, whose information a tap shows.
#pragma once

#include "core/values/Money.h"
#include "engine/scene/Component.h"
#include "logic/items/ItemData.h"
#include "net/messages/items/Wallet.h"
#include "ui/toolkit/events/PointerHandler.h"

#include <memory>
#include <optional>

namespace Tarvish {

class ItemIconTex;
class UILabel;
class UISprite;

class MailAttachedItemWidget : public Component, public virtual PointerHandler {
    COMPONENT(MailAttachedItemWidget, Component)

public:
    MailAttachedItemWidget& Set(Money money);
    MailAttachedItemWidget& Set(Messages::VoucherInfo voucher);
    MailAttachedItemWidget& Set(const ItemData& item);
    MailAttachedItemWidget& SetAccepted(bool isAccepted);

    void OnClick() override;

private:
    Link<UISprite> _spriteIcon;
    Link<ItemIconTex> _itemIcon;
    Link<UILabel> _countLabel;
    Link<UILabel> _levelLabel;

    std::shared_ptr<const ItemData> _item;
    std::optional<Money> _money;
    std::optional<Messages::VoucherInfo> _voucher;
};

} // namespace Tarvish
