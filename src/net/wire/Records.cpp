// Gathers the records of every header of net/messages/. The build compiles each header's descriptions in a source
// of their own, so that editing one header rebuilds only its part.
#include "net/wire/Record.h"

#include <RecordGroups.h>

#include <algorithm>
#include <vector>

namespace Tarvish::Messages {

#define DECLARE_GROUP(Header) std::span<const RecordType* const> RecordsOf##Header();
FOR_EACH_RECORD_GROUP(DECLARE_GROUP)

std::span<const RecordType* const> AllRecords() {
    static const std::vector<const RecordType*> all = [] {
        std::vector<const RecordType*> records;
#define GATHER(Header) std::ranges::copy(RecordsOf##Header(), std::back_inserter(records));
        FOR_EACH_RECORD_GROUP(GATHER)
        std::ranges::sort(records, {}, &RecordType::RecordName);
        return records;
    }();
    return all;
}

} // namespace Tarvish::Messages
