/*
 * Ties the character panel, the powers and the honour flag of the character screen together.
 * OnStart connects the touch areas and the button; OnEnable subscribes to experience, statistics
 * and clan changes and brings all the parts up to date, and OnDisable unsubscribes. Each change
 * refreshes the parts it concerns and then the layout. A flag picked in the selector comes back
 * through SetHonorFlagSelector_OnSelected, which attaches it and shows its name.
 */
#include "ui/screens/character/CharacterInfoWidget.h"
#include "ui/screens/social/PlayerInfoPopup.h"

#include "app/GameManager.h"
#include "logic/clan/ClanSystem.h"
#include "ui/screens/clan/ClanGroup.h"

#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "data/player/Accessories.h"
#include "engine/scene/Node.h"
#include "logic/equipment/EquipSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "net/messages/progression/Statistics.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/character/CharacterAbilityWidget.h"
#include "ui/screens/character/CharacterInfoGroup.h"
#include "ui/screens/character/CharacterStatusGroup.h"
#include "ui/screens/character/CharacterWidgetBase.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(CharacterInfoWidget, _characterWidget, _abilityWidget, _openProfileTouchBox, _openClanUITouchBox,
                 _honorFlagSelector, _honorFlagLabel, _moreAbilityButton);

void CharacterInfoWidget::OnStart() {
    UIWidget::OnStart();
    // Click handlers are added here and not in OnEnable because OnDisable does not remove them;
    // they would pile up with each enabling.
    PointerEvents::Get(_openClanUITouchBox.Get())->Clicked.Add(this, [](Node*) {
        // If no clan screen is found, the tap does nothing.
        if (auto* clans = UIManager::FindScript<UI::ClanGroup>()) clans->Open(UI::ClanMenus::Info);
    });
    PointerEvents::Get(_openProfileTouchBox.Get())->Clicked.Add(this, [](Node*) {
        PlayerInfoPopup::RequestShow(GameManager::PlayerId);
    });
    PointerEvents::Get(_honorFlagSelector.Get())->Clicked.Add(this, [this](Node*) {
        CharacterInfoGroup::SetHonorFlagSelector(
            {this, [this](const std::optional<std::string>& id) { SetHonorFlagSelector_OnSelected(id); }});
    });
    _moreAbilityButton->SetText(L10N::T::_("상세 능력치"));
    _moreAbilityButton->Clicked.Add(this, [] { UIManager::Open<CharacterStatusGroup>(); });
}

void CharacterInfoWidget::OnEnable() {
    UIWidget::OnEnable();
    StatisticsSystem& statistics = *StatisticsSystem::Instance();
    // These last only while the widget is enabled. Changes missed in between are made up for by
    // the refreshes at the end of this method.
    statistics.ExpGained.Add(this, &CharacterInfoWidget::OnUpdateExp);
    statistics.StatisticsUpdated.Add(this, &CharacterInfoWidget::RefreshAbility);
    ClanSystem::Instance()->ClanInfoUpdated.Add(this, &CharacterInfoWidget::OnUpdateClan);
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // With no local player yet, the label reads as carrying no flag.
    SetHonorFlag(player ? player->Display.Accessory : std::nullopt);
    _characterWidget->Refresh();
    _abilityWidget->Refersh();
    UpdateLayout();
}

void CharacterInfoWidget::OnDisable() {
    UIWidget::OnDisable();
    // A system may be gone by the time the widget is disabled, so each is checked before its
    // instance is used. The clan part stands first because the next check leaves the method.
    if (ClanSystem::HasInstance()) ClanSystem::Instance()->ClanInfoUpdated.RemoveAll(this);
    if (!StatisticsSystem::HasInstance()) return;
    StatisticsSystem::Instance()->ExpGained.RemoveAll(this);
    StatisticsSystem::Instance()->StatisticsUpdated.RemoveAll(this);
}

void CharacterInfoWidget::OnUpdateExp(const Messages::ExpGained& gained) {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // The message names the entity that gained the experience; gains of others, or any that come
    // before there is a local player, are ignored.
    if (!player || gained.EntityId != player->EntityId) return;
    _characterWidget->Refresh();
    UpdateLayout();
}

void CharacterInfoWidget::OnUpdateClan() {
    _characterWidget->Refresh();
    UpdateLayout();
}

void CharacterInfoWidget::RefreshAbility() {
    _characterWidget->Refresh();
    // Only this handler refreshes the powers as well; the experience and clan handlers leave them
    // alone.
    _abilityWidget->Refersh();
    UpdateLayout();
}

void CharacterInfoWidget::UpdateLayout() {
    UpdateAnchors();
}

void CharacterInfoWidget::SetHonorFlag(const std::optional<std::string>& id) {
    // No id, an empty id and an id without data all end as null, and so show the "no flag" text.
    const Yaml::Accessory* accessory = id && !id->empty() ? Yaml::Accessories::Get(*id) : nullptr;
    _honorFlagLabel->SetText(accessory ? std::string(accessory->Name) : L10N::T::_("깃발 없음"));
    // Where the selector has a SelectableWidget, its selected state marks a carried flag.
    // Otherwise the label's colour does: yellow with a flag, half-transparent white without.
    if (auto* selectable = _honorFlagSelector->Get<SelectableWidget>())
        selectable->SetSelected(accessory != nullptr);
    else
        _honorFlagLabel->SetColor(accessory ? PresetColor::UIYellow : Color(1, 1, 1, 0.5f));
}

void CharacterInfoWidget::SetHonorFlagSelector_OnSelected(const std::optional<std::string>& id) {
    // Carrying no flag is passed on as an empty id. The label is then set from the choice itself,
    // without reading the player's accessory again as OnEnable does.
    EquipSystem::AttachAccessory(id.value_or(""));
    SetHonorFlag(id);
}

} // namespace Tarvish
