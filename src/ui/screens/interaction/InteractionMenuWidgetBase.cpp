#include "ui/screens/interaction/InteractionMenuWidgetBase.h"

#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <numbers>

namespace Tarvish {

DEFINE_COMPONENT(InteractionMenuWidgetBase, _icon, _nameLabel, _background, _alphaDisabled);

void InteractionMenuWidgetBase::OnInit() {
    SetClickSound(UISound::ClickType::InteractionMenuDefault);
}

void InteractionMenuWidgetBase::Set(const InteractionMenuData& data, const InteractionObject*) {
    Data = data;
    Valid = true;
    Empty = false;
    MenuSize = InteractionData::InteractionMenuPriority::GetAttribute(data.Action).Type;
    _icon->GetNode()->SetActive(true);
    _icon->SetSprite(data.Icon().Main, ItemIcon::Unknown);
    _icon->SetColor(data.Color());
    _nameLabel->GetNode()->SetActive(true);
    _nameLabel->SetText(data.Name());
    if (_background) _background->SetAlpha(IsWarning() ? _alphaDisabled : 1);
    SetDisabled(false);
    OnSet();
}

void InteractionMenuWidgetBase::SetEmpty() {
    Data = {};
    Valid = false;
    Empty = true;
    _icon->GetNode()->SetActive(false);
    _nameLabel->GetNode()->SetActive(false);
    SetDisabled(true);
}

bool InteractionMenuWidgetBase::IsOnLeft() const {
    return MenuRadian > std::numbers::pi_v<float> / 2 && MenuRadian < 3 * std::numbers::pi_v<float> / 2;
}

} // namespace Tarvish
