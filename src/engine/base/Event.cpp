/*
 * Keeps the subscriptions behind Event in one shared list that is copied on write. Dispatch holds
 * the list while it runs it, and every edit other than Clear goes through Editable, which copies a
 * list that is held, so handlers may subscribe and unsubscribe freely. A null list means that
 * nobody has subscribed yet.
 */
#include "engine/base/Event.h"

#include "engine/base/Guarded.h"

#include <algorithm>

namespace Tarvish {

struct EventBase::Subscription {
    Lifetime Life;
    MethodIdentity Method;
    Handler Run;
};

EventBase::EventBase() = default;
EventBase::EventBase(const EventBase&) {}
EventBase::~EventBase() = default;

void EventBase::Subscribe(const Owner* owner, MethodIdentity method, Handler handler) {
    Subscriptions& subscriptions = Editable();
    // Lapsed entries are swept only when the list is full, just before it would grow, so most
    // subscriptions cost no scan.
    if (subscriptions.size() == subscriptions.capacity())
        std::erase_if(subscriptions, [](const auto& entry) { return !entry->Life.IsAlive(); });
    subscriptions.push_back(
        std::make_shared<Subscription>(Subscription{owner->GetLifetime(), method, std::move(handler)}));
}

void EventBase::Unsubscribe(const Owner* owner, MethodIdentity method) {
    if (!_subscriptions) return;
    Subscriptions& subscriptions = Editable();
    const auto latest = std::find_if(subscriptions.rbegin(), subscriptions.rend(), [&](const auto& entry) {
        return entry->Life == owner->GetLifetime() && entry->Method == method;
    });
    // A reverse iterator's base lies one past its element, hence the step: the last of three
    // entries is `rbegin()`, and `next` of it has base `begin() + 2`.
    if (latest != subscriptions.rend()) subscriptions.erase(std::next(latest).base());
}

void EventBase::RemoveAll(const Owner* owner) {
    if (!_subscriptions) return;
    std::erase_if(Editable(), [&](const auto& entry) { return entry->Life == owner->GetLifetime(); });
}

void EventBase::TakeOver(EventBase& other) {
    if (const auto taken = std::exchange(other._subscriptions, nullptr))
        std::ranges::copy(*taken, std::back_inserter(Editable()));
}

void EventBase::Clear() {
    _subscriptions.reset();
}

bool EventBase::HasSubscribers() const {
    return _subscriptions &&
           std::ranges::any_of(*_subscriptions, [](const auto& entry) { return entry->Life.IsAlive(); });
}

std::size_t EventBase::SubscriberCount() const {
    if (!_subscriptions) return 0;
    return std::ranges::count_if(*_subscriptions, [](const auto& entry) { return entry->Life.IsAlive(); });
}

void EventBase::Dispatch(void* const* arguments) const {
    const auto snapshot = _subscriptions;
    if (!snapshot) return;
    for (const auto& entry : *snapshot) {
        // Checked just before each run, since an earlier handler may have destroyed this owner. A
        // handler unsubscribed meanwhile still runs, and one added waits for the next raise.
        if (entry->Life.IsAlive()) Guarded([&] { entry->Run(arguments); });
    }
}

EventBase::Subscriptions& EventBase::Editable() {
    if (!_subscriptions)
        _subscriptions = std::make_shared<Subscriptions>();
    else if (_subscriptions.use_count() > 1) // A dispatch is under way and keeps the old list.
        _subscriptions = std::make_shared<Subscriptions>(*_subscriptions);
    return *_subscriptions;
}

} // namespace Tarvish
