// Tribes' emblems, as a visitor fetches them from a host's gateway: a PNG or a JPEG either takes one cell of the
// atlas, or none, within the bounds of an emblem file.
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "fuzz/Fuzzer.h"
#include "ui/screens/social/emblems/EmblemAtlas.h"

#include <stdexcept>

namespace Tarvish::Testing {

const std::string_view FuzzerName = "emblems";

void Fuzz(std::span<const uint8_t> input) {
    using UI::EmblemAtlas;
    const std::string body(input.begin(), input.end());
    const auto size = Image::ReadSize(body);
    if (size && (size->Width > Image::MaxSide || size->Height > Image::MaxSide))
        throw std::logic_error("A size beyond any picture was read");

    EmblemAtlas atlas(nullptr, [&](const std::string&, Callback<void(const std::string*)> onBody) { onBody(&body); });
    std::optional<Point2> cell;
    atlas.Get("tribe", {Forever(), [&](Point2 answer) { cell = answer; }});
    if (!cell) throw std::logic_error("The atlas did not answer");
    if (*cell == EmblemAtlas::NoEmblem) return;
    if (!size || size->Width > EmblemAtlas::MostEmblemSide || size->Height > EmblemAtlas::MostEmblemSide)
        throw std::logic_error("A picture beyond an emblem's sides was decoded");
    if (*cell != Point2(0, 0) || atlas.Texture()->Width() != EmblemAtlas::Unit)
        throw std::logic_error("One emblem took more than its cell");
}

} // namespace Tarvish::Testing
