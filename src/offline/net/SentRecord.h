// What the local server may send: a record marked SENT_BY_LOCAL_SERVER, and no other. A visitor's client drops every
// other record that a host sends, so a record sent without the mark would be lost on every visit; this makes it an
// error of the build instead.
#pragma once

#include "net/wire/Record.h"

namespace Tarvish::Offline {

class SentRecord : public Messages::RecordView {
public:
    /// A record that is not the local server's fails here: mark it SENT_BY_LOCAL_SERVER beside its RECORD.
    template <Messages::LocalServerRecord T>
    SentRecord(const T& record) : RecordView(record) {}
};

} // namespace Tarvish::Offline
