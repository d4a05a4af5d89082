/*
 * Sets up the character screen's title and links, and offers static calls that bring up its popups
 * from elsewhere. Each call takes a popup from PopupGroup, gives up on it if there is none, fills
 * it where needed and shows it last. The link handlers turn text into enum values and pass them to
 * the matching ShowRepresentTypePopup. The two selectors, for titles and flags, hand the choice to
 * the caller's callback and do not open this screen themselves.
 */
#include "ui/screens/character/CharacterInfoGroup.h"

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/enums/Enums.h"
#include "core/text/L10N.h"
#include "data/player/Accessories.h"
#include "logic/equipment/EquipSystem.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/controls/title/UITitleWidget.h"
#include "ui/framework/links/UriMethods.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/lists/GenericSelector.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/character/CharacterInfoWidget.h"
#include "ui/screens/character/CharacterTitleSelector.h"
#include "ui/screens/character/ResistanceInfoPopup.h"
#include "ui/screens/character/power/RepresentTypePopup.h"
#include "ui/screens/equipment/EquipWidgetBase.h"

namespace Tarvish {

DEFINE_COMPONENT(CharacterInfoGroup, _titleWidget, _info, _equip);

using L10N::T::_;
using Shared::Ability::Derived;
using Shared::Ability::RepresentType;

void CharacterInfoGroup::OnStart() {
    UIBase::OnStart();
    if (auto* title = _titleWidget->Object()) title->SetTitle(_("캐릭터"));
}

void CharacterInfoGroup::AddUriMethods(UriMethods& methods) {
    methods.Add("RepresentType/Derived/{value}", this, &CharacterInfoGroup::RepresentTypePopupByDerivedUri);
    methods.Add("RepresentType/{value}", this, &CharacterInfoGroup::RepresentTypePopupUri);
    UIBase::AddUriMethods(methods);
}

void CharacterInfoGroup::RepresentTypePopupUri(std::string type) {
    // A link whose text names no such type does nothing, and the screen stays closed.
    if (const auto parsed = TryEnum<RepresentType>(type)) ShowRepresentTypePopup(*parsed);
}

void CharacterInfoGroup::RepresentTypePopupByDerivedUri(std::string derived) {
    // The parsed value is a Derived, which picks the overload that looks up the power.
    if (const auto parsed = TryEnum<Derived>(derived)) ShowRepresentTypePopup(*parsed);
}

void CharacterInfoGroup::ShowRepresentTypePopup(RepresentType type) {
    // The screen is opened before the popup is asked for, so it opens even when there is no popup
    // to take.
    UIManager::Open<CharacterInfoGroup>();
    auto* popup = PopupGroup::Take<UI::Popup::RepresentTypePopup>();
    if (!popup) return;
    popup->Set(type);
    popup->Show();
}

void CharacterInfoGroup::ShowRepresentTypePopup(Derived derived) {
    auto* popup = PopupGroup::Take<UI::Popup::RepresentTypePopup>();
    // Here the popup is asked first: if it finds no power for the ability, the call ends before
    // the screen is opened.
    if (!popup || !popup->Derived(derived)) return;
    UIManager::Open<CharacterInfoGroup>();
    popup->Show();
}

void CharacterInfoGroup::ShowResistanceInfoPopup() {
    UIManager::Open<CharacterInfoGroup>();
    if (auto* popup = PopupGroup::Take<ResistanceInfoPopup>()) popup->Show();
}

void CharacterInfoGroup::ShowTitleSelector(const std::string& currentTitleId,
                                           Callback<void(const std::string&)> onConfirmed) {
    auto* selector = PopupGroup::Take<CharacterTitleSelector>();
    if (!selector) return;
    selector->Set(currentTitleId, std::move(onConfirmed));
    selector->Show();
}

void CharacterInfoGroup::SetHonorFlagSelector(OnFlagSelected onSelected) {
    auto* selector = PopupGroup::Take<GenericSelector>();
    if (!selector) return;
    // Must come before the first AddItem, since the indices used below count from the items added
    // here.
    selector->ResetArguments();
    // Strongholds are the online world's; a local island has none to take.
    const std::string hint = GameManager::ClusterMode == ClusterMode::Online
                                 ? _("거점을 점령해 깃발을 쟁취해 보세요!")
                                 : _("깃발은 온라인 서버에서 거점을 점령해 얻을 수 있습니다.");
    selector->AddItem(L10N::T::Format("{0}\n[size=4] [/size]\n[size=20][777163]{1}", _("깃발 없음"), hint));
    // Stands for the "no flag" item just added, so that ids and the selector's items share their
    // indices. With flags A and B, ids holds none, A, B, and index 2 means B.
    std::vector<std::optional<std::string>> ids{std::nullopt};
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // Without a local player no flag counts as carried, and the first item stays chosen.
    const std::optional<std::string> carried = player ? player->Display.Accessory : std::nullopt;
    int selected = 0;
    for (const std::string& id : EquipSystem::Instance()->AttachableAccessories()) {
        // The size before the push is the index this flag is about to get, 1 for the first flag.
        // Once a match is found the test for 0 stops later ones from replacing it; a carried flag
        // that is not in the list leaves "no flag" chosen.
        if (selected == 0 && carried == id) selected = static_cast<int>(ids.size());
        ids.push_back(id);
        const Yaml::Accessory* accessory = Yaml::Accessories::Get(id);
        // A flag without data is still listed, under its id and with no description, which keeps
        // items and ids in step.
        const std::string name = accessory ? std::string(accessory->Name) : id;
        const std::string description = accessory ? std::string(accessory->Description) : std::string();
        selector->AddItem(
            description.empty()
                ? name
                : L10N::T::Format("{0}\n[size=4] [/size]\n[size=20][777163][icon=icon_map_chat] {1}[-][/size]", name,
                                  description));
    }
    selector->DefaultSelectedIndex(selected);
    // The handler is not tied to an owner, as this function is static, and it captures ids by
    // value because the choice is made after the function has returned.
    selector->SetSelected(
        GenericSelector::OnSelected{Forever(), [ids, onSelected](int index) {
                                        if (!onSelected) return;
                                        // An index outside the list, such as -1, is reported as no
                                        // flag.
                                        onSelected(index >= 0 && index < std::ssize(ids) ? ids[index] : std::nullopt);
                                    }});
    selector->BlurOn();
    selector->Show();
}

} // namespace Tarvish
