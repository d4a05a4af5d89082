/*
 * Fills a list of colours once, in the constructor, and picks from it at random, by hash key or by
 * ratio. The picks index without a check, relying on the constructor to leave at least one colour.
 */
#include "core/colors/ColorTable.h"

#include "core/collections/Collections.h"
#include "core/colors/ColorExtensions.h"
#include "core/maths/Maths.h"
#include "core/maths/Truncate.h"
#include "core/scene/QUtility.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"

namespace Tarvish {

ColorTable::ColorTable(std::string_view fileName) {
    if (!Strings::ContainsIgnoreCase(fileName, ".raw")) {
        _colors = {Strings::ToColor(fileName)};
        return;
    }
    const std::string bytes = Content::Read(Concat("ColorTable/", fileName)).value_or("");
    const auto channel = [&](std::size_t offset) { return static_cast<std::uint8_t>(bytes[offset]) / 255.0f; };
    // One or two bytes left over at the end make no colour.
    for (std::size_t offset = 0; offset + 3 <= bytes.size(); offset += 3) {
        _colors.push_back({channel(offset), channel(offset + 1), channel(offset + 2), 1});
    }
    if (_colors.empty()) _colors = {Missing};
}

Color ColorTable::GetRandom() const {
    return Collections::Random(_colors);
}

Color ColorTable::GetRandom(int hashKey) const {
    return _colors[QUtility::GetRandomHashRange(0, static_cast<int>(_colors.size()), hashKey)];
}

Color ColorTable::GetColor(float ratio) const {
    const int count = static_cast<int>(_colors.size());
    // With 4 colours a ratio of 1.25 gives 5, which wraps to index 1.
    return _colors[Maths::Mod(Maths::Truncate<int>(count * ratio), count)];
}

} // namespace Tarvish
