// The character screen's own column: the character, its representative powers, the honour flag it carries and the
// way to the detailed abilities. It follows the statistics, experience and tribe while it is shown.
#pragma once

#include "ui/toolkit/widgets/UIWidget.h"

#include <optional>
#include <string>

namespace Tarvish {

namespace Messages {
struct ExpGained;
}

class CharacterAbilityWidget;
class CharacterWidgetBase;
class SelectableButton;
class UILabel;

class CharacterInfoWidget : public UIWidget {
    COMPONENT(CharacterInfoWidget, UIWidget)

public:
    void SetHonorFlag(const std::optional<std::string>& id);
    CharacterWidgetBase* Character() const { return _characterWidget.Get(); }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdateExp(const Messages::ExpGained& gained);
    void OnUpdateClan();
    void RefreshAbility();
    void UpdateLayout();
    void SetHonorFlagSelector_OnSelected(const std::optional<std::string>& id);

    Link<CharacterWidgetBase> _characterWidget;
    Link<CharacterAbilityWidget> _abilityWidget;
    Link<Node> _openProfileTouchBox;
    Link<Node> _openClanUITouchBox;
    Link<Node> _honorFlagSelector;
    Link<UILabel> _honorFlagLabel;
    Link<SelectableButton> _moreAbilityButton;
};

} // namespace Tarvish
