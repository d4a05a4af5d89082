/*
 * Switches one page between a faction's list of talks and a single open talk. Tab clicks, list
 * clicks and the viewer's move buttons all end in Show, where a null talk means the list and any
 * other one opens the viewer. Refresh rebuilds the tabs and, in step with them, _tabList, so that
 * a tab's index and its faction can be turned into each other. _type remembers the faction last
 * shown, for the clicks and for Back.
 */
#include "ui/screens/factions/FactionTalksPage.h"

#include "core/text/IconMap.h"
#include "data/social/Factions.h"
#include "engine/scene/Node.h"
#include "logic/factions/FactionSystem.h"
#include "ui/framework/controls/tabs/IconTabList.h"
#include "ui/screens/factions/FactionGroup.h"
#include "ui/screens/factions/FactionTalksList.h"
#include "ui/screens/factions/FactionTalksViewer.h"

#include <algorithm>

namespace Tarvish::UI {

DEFINE_COMPONENT(FactionTalksPage, _tabs, _talksList, _talksViewer);

using Shared::Faction::FactionType;

namespace {

// Null for a missing faction and for one at level 0 alike, so callers need a single test.
const Logic::Faction::Faction* KnownFaction(FactionType type) {
    const auto* faction = FactionSystem::Instance()->GetFaction(type);
    return faction && faction->Level != 0 ? faction : nullptr;
}

} // namespace

void FactionTalksPage::Init() {
    // Both Refresh and Show come through here; the exchange lets the handlers be added once only.
    if (std::exchange(_isInit, true)) return;
    _parent = GetNode()->GetInParents<FactionGroup>();
    _talksList->TalksClicked.Add(this, [this](const Yaml::Talks* talks) { Show(_type, talks); });
    _talksViewer->MoveToClicked.Add(this, [this](const Yaml::Talks* talks) { Show(_type, talks); });
    _tabs->Clicked.Add(this, &FactionTalksPage::OnTabClicked);
}

void FactionTalksPage::Refresh() {
    Init();
    _tabList.clear();
    _tabs->BeginLoad();
    for (const FactionType type : FactionGroup::FactionOrder) {
        if (!KnownFaction(type)) continue;
        // A skipped faction takes no slot: if the second of three is unknown, the third gets index
        // 1 in both lists.
        _tabList.push_back(type);
        const Yaml::Faction* row = Yaml::Factions::Get(type);
        _tabs->Add(IconMap::Get(type), row ? std::string(row->Name) : std::string());
    }
    _tabs->EndLoad();
    if (GetNode()->IsActiveSelf())
        if (const auto found = std::ranges::find(_tabList, _type); found != _tabList.end())
            _tabs->Select(static_cast<int>(found - _tabList.begin()));
}

void FactionTalksPage::OnTabClicked(int index) {
    if (index < 0 || index >= static_cast<int>(_tabList.size())) return;
    Show(_tabList[index], nullptr);
}

void FactionTalksPage::Show(FactionType type, const Yaml::Talks* talks) {
    Init();
    GetNode()->SetActive(true);
    _type = type;
    if (const auto found = std::ranges::find(_tabList, type); found != _tabList.end())
        _tabs->Select(static_cast<int>(found - _tabList.begin()));
    const Logic::Faction::Faction* faction = KnownFaction(type);
    if (!faction) {
        if (_parent) _parent->Close();
        return;
    }
    if (!talks) {
        _talksList->Show(*faction);
        _talksViewer->Hide();
        return;
    }
    _talksList->Hide();
    _talksViewer->Show(type, *talks);
    // Set before the badge is updated, which would otherwise still find this talk unread.
    talks->IsRead = true;
    // The menu's badge follows the talk read at once.
    FactionSystem::Instance()->UpdateBadge();
}

void FactionTalksPage::Hide() {
    GetNode()->SetActive(false);
}

bool FactionTalksPage::Back() {
    // Only an open talk has a list to go back to; from the list itself the page is left.
    if (_talksViewer->IsShown())
        if (const Logic::Faction::Faction* faction = KnownFaction(_type); faction && faction->Level > 0) {
            _talksList->Show(*faction);
            _talksViewer->Hide();
            return false;
        }
    Hide();
    return true;
}

} // namespace Tarvish::UI
