// The handlers of a connection or of one request, one for each record type.
#pragma once

#include "engine/base/Callback.h"
#include "net/Packet.h"

#include <map>

namespace Tarvish::Network {

/// Calls a function, or a method of `owner`, with all of the arguments, the first or none: whichever it takes.
template <class O, class F, class First, class... Others>
void InvokeOn(O* owner, F& handler, const First& first, const Others&... others) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        auto method = std::bind_front(handler, owner);
        InvokeOn(owner, method, first, others...);
    } else if constexpr (std::is_invocable_v<F&, const First&, const Others&...>) {
        handler(first, others...);
    } else if constexpr (std::is_invocable_v<F&, const First&>) {
        handler(first);
    } else {
        handler();
    }
}

class PacketHandlers {
public:
    /// A server that is not ours may send records that read well and make no sense; a client does not take them.
    bool RefusesAbsurdRecords = false;

    /// True when it replaced another handler.
    template <Messages::TopLevelRecord T, class O, class F>
    bool Set(O* owner, F handler) {
        return Set(T::CompiledType(), {owner, [=](const void* record, const PacketHeader& header) mutable {
                                           InvokeOn(owner, handler, *static_cast<const T*>(record), header);
                                       }});
    }

    bool IsEmpty() const { return _entries.empty(); }

    /// Decodes the payload for the handler of its type code; false when there is none. Throws WireError, or, when it
    /// refuses them, AbsurdRecord for a record that reads but makes no sense, which the handler is then not given.
    bool Deliver(const Packet& packet) const;
    void Deliver(Messages::RecordView record, const PacketHeader& header) const;

private:
    using Handler = Callback<void(const void* record, const PacketHeader&)>;

    struct Entry {
        const Messages::RecordType* Type;
        Handler Call;
    };

    bool Set(const Messages::RecordType& type, Handler handler);

    std::map<uint32_t, Entry> _entries;
};

} // namespace Tarvish::Network
