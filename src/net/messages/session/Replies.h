// The records of the general answers and notices that every feature shares.
#pragma once

#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

// ---- Requests ----

/// The player's answer to an EnergyWarning, sent as the reply to that frame.
struct Confirm {
    bool Confirmation = false;
    RECORD(3649, Confirmation)
};

// ---- Answers and notices ----

/// A request was refused; the text, if any, is shown to the player.
struct Abort {
    LocalizedText Text;
    RECORD(1024, Text)
    SENT_BY_LOCAL_SERVER
};

/// A notice for the chat and the screen.
struct Announce {
    LocalizedText Text;
    uint8_t Level = 0;
    RECORD(322, Text, Level)
};

/// The action needs more energy than the player has. The client answers with Confirm.
struct EnergyWarning {
    RECORD(3648)
};

/// A request failed. It reaches the connection's own handler even when the request has one.
struct Error {
    std::string TypeName;
    LocalizedText Text;
    RECORD(1022, TypeName, Text)
    SENT_BY_LOCAL_SERVER
};

/// The answer to developer commands: plain text, or a catalogue entry from the local server, which its visitor reads in
/// its own language.
struct Info {
    LocalizedText Text;
    RECORD(1023, Text)
    SENT_BY_LOCAL_SERVER
};

/// The plain success.
struct OK {
    RECORD(1231)
    SENT_BY_LOCAL_SERVER
};

/// A system message.
struct Text {
    LocalizedText _Text;
    RECORD(222, _Text)
};

// ---- Part of the protocol, but not used by this client ----

struct Failed {
    RECORD(1232)
};

struct Null {
    RECORD(255)
};

struct PushFallback {
    std::string JsonData;
    RECORD(1021, JsonData)
};

struct TimedOut {
    RECORD(3650)
};

} // namespace Tarvish::Messages
