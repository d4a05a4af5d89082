// The records of the options that the server sets for its clients.
#pragma once

#include "net/wire/Record.h"

namespace Tarvish::Messages {

struct BoolOption {
    std::string Key;
    bool Value = false;
    RECORD(337, Key, Value)
};

struct IntegerOption {
    std::string Key;
    int64_t Value = 0;
    RECORD(336, Key, Value)
};

struct FloatOption {
    std::string Key;
    double Value = 0;
    RECORD(335, Key, Value)
};

struct Options {
    std::vector<BoolOption> Bool;
    std::vector<IntegerOption> Int;
    std::vector<FloatOption> Float;
    NESTED_RECORD(Bool, Int, Float)
};

// ---- Part of the protocol, but not used by this client ----

struct Option {
    std::string Key;
    NESTED_RECORD(Key)
};

} // namespace Tarvish::Messages
