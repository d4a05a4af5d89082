// Reads a displayed text off the wire: nil, a finished string, or {message id: nil or {name: argument}}.
#pragma once

#include "net/wire/LocalizedText.h"
#include "net/wire/Unpacker.h"

namespace Tarvish::Network {

/// A catalogue entry is translated into the current locale. Throws WireError.
Messages::LocalizedText UnpackGettext(Unpacker& unpacker);

} // namespace Tarvish::Network
