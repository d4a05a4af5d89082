/*
 * Ties the search button to the helper list and stores whether the list is shown. The button only
 * calls Show or Hide; OnHelperShow, hearing ShowStateChanged, then updates the stored flag and the
 * button's selected look, so changes made elsewhere are kept in step too.
 */
#include "ui/screens/hud/helpers/InteractionHelperGroupBase.h"

#include "app/Preferences.h"
#include "logic/combat/CombatSystem.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/screens/hud/helpers/InteractionHelperList.h"

namespace Tarvish {

DEFINE_COMPONENT(InteractionHelperGroupBase, _searchButton, _helperList);
DEFINE_COMPONENT(InteractionHelperGroup, _buttons);

void InteractionHelperGroupBase::OnStart() {
    UIBase::OnStart();
    _helperList->ShowStateChanged.Add(this, &InteractionHelperGroupBase::OnHelperShow);
    _searchButton->SetClickSound(UISound::ClickType::ButtonDefault);
    _searchButton->Clicked.Add(this, &InteractionHelperGroupBase::ToggleHelperListVisible);
    // Comes after the listener is added, so that the button can follow this first Show as well.
    if (Preferences::GetBool(PlayerPrefKey, false, Preferences::Level::Device)) _helperList->Show();
}

void InteractionHelperGroup::OnStart() {
    _besideColumn.Follow(*this, *_buttons);
    InteractionHelperGroupBase::OnStart();
}

void InteractionHelperGroup::OnScreenResized() {
    InteractionHelperGroupBase::OnScreenResized();
    _besideColumn.Forget();
}

void InteractionHelperGroupBase::ToggleHelperListVisible() {
    // In combat a press can only hide the list, never show it.
    if (_helperList->IsShow || CombatSystem::IsInCombat())
        _helperList->Hide();
    else
        _helperList->Show();
}

void InteractionHelperGroupBase::OnHelperShow() {
    Preferences::SetBool(PlayerPrefKey, _helperList->IsShow, Preferences::Level::Device);
    _searchButton->SetSelected(_helperList->IsShow);
}

} // namespace Tarvish
