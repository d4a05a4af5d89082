// A multicast event whose subscriptions lapse with their owners.
#pragma once

#include "engine/base/Owner.h"

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Tarvish {

/// The bookkeeping of Event, which is the same for all argument lists.
class EventBase {
public:
    EventBase();
    /// A copy starts without subscribers, and assigning keeps the present ones.
    EventBase(const EventBase&);
    EventBase& operator=(const EventBase&) { return *this; }
    ~EventBase();

    /// Removes the latest subscription of this very method.
    template <class Method>
    void Remove(const Owner* owner, Method method) {
        Unsubscribe(owner, std::bit_cast<MethodIdentity>(method));
    }
    void RemoveAll(const Owner* owner);
    void Clear();
    bool HasSubscribers() const;
    /// Those whose owners are alive.
    std::size_t SubscriberCount() const;

protected:
    using MethodIdentity = std::array<std::uintptr_t, 2>;
    using Handler = std::function<void(void* const* arguments)>;

    void Subscribe(const Owner* owner, MethodIdentity method, Handler handler);
    void TakeOver(EventBase& other);
    void Dispatch(void* const* arguments) const;

private:
    struct Subscription;
    using Subscriptions = std::vector<std::shared_ptr<const Subscription>>;

    void Unsubscribe(const Owner* owner, MethodIdentity method);
    Subscriptions& Editable();

    std::shared_ptr<Subscriptions> _subscriptions;
};

/// Raised over a snapshot of its subscribers; one that throws is logged and the others still run.
template <class... Args>
class Event : public EventBase {
public:
    /// `handler` is a function or a method of `owner`, and takes either all of the event's arguments or none.
    template <class T, class Function>
    void Add(T* owner, Function handler) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Subscribe(owner, std::bit_cast<MethodIdentity>(handler),
                      [owner, handler](void* const* arguments) { Call(arguments, Indices(), handler, owner); });
        } else {
            Subscribe(owner, {}, [handler](void* const* arguments) mutable { Call(arguments, Indices(), handler); });
        }
    }

    /// Moves the other event's subscribers here, after the present ones.
    void TakeSubscribersOf(Event& other) { TakeOver(other); }

    void Raise(Args... args) const {
        void* const arguments[] = {const_cast<void*>(static_cast<const void*>(std::addressof(args)))..., nullptr};
        Dispatch(arguments);
    }

private:
    using Indices = std::index_sequence_for<Args...>;

    template <std::size_t... Index, class Function, class... Target>
    static void Call(void* const* arguments, std::index_sequence<Index...>, Function& function, Target*... target) {
        if constexpr (std::is_invocable_v<Function&, Target*..., Args&...>)
            std::invoke(function, target..., *static_cast<std::remove_reference_t<Args>*>(arguments[Index])...);
        else
            std::invoke(function, target...);
    }
};

} // namespace Tarvish
