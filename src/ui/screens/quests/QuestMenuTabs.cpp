/*
 * Fills a tab bar with the visible quest categories and turns clicks on it into category keys. The
 * list is built lazily: disabling the component marks it stale, and the next SelectTab or
 * GetQuestMenuTab rebuilds it. Tabs are known to the bar by index and to callers by key, and
 * _categories links the two.
 */
#include "ui/screens/quests/QuestMenuTabs.h"

#include "logic/progression/quests/QuestSystem.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/controls/tabs/IconTabList.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(QuestMenuTabs, _tabs);

void QuestMenuTabs::OnAwake() {
    _tabs->Clicked.Add(this, &QuestMenuTabs::OnClicked);
}

void QuestMenuTabs::OnDisable() {
    Component::OnDisable();
    _isDirty = true;
}

void QuestMenuTabs::RefreshTabList() {
    if (!std::exchange(_isDirty, false)) return;
    _tabs->BeginLoad();
    _categories.clear();
    for (const auto* category : Logic::QuestSystem::Instance()->VisibleCategories()) {
        // Key and tab are added in the same pass, so that index 2 in _categories is also tab 2 of
        // the bar.
        _categories.push_back(category->Key);
        _tabs->Add("", SyncString(category->Name));
    }
    _tabs->EndLoad();
    UpdateNotification();
}

int QuestMenuTabs::IndexOf(const std::string& category) const {
    const auto found = std::ranges::find(_categories, category);
    // An unknown key gives -1, which goes on to the bar's Select or Get as it is.
    return found == _categories.end() ? -1 : static_cast<int>(found - _categories.begin());
}

void QuestMenuTabs::SelectTab(const std::string& category) {
    RefreshTabList();
    _tabs->Select(IndexOf(category));
}

Node* QuestMenuTabs::GetQuestMenuTab(const std::string& category) {
    RefreshTabList();
    auto* tab = _tabs->Get(IndexOf(category));
    return tab ? tab->GetNode() : nullptr;
}

void QuestMenuTabs::UpdateNotification() {
    auto quests = Logic::QuestSystem::Instance();
    for (int index = 0; index < static_cast<int>(_categories.size()); ++index) {
        // Looked up again by key, since no category pointer is kept; one that is gone simply gets
        // no badge.
        auto* category = quests->GetCategory(_categories[index]);
        _tabs->SetNotification(index, category && category->HasNotification(), NotificationType::Important);
    }
}

void QuestMenuTabs::OnClicked(int index) {
    if (Selectable::Current && Selectable::Current->IsSelected()) return;
    if (index < 0 || index >= static_cast<int>(_categories.size())) return TabClicked.Raise(std::nullopt);
    TabClicked.Raise(_categories[index]);
}

} // namespace Tarvish
