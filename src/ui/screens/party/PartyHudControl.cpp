/*
 * Keeps the HUD's party column in step with PartySystem. Init must run first: it prepares the card
 * pool, subscribes Refresh to member and setting changes, and leaves the column hidden until a
 * Refresh shows it. Refresh then decides visibility, sizes the column to the member count, fills
 * one card per member and stacks them.
 */
#include "ui/screens/party/PartyHudControl.h"

#include "logic/menu/MenuType.h"
#include "logic/party/PartySystem.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/menu/MenuHelper.h"
#include "ui/screens/party/PartyHudPlayerWidget.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(PartyHudControl, _memberPools, _memberRepositionMargin);

void PartyHudControl::Init() {
    // Repeated calls return here; otherwise each would subscribe Refresh once more.
    if (std::exchange(_isInit, true)) return;
    auto& party = *PartySystem::Instance();
    party.MembersUpdated.Add(this, &PartyHudControl::Refresh);
    party.ShowPartyHudChanged.Add(this, &PartyHudControl::Refresh);
    _memberPools.Init(
        {this, [this](PartyHudPlayerWidget* card) {
             PointerEvents::Get(card->GetNode())->Clicked.Add(this, [](Node*) { MenuHelper::Open(MenuType::Party); });
         }});
    GetNode()->SetActive(false);
}

void PartyHudControl::Refresh() {
    const auto& party = *PartySystem::Instance();
    const bool visible = party.IsAcceptedInParty && !party.IsInvited && PartySystem::ShowPartyHud();
    // Compared before SetActive, as afterwards the two would be equal. The event follows SetActive
    // so that listeners find the new state.
    const bool changed = GetNode()->IsActiveSelf() != visible;
    GetNode()->SetActive(visible);
    if (changed) HudVisibilityChanged.Raise();
    if (!visible) return;
    // The column is as tall as its cards, so that the HUD's layout leaves it its room.
    const int count = party.MemberCount();
    if (auto* column = GetNode()->Get<UIWidget>(); column && _memberPools.BaseObject)
        if (const auto* card = _memberPools.BaseObject->GetNode()->Get<UIWidget>()) {
            // There is one gap fewer than there are cards, hence the final subtraction. Three
            // cards 40 high with a margin of 6 give 3 * 46 - 6 = 132; a column 200 wide then puts
            // the first card at (-100, 66).
            const int height =
                static_cast<int>(count * (card->Height() + _memberRepositionMargin) - _memberRepositionMargin);
            column->SetDimensions(column->Width(), height);
            // The first card stands at the column's top-left corner; the others follow it down.
            _memberPools.BaseObject->GetNode()->SetLocalPosition({-column->Width() / 2.0f, height / 2.0f, 0});
        }
    _memberPools.Set(count);
    // Members are numbered from 1 on the cards, while the pool counts from 0.
    for (int index = 0; index < party.MemberCount(); ++index)
        _memberPools[index]->Set(party.GetMember(index), index + 1);
    // Uses the same margin as the height above; the two must agree for the cards to fill the
    // column exactly.
    UIUtility::Reposition(_memberPools, Vector2{0, -1}, _memberRepositionMargin);
}

} // namespace Tarvish
