// The character screen: the player's own character and the equipment page.
#pragma once

#include "ui/framework/screens/UIBase.h"

namespace Tarvish {

class EquipWidgetBase;
class UITitle;

class CharacterInfoGroup : public UIBase {
    COMPONENT(CharacterInfoGroup, UIBase)

public:
    std::string_view UriKey() const override { return "Character"; }
    EquipWidgetBase* Equip() const { return _equip.Get(); }

private:
    void OnStart() override;

    Link<UITitle> _titleWidget;
    Link<EquipWidgetBase> _equip;
};

} // namespace Tarvish
