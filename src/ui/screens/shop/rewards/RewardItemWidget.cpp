/*
 * Fills one reward row by switching template nodes on or off and writing to the visible ones. The
 * setters touch separate nodes, so they can be called in any order, and each returns the widget
 * for chaining. A reused row keeps what a skipped setter last left there.
 */
#include "ui/screens/shop/rewards/RewardItemWidget.h"

#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(RewardItemWidget, _singularTitle, _smallTitle, _description, _supText, _icon, _goodEffect, _itemIcon,
                 _bonusObject);

RewardItemWidget& RewardItemWidget::SetTitle(const std::string& title, const std::string& subTitle) {
    // An empty subtitle selects the one-line layout. Both layouts are switched on every call, so a
    // reused row does not show the two together.
    const bool singular = subTitle.empty();
    _singularTitle->GetNode()->SetActive(singular);
    _smallTitle->GetNode()->SetActive(!singular);
    _description->GetNode()->SetActive(!singular);
    if (singular) {
        _singularTitle->SetText(title);
    } else {
        _smallTitle->SetText(title);
        _description->SetText(subTitle);
    }
    return *this;
}

RewardItemWidget& RewardItemWidget::SetIcon(const std::string& icon, const ItemColor& colors, const std::string& rTable,
                                            const std::string& gTable, const std::string& bTable) {
    // Colours win over the tables: the table names count only when colors has no value, and one
    // non-empty name is enough to choose the item icon.
    const bool plainSprite = !colors.HasValue() && rTable.empty() && gTable.empty() && bTable.empty();
    _icon->GetNode()->SetActive(plainSprite);
    _itemIcon->GetNode()->SetActive(!plainSprite);
    if (colors.HasValue()) {
        _itemIcon->SetIcon(icon, colors);
    } else if (!plainSprite) {
        _itemIcon->SetIcon(icon, rTable, gTable, bTable);
    } else {
        _icon->SetSprite(icon);
        // By the whole picture, the margins that the atlas trims off included.
        const UISpriteData* sprite = _icon->GetAtlasSprite();
        if (const glm::ivec2 full = sprite ? sprite->FullSize() : glm::ivec2(0); full.x > 0 && full.y > 0) {
            // The longer side becomes IconSide and the proportions stay: a 100 by 60 picture is
            // scaled by 0.48 to 48 by 29. Without sprite data or with a zero side, the dimensions
            // are left alone.
            const float scale = static_cast<float>(IconSide) / static_cast<float>(std::max(full.x, full.y));
            _icon->SetDimensions(static_cast<int>(std::lround(static_cast<float>(full.x) * scale)),
                                 static_cast<int>(std::lround(static_cast<float>(full.y) * scale)));
        }
    }
    return *this;
}

RewardItemWidget& RewardItemWidget::SetSupText(const std::string& text) {
    _supText->GetNode()->SetActive(!text.empty());
    if (!text.empty()) _supText->SetText(text);
    return *this;
}

RewardItemWidget& RewardItemWidget::SetBonus(bool on) {
    // The marker's place at the middle of the row's right edge comes from its anchor in the template.
    _bonusObject->SetActive(on);
    return *this;
}

RewardItemWidget& RewardItemWidget::SetGoodEffect(bool on) {
    _goodEffect->SetActive(on);
    return *this;
}

} // namespace Tarvish
