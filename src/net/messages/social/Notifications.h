// The records of alarms and news pushed by the server.
#pragma once

#include "core/shared/AlarmNotify.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

struct AlarmNotify {
    // The qualified name is needed because plain AlarmNotify, used inside this struct, names the
    // struct itself and not the shared type.
    Shared::AlarmNotify::AlarmNotify Key{};
    LocalizedText Text;
    std::string Icon;
    std::optional<float> Duration;
    std::optional<std::string> Uri;
    RECORD(3910, Key, Text, Icon, Duration, Uri)
};

struct NotificationAdded {
    std::string Id;
    std::optional<double> Since;
    std::optional<double> Until;
    float Period = 0;
    std::string Text;
    RECORD(3715, Id, Since, Until, Period, Text)
};

struct NotificationCanceled {
    // The id is the only link to an earlier NotificationAdded, so a receiver must have kept that
    // record's Id.
    std::string Id;
    RECORD(3716, Id)
};

} // namespace Tarvish::Messages
