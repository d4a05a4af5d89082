// The records of emoticons, voices and lines drawn in the air.
#pragma once

#include "engine/math/Vector.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

struct DrawLineBase {
    Vector3 Position{};
    uint64_t Time = 0;
    NESTED_RECORD(Position, Time)
};

/// Asks which motions and emoticons the player may use. Answered by AvailableEmotions.
struct GetAvailableEmotions {
    RECORD(9592634)
};

struct PlayEmoticon {
    std::string EntityId;
    std::string EmoticonId;
    RECORD(9592636, EntityId, EmoticonId)
    SENT_BY_LOCAL_SERVER
};

/// Sends the line the local player drew.
struct PlayerDrawLine {
    std::string PlayerId;
    std::vector<DrawLineBase> DrawCommands;
    RECORD(1016, PlayerId, DrawCommands)
    SENT_BY_LOCAL_SERVER
};

struct AvailableEmotions {
    std::vector<std::string> Motions;
    std::vector<std::string> Emoticons;
    RECORD(9592635, Motions, Emoticons)
    SENT_BY_LOCAL_SERVER
};

/// VoiceData is Base64.
struct PlayerVoice {
    std::string PlayerId;
    std::string VoiceData;
    RECORD(1017, PlayerId, VoiceData)
};

} // namespace Tarvish::Messages
