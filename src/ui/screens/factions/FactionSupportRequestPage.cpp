/*
 * Keeps the support page's tabs and its chosen faction in step. Refresh rebuilds the tabs and,
 * alongside them, _tabValues, which turns a tab index into a faction and back. A click or Show
 * then picks the tab and passes the faction to the request list. Show does not rebuild the tabs,
 * so it finds a tab for factions listed by the last Refresh.
 */
#include "ui/screens/factions/FactionSupportRequestPage.h"

#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/factions/FactionSystem.h"
#include "net/Connections.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/tabs/IconTabList.h"
#include "ui/screens/factions/FactionGroup.h"
#include "ui/screens/factions/FactionSupportRequestList.h"
#include "ui/toolkit/text/SyncString.h"

#include <algorithm>

namespace Tarvish::UI {

DEFINE_COMPONENT(FactionSupportRequestPage, _tabList, _requestList);

using L10N::T::_;
using Shared::Faction::FactionType;

void FactionSupportRequestPage::Init() {
    if (std::exchange(_isInit, true)) return;
    _tabList->Clicked.Add(this, &FactionSupportRequestPage::OnTabClicked);
}

// Gives -1 for a faction without a tab, and that value is passed on to Select.
int FactionSupportRequestPage::TabOf(FactionType type) const {
    const auto found = std::ranges::find(_tabValues, type);
    return found == _tabValues.end() ? -1 : static_cast<int>(found - _tabValues.begin());
}

void FactionSupportRequestPage::Refresh() {
    Init();
    const double now = Connections::Frontend().GetPredictedServerTime();
    _tabValues.clear();
    _tabList->BeginLoad();
    for (const FactionType type : FactionGroup::FactionOrder) {
        const auto* faction = FactionSystem::Instance()->GetFaction(type);
        // Skipped factions get neither a tab nor a value, so both lists keep the same indices.
        if (!faction || !faction->IsAvailable(now) || !faction->HasSupportRequest()) continue;
        _tabValues.push_back(type);
        SyncString text;
        bool mark = false;
        // An end time takes precedence: such a faction shows the time it has left and gets no
        // mark, even if a request could be sent now. Otherwise the tab says that support is
        // available, or counts down to when it will be.
        if (faction->EndsAt() > 0) {
            text = SyncString::RemainTime(faction->EndsAt(), {}, "{0} 남음", 1, "min");
        } else if (faction->HasAvailableSupportRequest(now)) {
            text = _("지원 가능!");
            mark = true;
        } else {
            text = SyncString::RemainTime(faction->SupportRequestAvailableAt, {}, "[icon=icon_timer] {0}", 2, "sec");
        }
        _tabList->Add(IconMap::Get(type), std::move(text));
        // The value was pushed above, so size minus one is the index of the tab just added.
        if (mark) _tabList->SetNotification(static_cast<int>(_tabValues.size()) - 1, true);
    }
    _tabList->EndLoad();
    // Rebuilding replaces the tabs, so the shown faction is looked up again, as its index may have
    // moved.
    if (GetNode()->IsActiveSelf()) _tabList->Select(TabOf(_requestList->ShownFaction()));
    _requestList->Refresh();
}

void FactionSupportRequestPage::OnTabClicked(int index) {
    if (index < 0 || index >= static_cast<int>(_tabValues.size())) return;
    _tabList->Select(index);
    _requestList->Set(_tabValues[index]);
}

void FactionSupportRequestPage::Show(FactionType type) {
    Init();
    _tabList->ScrollView().ResetPosition();
    _tabList->Select(TabOf(type));
    GetNode()->SetActive(true);
    _requestList->Set(type);
}

void FactionSupportRequestPage::Hide() {
    GetNode()->SetActive(false);
}

Node* FactionSupportRequestPage::GetRequestAvailableButtonTransform() {
    return GetNode()->IsActive() ? _requestList->GetRequestAvailableButtonTransform() : nullptr;
}

} // namespace Tarvish::UI
