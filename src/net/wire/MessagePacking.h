// Writes and reads any record as the MessagePack array of its fields.
#pragma once

#include "net/wire/Packer.h"
#include "net/wire/Record.h"
#include "net/wire/Unpacker.h"

namespace Tarvish::Network::MessagePacking {

/// With `hint`, a record that has a type code writes it in front of its fields. Throws WireError.
void Pack(Packer& packer, Messages::RecordView record, bool hint = false);

/// Packs the payload of a frame. False, after logging, for a record without a type code or one that Pack refuses.
bool TryPack(Packer& packer, Messages::RecordView record);

/// Reads into a default-constructed record of that type. Surplus items are skipped. Throws WireError.
void Unpack(Unpacker& unpacker, const Messages::RecordType& type, void* record);

} // namespace Tarvish::Network::MessagePacking
