/*
 * Builds what the nodes of a sea-route chart have in common. Clicks on the node become
 * RaiseClicked and changes of party status become SetMarkers, which derived nodes define. Those
 * nodes pass the party members they found to ShowPartyMembersMarker, which lays out one pooled
 * mark for each member that is to be shown.
 */
#include "ui/screens/map/sailing/ExploreNode.h"

#include "app/GameManager.h"
#include "engine/base/Strings.h"
#include "logic/party/Member.h"
#include "logic/party/PartySystem.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(ExploreAreaPartyInfo, _memberIndex, _partyLeaderMarker);
DEFINE_COMPONENT(ExploreNodeBase, _nameLabel, _biomeSprite, _newMarker, _seasonEmblem, _memberListParent, _memberList,
                 _storyEmblem);

void ExploreAreaPartyInfo::Set(int memberIndex, bool isLeader) {
    // Indexes count from 0 and the sprites from 1, so member 0 shows num_1.
    _memberIndex->SetSpriteName(Concat("num_", memberIndex + 1));
    if (_partyLeaderMarker) _partyLeaderMarker->SetActive(isLeader);
}

void ExploreNodeBase::OnAwake() {
    if (_memberList.BaseObject && _memberListParent) _memberList.Init({}, _memberListParent->GetNode());
    PointerEvents::Get(GetNode())->Clicked.Add(this, [this] { RaiseClicked(); });
}

void ExploreNodeBase::OnEnable() {
    // Enabling can happen many times; without this removal each one would add another SetMarkers
    // call per update.
    PartySystem::Instance()->PartierStatusUpdated.RemoveAll(this);
    PartySystem::Instance()->PartierStatusUpdated.Add(this, [this] { SetMarkers(); });
}

void ExploreNodeBase::ShowPartyMembersMarker(const Members* members) {
    if (!_memberList.BaseObject || !_memberListParent) return;
    if (!members || members->empty()) return _memberListParent->GetNode()->SetActive(false);
    _memberListParent->GetNode()->SetActive(true);
    const PartySystem& party = *PartySystem::Instance();
    _memberList.BeginLoad();
    for (const auto& member : *members) {
        if (!member->IsAccepted || member->IsOffline() || !member->PlayerInfo) continue;
        if (member->EntityId == GameManager::PlayerId) continue;
        _memberList.GetNext()->Set(party.GetMemberIndex(*member), member->IsLeader);
    }
    _memberList.EndLoad();
    const Vector3 centre = _memberListParent->GetNode()->LocalPosition();
    const float length = UIUtility::Reposition(_memberList, {1, 0}, 1);
    // A row 60 long starts at -30, so it stays centred however many marks it holds.
    _memberListParent->GetNode()->SetLocalPosition({-length / 2, centre.y, 0});
}

} // namespace Tarvish
