/*
 * Shows an interaction's icon and name, with the name mirrored to either side of the icon.
 */
#include "ui/screens/interaction/InteractionSubMenuWidget.h"

#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "logic/items/ItemIcon.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(InteractionSubMenuWidget, _iconTexture, _nameLabel);

void InteractionSubMenuWidget::OnAwake() {
    SelectableWidget::OnAwake();
    // Kept once as the origin for Set, which would otherwise mirror an already mirrored position.
    _baseNamePos = _nameLabel->GetNode()->LocalPosition();
}

void InteractionSubMenuWidget::Set(InteractionData::Interaction code, int sign) {
    Code = code;
    _iconTexture->SetSprite(IconMap::Get(code, ItemIcon::Unknown), ItemIcon::Unknown);
    _nameLabel->SetText(L10N::T::GetName(code));
    _nameLabel->SetAlignment(sign < 0 ? UILabel::Alignment::Right : UILabel::Alignment::Left);
    // The sign scales x, so it has to be 1 or -1: a base x of 40 becomes -40 on the left.
    _nameLabel->GetNode()->SetLocalPosition({_baseNamePos.x * sign, _baseNamePos.y, _baseNamePos.z});
}

} // namespace Tarvish
