// What sending a request returns: hang the handlers of its reply on it at once, in the call that sent it.
#pragma once

#include "net/Dispatcher.h"

namespace Tarvish::Network {

/// A reply goes to the request's handler of its type, else to the connection's; then to All or Rest. An Error that the
/// request took reaches the connection's handler as well. An empty registrar drops whatever is hung on it.
class ReplyMessageHandlerRegistrar {
public:
    static const ReplyMessageHandlerRegistrar Empty;

    constexpr ReplyMessageHandlerRegistrar() = default;
    ReplyMessageHandlerRegistrar(Dispatcher& dispatcher, uint32_t seq) : _dispatcher(&dispatcher), _seq(seq) {}

    bool IsEmpty() const { return !_dispatcher; }
    explicit operator bool() const { return !IsEmpty(); }
    uint32_t Seq() const { return _seq; }

    /// The handler takes (record, header), (record) or nothing.
    template <Messages::TopLevelRecord T, class O, class F>
    ReplyMessageHandlerRegistrar On(O* owner, F handler) const {
        if (_dispatcher) _dispatcher->ReplyTo(_seq).Typed.Set<T>(owner, std::move(handler));
        return *this;
    }

    /// Keeps a reply of this type from the connection's handler and from Rest.
    template <Messages::TopLevelRecord T>
    ReplyMessageHandlerRegistrar Ignore() const {
        return On<T>(Forever(), [] {});
    }

    /// For every reply. The handler takes the Packet or nothing. A request has one All or one Rest: the last wins.
    template <class O, class F>
    ReplyMessageHandlerRegistrar All(O* owner, F handler) const {
        return SetUntyped(Bind<const Packet&>(owner, std::move(handler)), true);
    }

    /// For the replies that no On of this request took.
    template <class O, class F>
    ReplyMessageHandlerRegistrar Rest(O* owner, F handler) const {
        return SetUntyped(Bind<const Packet&>(owner, std::move(handler)), false);
    }

    /// Told true when a reply of several frames opens and false when it closes.
    template <class O, class F>
    ReplyMessageHandlerRegistrar OnSequence(O* owner, F handler) const {
        if (_dispatcher) _dispatcher->ReplyTo(_seq).Sequence = Bind<bool>(owner, std::move(handler));
        return *this;
    }

private:
    template <class Argument, class O, class F>
    static Callback<void(Argument)> Bind(O* owner, F handler) {
        return {owner, [=](Argument argument) mutable { InvokeOn(owner, handler, argument); }};
    }

    ReplyMessageHandlerRegistrar SetUntyped(Callback<void(const Packet&)> handler, bool allowReplied) const {
        if (_dispatcher) {
            auto& reply = _dispatcher->ReplyTo(_seq);
            reply.Handler = std::move(handler);
            reply.AllowReplied = allowReplied;
        }
        return *this;
    }

    Dispatcher* _dispatcher = nullptr;
    uint32_t _seq = 0;
};

inline constexpr ReplyMessageHandlerRegistrar ReplyMessageHandlerRegistrar::Empty{};

} // namespace Tarvish::Network
