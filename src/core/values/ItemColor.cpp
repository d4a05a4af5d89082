/*
 * Holds an item's colours in a fixed set of slots, together with the number of colours it was
 * given. The count can exceed the slots, so loops over the slots stop at the smaller of the two,
 * and SlotOf sends an index outside them to slot 0. Stored colours keep their alpha as the
 * strength of the colour; GetColor mixes it into white unless the raw colour is asked for.
 */
#include "core/values/ItemColor.h"

#include "core/colors/ColorExtensions.h"
#include "core/colors/ColorTableLoader.h"
#include "engine/base/Strings.h"

#include <algorithm>

namespace Tarvish {
namespace {

constexpr float SquaredTolerance = 1e-10f;

int SlotOf(int index) {
    return index > 0 && index < ItemColor::MaxCount ? index : 0;
}

} // namespace

ItemColor::ItemColor(int count) : _count(count) {}

ItemColor::ItemColor(std::span<const Color> colors) : _count(static_cast<int>(colors.size())) {
    std::copy_n(colors.begin(), std::min(_count, MaxCount), _colors.begin());
}

ItemColor::ItemColor(std::string_view hex) : ItemColor(Strings::ToColor(hex)) {}

ItemColor::ItemColor(std::span<const std::string> hexes) : _count(static_cast<int>(hexes.size())) {
    for (int index = 0; index < std::min(_count, MaxCount); ++index) _colors[index] = Strings::ToColor(hexes[index]);
}

ItemColor::ItemColor(std::string_view r, std::string_view g, std::string_view b) {
    if (r.empty()) return;
    // The first empty text ends the count: with `g` empty the count is 1, even if `b` is given.
    _count = g.empty() ? 1 : b.empty() ? 2 : 3;
    _colors = {Strings::ToColor(r), Strings::ToColor(g), Strings::ToColor(b)};
}

ItemColor ItemColor::FromText(std::string_view text) {
    const auto words = Words(text);
    return ItemColor(std::vector<std::string>(words.begin(), words.end()));
}

ItemColor ItemColor::FromTableKeys(std::string_view r, std::string_view g, std::string_view b,
                                   std::optional<int> seed) {
    const auto resolve = [&](std::string_view key) { return ColorTableLoader::TryGetDefaultColor(key, seed); };
    const std::array channels{resolve(r), resolve(g), resolve(b)};
    Color sum = Colors::Clear;
    int count = 0;
    for (const std::optional<Color>& channel : channels) {
        sum = sum + channel.value_or(Colors::Clear);
        // Only keys that resolved are counted, so a missing one does not pull the average down.
        count += channel.has_value();
    }
    if (count == 0) return ItemColor(Colors::White);
    const Color average = sum * (1.f / static_cast<float>(count));
    // A missing channel takes the average of those found: with only the first and the last, the
    // middle one lies halfway between them.
    return {channels[0].value_or(average), channels[1].value_or(average), channels[2].value_or(average)};
}

Color ItemColor::GetColor(int index, bool raw) const {
    // An index past the last colour reads the last one. With no colours the index becomes -1,
    // which ends up in slot 0.
    const Color stored = _colors[SlotOf(std::min(index, _count - 1))];
    // Black with an alpha of 0.5 comes out as an opaque mid-grey, and an alpha of 0 as white.
    return raw ? stored : (Colors::White + (stored - Colors::White) * stored.a).WithAlpha(1);
}

void ItemColor::SetColor(int index, Color color) {
    // The count stays as it is, so writing a slot does not add a colour.
    _colors[SlotOf(index)] = color;
}

ItemColor ItemColor::ToThreeColor() const {
    // Both missing channels repeat the first colour, so two colours A and B become A, B, A.
    return {_colors[0], _colors[_count > 1 ? 1 : 0], _colors[_count > 2 ? 2 : 0]};
}

std::vector<std::string> ItemColor::ToHexes() const {
    std::vector<std::string> hexes;
    for (int index = 0; index < std::min(_count, MaxCount); ++index) hexes.push_back(ToHex(_colors[index]));
    return hexes;
}

void ItemColor::Dyeing(int index, Color dye, float ratio) {
    // The raw colour is blended, alpha included; mixing with white here would bake the strength
    // into the stored colour.
    SetColor(index, GetColor(index, true) * (1 - ratio) + dye * ratio);
}

void ItemColor::Bleaching(int index, float ratio) {
    // The target differs only in alpha, so the hue stays and the strength fades: 0.8 bleached by
    // 0.25 leaves 0.6.
    Dyeing(index, GetColor(index, true).WithAlpha(0), ratio);
}

bool ItemColor::operator==(const ItemColor& other) const {
    if (!HasValue() && !other.HasValue()) return true;
    if (_count != other._count) return false;
    for (int index = 0; index < std::min(_count, MaxCount); ++index) {
        // The limit applies to the squared distance, so colours closer than 0.00001 count as
        // equal, which absorbs rounding from blends.
        if (SqrMagnitude(GetColor(index) - other.GetColor(index)) >= SquaredTolerance) return false;
    }
    return true;
}

} // namespace Tarvish
