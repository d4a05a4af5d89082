// Whether a drawing is one that a board's drawing popup makes: a PNG, or an animated PNG, of exactly the board's canvas
// and with no more frames than the board shows. Every client on the island decodes what the board keeps, so a picture
// from outside is read within those bounds before it is kept, and one that cannot be read is not kept at all.
#pragma once

#include <string_view>

namespace Tarvish::Yaml {
struct ScribbleCanvasStruct;
}

namespace Tarvish::Offline::BoardPicture {

bool Fits(std::string_view bytes, const Yaml::ScribbleCanvasStruct& canvas);

} // namespace Tarvish::Offline::BoardPicture
