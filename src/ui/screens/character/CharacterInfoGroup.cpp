#include "ui/screens/character/CharacterInfoGroup.h"

#include "core/text/L10N.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/controls/title/UITitleWidget.h"
#include "ui/screens/equipment/EquipWidgetBase.h"

namespace Tarvish {

DEFINE_COMPONENT(CharacterInfoGroup, _titleWidget, _equip);

void CharacterInfoGroup::OnStart() {
    UIBase::OnStart();
    if (auto* title = _titleWidget->Object()) title->SetTitle(L10N::T::_("캐릭터"));
    // TODO(profile): the portrait, name, level, tribe, representative powers and honour flag beside the equipment
}

} // namespace Tarvish
