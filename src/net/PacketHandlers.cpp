/*
 * Keeps one handler per type code and passes records to it. A Packet is looked up first and
 * decoded only for a handler that is set, while a record that is already decoded goes straight to
 * the call.
 */
#include "net/PacketHandlers.h"

#include "engine/base/Strings.h"
#include "net/wire/RecordSense.h"

namespace Tarvish::Network {

bool PacketHandlers::Set(const Messages::RecordType& type, Handler handler) {
    return !_entries.insert_or_assign(type.Code, Entry{&type, std::move(handler)}).second;
}

bool PacketHandlers::Deliver(const Packet& packet) const {
    const auto found = _entries.find(packet.Header.TypeCode);
    if (found == _entries.end()) return false;

    // An entry with an empty handler still counts as found: the payload stays undecoded and the
    // result is true.
    if (const auto& [type, call] = found->second; call) {
        const auto record = type->Create();
        Packet::DeserializeMsg(packet.Payload, *type, record.get());
        if (RefusesAbsurdRecords) {
            if (const std::string absurdity = RecordSense::FindAbsurdity({*type, record.get()}); !absurdity.empty())
                throw AbsurdRecord(Concat(type->RecordName, ": ", absurdity));
        }
        call(record.get(), packet.Header);
    }
    return true;
}

void PacketHandlers::Deliver(Messages::RecordView record, const PacketHeader& header) const {
    if (const auto found = _entries.find(record.Type().Code); found != _entries.end())
        found->second.Call(record.Data(), header);
}

} // namespace Tarvish::Network
