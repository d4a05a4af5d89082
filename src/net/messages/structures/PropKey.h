// The key by which records name a placed object.
#pragma once

#include "core/maths/Point2.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

struct PropKey {
    std::string EntityId;
    Point2 Tile;
    NESTED_RECORD(EntityId, Tile)
};

} // namespace Tarvish::Messages
