// What sending a request returns: hang the handlers of its reply on it at once, in the call that sent it.
#pragma once

#include "net/Dispatcher.h"

namespace Tarvish::Network {

/// A reply goes to the request's handler of its type, else to the connection's; then to All or Rest. An Error that the
/// request took reaches the connection's handler as well. A request that is not answered in `Connection::ReplySeconds`,
/// that could not leave, or whose connection closed first, is told TimedOut as if the server had sent it, and so the
/// connection's handler tells the player, unless the request takes TimedOut itself or is Quiet. `Empty` (a request sent
/// with `noReply`) drops whatever is hung on it.
class ReplyMessageHandlerRegistrar {
public:
    static const ReplyMessageHandlerRegistrar Empty;

    constexpr ReplyMessageHandlerRegistrar() = default;
    ReplyMessageHandlerRegistrar(Dispatcher& dispatcher, uint32_t seq, bool isSent = true)
        : _dispatcher(&dispatcher), _seq(seq), _isSent(isSent) {}

    /// True when no reply can come: the request did not leave, or wants none. Handlers hung on a request that did not
    /// leave are told TimedOut with the next frame.
    bool IsEmpty() const { return !_dispatcher || !_isSent; }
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

    /// For a request that the player did not ask for: its TimedOut reaches its own handlers, Rest and All included,
    /// but the connection's handler does not tell the player.
    ReplyMessageHandlerRegistrar Quiet() const {
        if (_dispatcher) _dispatcher->ReplyTo(_seq).IsQuiet = true;
        return *this;
    }

    /// For a request whose answer tells the player nothing more: a refusal or a time-out still reaches the
    /// connection's handlers, and so the player.
    template <class O>
    ReplyMessageHandlerRegistrar Awaited(O* owner) const {
        return All(owner, [] {});
    }

    /// For a request that the server carries out without a reply, telling what came of it in a notice (an item moved,
    /// a gate opened): the first record of one of the `Notices` types that `isOutcome` takes for this request's ends
    /// the wait as a reply would, reaching All or Rest once the connection's handler has applied it. A refusal ends it
    /// too, in the server's words; only when neither comes in `Connection::ReplySeconds` is it told TimedOut, and so
    /// the player. Without All or Rest, the wait is `owner`'s.
    template <Messages::TopLevelRecord... Notices, class O, class P>
    ReplyMessageHandlerRegistrar AwaitedAs(O* owner, P isOutcome) const {
        if (!_dispatcher) return *this;
        auto& reply = _dispatcher->ReplyTo(_seq);
        reply.OutcomeTypes = {Notices::TypeCode...};
        reply.IsOutcome = {
            owner, [isOutcome](const Packet& notice) {
                return ((notice.Is<Notices>() && isOutcome(Packet::DeserializeMsg<Notices>(notice.Payload))) || ...);
            }};
        return reply.Handler ? *this : Awaited(owner);
    }

    /// The same, for a request whose outcome is any record of those types.
    template <Messages::TopLevelRecord... Notices, class O>
    ReplyMessageHandlerRegistrar AwaitedAs(O* owner) const {
        return AwaitedAs<Notices...>(owner, [](const auto&) { return true; });
    }

    /// Told true when a reply of several frames opens and false when it closes; one whose server falls silent for
    /// `Connection::ReplySeconds` is told TimedOut and then closed.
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
    bool _isSent = false;
};

inline constexpr ReplyMessageHandlerRegistrar ReplyMessageHandlerRegistrar::Empty{};

} // namespace Tarvish::Network
