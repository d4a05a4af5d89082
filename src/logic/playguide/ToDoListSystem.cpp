/*
 * Keeps the shown cards and a queue of cards waiting to enter or leave. Add and Remove normally
 * just queue; OnUpdate updates the shown cards, drops those that have faded out and takes the next
 * entry once no fade is running. A leaving card stays among the shown ones until its fade ends.
 * To-dos report their changes through SetUpdated, and each change to the list ends in
 * OnListUpdated, which tells listeners which card to bring into view.
 */
#include "logic/playguide/ToDoListSystem.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "logic/explore/Region.h"
#include "logic/playguide/todos/ItemToDos.h"

#include <algorithm>

namespace Tarvish::Logic::PlayGuide {

DEFINE_COMPONENT(ToDoListSystem);

int ToDoListSystem::GetCollectionOrder(const ToDoCollection* collection) {
    return collection ? collection->DisplayOrder() : 1;
}

// Without a region every card may enter. A PvP island takes none and a warp-rush island only its
// own kind. Add discards a refused card rather than keeping it for the next island.
bool ToDoListSystem::CanAddHere(const ToDoCollection& collection) const {
    const auto& region = GameManager::Region;
    if (!region) return true;
    if (region->IsPvpIsland()) return false;
    return !region->IsWarpRush() || collection.IsWarpRushCollection();
}

void ToDoListSystem::Add(const CollectionPtr& collection, bool immediately) {
    if (!collection || collection->Key().empty() || FindCollection(collection->Key())) {
        // A card that waits to leave is still found by its key, and so stays on its way out.
        return;
    }
    if (!CanAddHere(*collection)) return;
    for (auto item = _queuedItems.rbegin(); item != _queuedItems.rend(); ++item) {
        if (item->Collection != collection) continue;
        if (!item->ForAdd) _queuedItems.erase(std::next(item).base());
        return;
    }
    if (immediately)
        AddNow(collection, true);
    else
        _queuedItems.push_back({collection, true});
}

void ToDoListSystem::Remove(const CollectionPtr& collection, bool immediately) {
    // A card still waiting to enter is simply withdrawn, since it was never shown. One waiting to
    // leave is left alone, unless this removal is immediate.
    for (auto item = _queuedItems.rbegin(); item != _queuedItems.rend(); ++item) {
        if (item->Collection != collection) continue;
        const bool waitsToLeave = !item->ForAdd;
        // The base of the next reverse iterator points at the very element that item refers to.
        // Erasing invalidates item, so the loop has to end right after it.
        if (!waitsToLeave || immediately) _queuedItems.erase(std::next(item).base());
        // An immediate removal does not wait behind one that was queued.
        if (!waitsToLeave || !immediately) return;
        break;
    }
    if (std::ranges::find(_collections, collection) == _collections.end()) return;
    if (!collection->IsMessageOnly() && !immediately) {
        _queuedItems.push_back({collection, false});
        return;
    }
    collection->OnRemoveItem();
    // Raised while the card is still listed, so a listener can look it up by its key.
    Removed.Raise(collection, immediately);
    std::erase(_collections, collection);
    OnListUpdated(false);
}

void ToDoListSystem::RemoveAll() {
    // The lists are emptied before the cards are told, so a lookup from their OnRemoveItem finds
    // nothing. Removed is not raised here; listeners get a ListUpdated with -1.
    const auto shown = std::move(_collections);
    _collections.clear();
    _queuedItems.clear();
    for (const auto& collection : shown) collection->OnRemoveItem();
    OnListUpdated(false);
}

ToDoListSystem::CollectionPtr ToDoListSystem::FindCollection(std::string_view key) const {
    for (const auto& collection : _collections)
        if (collection->Key() == key) return collection;
    for (const auto& item : _queuedItems)
        if (item.Collection->Key() == key) return item.Collection;
    return nullptr;
}

ToDoBase* ToDoListSystem::FindToDo(std::string_view key) const {
    for (const auto& collection : _collections)
        if (ToDoBase* found = collection->FindToDo(key)) return found;
    for (const auto& item : _queuedItems)
        if (ToDoBase* found = item.Collection->FindToDo(key)) return found;
    return nullptr;
}

void ToDoListSystem::SetUpdated(const CollectionPtr& collection, bool textOnly) {
    ContextUpdated.Raise(collection, nullptr, textOnly);
}

void ToDoListSystem::SetUpdated(ToDoBase& item, bool textOnly) {
    const auto holder = std::ranges::find_if(_collections, [&](const auto& card) { return card->Has(item); });
    if (holder != _collections.end()) ContextUpdated.Raise(*holder, &item, textOnly);
}

void ToDoListSystem::Touch(std::string_view key) {
    ToDoBase* item = FindToDo(key);
    if (!item) return;
    SetUpdated(*item, false);
    _lastTouchedCollection = FindCollection(key);
}

void ToDoListSystem::CallComplete(std::string_view key) {
    if (ToDoBase* item = FindToDo(key)) item->CallComplete();
}

void ToDoListSystem::OnUpdate() {
    bool settled = true;
    bool dropped = false;
    const auto shown = _collections;
    for (auto card = shown.rbegin(); card != shown.rend(); ++card) {
        (*card)->Update();
        const float ratio = (*card)->TweenRatio();
        if (ratio < 1 || (*card)->WillBeRemoved()) settled = false;
        if (ratio < 0) {
            std::erase(_collections, *card);
            _lastRemovedTime = Time::Real();
            dropped = true;
        }
    }
    if (dropped) OnListUpdated(false);
    // A card dropped in this pass had a ratio below 0, so settled is false and the next entry
    // waits for a later frame.
    if (!settled || _queuedItems.empty()) return;

    // Copied, because the entry is erased before its card is used. If a card starts to leave at 0,
    // it is held until 1 and faded out by 2, and the next one enters no earlier than 2.4.
    const QueuedItem first = _queuedItems.front();
    if (!first.ForAdd) {
        _queuedItems.erase(_queuedItems.begin());
        first.Collection->OnRemoveItem();
        Removed.Raise(first.Collection, false);
    } else if (Time::Real() - _lastRemovedTime >= WaitAfterRemoval) {
        // Erased before AddNow, since OnListUpdated picks the last card by default only when the
        // queue is empty.
        _queuedItems.erase(_queuedItems.begin());
        AddNow(first.Collection, false);
    }
}

void ToDoListSystem::AddNow(const CollectionPtr& collection, bool immediately) {
    _collections.push_back(collection);
    collection->OnAddItem();
    OnListUpdated(true);
    Added.Raise(collection, immediately);
}

void ToDoListSystem::Sort() {
    for (std::size_t index = 1; index < _collections.size(); ++index) {
        for (std::size_t at = index; at > 0; --at) {
            const ToDoCollection& before = *_collections[at - 1];
            const ToDoCollection& moving = *_collections[at];
            // Cards that tie do not swap and so keep their arrival order: orders 1, 2, 0 end as 2,
            // 1, 0. A disabled card of higher order and an enabled one of lower order each pass
            // the other when they come later, so this test is no valid comparison for std::sort.
            const bool givesWay =
                (before.IsDisabled && !moving.IsDisabled) || GetCollectionOrder(&before) < GetCollectionOrder(&moving);
            if (!givesWay) break;
            std::swap(_collections[at - 1], _collections[at]);
        }
    }
}

void ToDoListSystem::OnListUpdated(bool sort) {
    if (sort) Sort();
    int index = -1;
    if (_lastTouchedCollection) {
        const auto found = std::ranges::find(_collections, _lastTouchedCollection);
        if (found != _collections.end()) index = static_cast<int>(found - _collections.begin());
    }
    // Without a touched card the last one is chosen, but only when no entry is waiting. A chosen
    // card without to-dos turns into -1 below.
    if (index == -1 && _queuedItems.empty()) index = static_cast<int>(_collections.size()) - 1;
    if (index >= 0 && _collections[index]->ToDoList.empty()) index = -1;
    _lastTouchedCollection = nullptr;
    ListUpdated.Raise(index);
}

void ToDoListSystem::UpdateTweenTest() {
    for (const auto& collection : _collections) {
        if (collection->ToDoList.empty()) continue;
        collection->ToDoList.front()->CallComplete();
        Remove(collection, false);
        return;
    }
}

namespace {

std::shared_ptr<ToDoCollection> TestCollection(NPCType type, int todos) {
    auto collection = std::make_shared<ToDoCollection>();
    const int number = static_cast<int>(type);
    collection->Icon = NPCTypeExtensions::ToDoIcon(type);
    collection->Title = Concat(L10N::T::_("테스트용 할 일: "), number);
    collection->SetKey(std::string(EnumName(type)));
    for (int index = 0; index < todos; ++index) {
        auto item = std::make_shared<GatherItemToDo>(1);
        item->LocalText = Concat(L10N::T::_("아이템 찾아주기 하하하 "), index);
        item->Key = Concat(EnumName(type), ".gather_", index);
        collection->ToDoList.push_back(std::move(item));
    }
    return collection;
}

} // namespace

void ToDoListSystem::AddCollectionByNPCType() {
    // Add ignores a key that is already listed or queued, so earlier test cards have to go first.
    RemoveAll();
    for (const NPCType type : EnumValues<NPCType>())
        Add(TestCollection(type, std::min(static_cast<int>(type), 4)), false);
}

void ToDoListSystem::AddCollectionByNPCType2() {
    Add(TestCollection(NPCType::Optimistic, 0), false);
}

} // namespace Tarvish::Logic::PlayGuide
