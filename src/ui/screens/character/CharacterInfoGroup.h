// The character screen: the player's own character, its representative powers and honour flag, and the equipment page.
#pragma once

#include "core/shared/Ability.h"
#include "engine/base/Callback.h"
#include "ui/framework/screens/UIBase.h"

#include <optional>
#include <string>

namespace Tarvish {

class CharacterInfoWidget;
class EquipWidgetBase;
class UITitle;

class CharacterInfoGroup : public UIBase {
    COMPONENT(CharacterInfoGroup, UIBase)

public:
    using OnFlagSelected = Callback<void(const std::optional<std::string>& accessoryId)>;

    std::string_view UriKey() const override { return "Character"; }
    EquipWidgetBase* Equip() const { return _equip.Get(); }
    CharacterInfoWidget* Info() const { return _info.Get(); }

    /// Opens this screen with the power detailed over it.
    static void ShowRepresentTypePopup(Shared::Ability::RepresentType type);
    /// The power that the derived ability counts towards; nothing when it counts towards none.
    static void ShowRepresentTypePopup(Shared::Ability::Derived derived);
    /// The climate resistances, over this screen.
    static void ShowResistanceInfoPopup();
    /// The list of flags the player may carry, the one carried chosen; none stands for carrying no flag.
    static void SetHonorFlagSelector(OnFlagSelected onSelected);
    /// The titles the player holds, the carried one chosen; the choice goes to `onConfirmed`, empty for none.
    static void ShowTitleSelector(const std::string& currentTitleId, Callback<void(const std::string&)> onConfirmed);

private:
    void OnStart() override;
    void AddUriMethods(UriMethods& methods) override;
    void RepresentTypePopupUri(std::string type);
    void RepresentTypePopupByDerivedUri(std::string derived);

    Link<UITitle> _titleWidget;
    Link<CharacterInfoWidget> _info;
    Link<EquipWidgetBase> _equip;
};

} // namespace Tarvish
