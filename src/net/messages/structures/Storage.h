// The records of the small values that a client keeps on the server.
#pragma once

#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// Every value that the client stored with SetStorageItem.
struct Storage {
    OrderedMap<std::string, Bytes> Data;
    RECORD(2299, Data)
};

/// Stores a small value on the server; it comes back in Welcome.
struct SetStorageItem {
    std::string Key;
    Bytes Value;
    RECORD(2302, Key, Value)
};

// ---- Part of the protocol, but not used by this client ----

struct GetStorageItem {
    std::string Key;
    RECORD(2301, Key)
};

struct StorageItem {
    std::string Key;
    Bytes Value;
    RECORD(2300, Key, Value)
};

} // namespace Tarvish::Messages
