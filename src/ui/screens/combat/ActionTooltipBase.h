// The tooltip that explains a battle action, a player action known from its table, a pet skill, taming or a context
// action: a title, perhaps a stamina cost, and a description. ActionTooltip is its mobile layout, ActionTooltip_PC
// its PC one.
#pragma once

#include "data/player/PlayerActions.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/layout/RectLayout.h"

#include <memory>
#include <optional>
#include <string>

namespace Tarvish {

namespace Logic::Combat {
class BattleAction;
}
namespace Yaml {
struct PetActiveSkill;
struct PlayerAction;
} // namespace Yaml

class ContextActionButtonBase;
class KeyValueLabel;
class UILabel;

class ActionTooltipBase : public TooltipBase {
    COMPONENT(ActionTooltipBase, TooltipBase)

public:
    void Set(const std::shared_ptr<Logic::Combat::BattleAction>& action);
    void Set(const Yaml::PlayerAction& action);
    void Set(const Yaml::PetActiveSkill& skill);
    void Set(ContextActionButtonBase& button);
    void SetTamingHelp() { _isTamingHelp = true; }
    void ResetArgument();

    /// The value beside the name: the stamina cost, or nothing for none.
    static std::string StaminaText(float cost);
    const KeyValueLabel& Title() const { return *_titleLabel; }
    const UILabel& Description() const { return *_descriptionLabel; }
    /// The context action button it was shown for, until it hides.
    ContextActionButtonBase* ContextButton() const { return _contextActionButton.Get(); }

protected:
    void OnHide() override;
    void FillData() override;

    Link<KeyValueLabel> _titleLabel;
    Link<UILabel> _descriptionLabel;
    RectLayout _layout;

private:
    void Fill(const std::string& name, const std::string& value, const std::string& description);

    std::shared_ptr<Logic::Combat::BattleAction> _playerAction;
    std::optional<Yaml::PlayerAction> _defaultPlayerAction;
    const Yaml::PetActiveSkill* _petAction = nullptr;
    Ref<ContextActionButtonBase> _contextActionButton;
    bool _isTamingHelp = false;
};

/// The mobile layout: as wide as the name or the description needs, up to 400.
class ActionTooltip : public ActionTooltipBase {
    COMPONENT(ActionTooltip, ActionTooltipBase)

public:
    static constexpr int MaxWidth = 400;
    static constexpr int MeasureWidth = 360;
    static constexpr int DescriptionPadding = 40;
    bool DragLock() const override { return true; }

protected:
    void UpdateLayout() override;
};

/// The PC layout, of one width.
class ActionTooltip_PC : public ActionTooltipBase {
    COMPONENT(ActionTooltip_PC, ActionTooltipBase)

public:
    static constexpr int Width = 310;
    /// The width less the description's margins of 20 on each side.
    static constexpr int DescriptionWidth = 270;

protected:
    void UpdateLayout() override;
};

} // namespace Tarvish
