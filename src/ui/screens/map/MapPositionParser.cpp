/*
 * Converts between world positions and the coordinate pairs shown to players, and writes and reads
 * such pairs as text. Both conversions turn the x and z axes by 45 degrees and undo each other
 * when given the same side; the overloads without a side work it out from TerrainMeta::TileCount.
 * The reader goes bracket by bracket until ParseInside accepts the contents of one.
 */
#include "ui/screens/map/MapPositionParser.h"

#include "world/terrain/TerrainMeta.h"

#include <charconv>
#include <optional>
#include <vector>

namespace Tarvish::MapPositionParser {

namespace {

constexpr int TileUnits = 200;

int CurrentSide() {
    return TerrainMeta::TileCount * TileUnits;
}

std::optional<int> ParseInt(std::string_view piece) {
    int value = 0;
    // std::from_chars takes a minus sign but no plus, so one leading plus is dropped here.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The piece must be used up whole: "12a" and a number too large for int both give nothing.
    if (error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    return value;
}

/// The inside of a pair: exactly two integers among its pieces.
bool ParseInside(std::string_view inside, int& x, int& y) {
    std::vector<int> numbers;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= inside.size(); ++i) {
        // The end of the text closes the last piece just as a separator would. Pieces that are no
        // integers are dropped, so "x 12, 30" still gives 12 and 30.
        if (i < inside.size() && std::string_view(", )(").find(inside[i]) == std::string_view::npos) continue;
        if (const auto number = ParseInt(inside.substr(start, i - start))) numbers.push_back(*number);
        start = i + 1;
    }
    if (numbers.size() != 2) return false;
    x = numbers[0];
    y = numbers[1];
    return true;
}

} // namespace

Vector2 PositionToHumaneTile(Vector3 world) {
    return PositionToHumaneTile(world, CurrentSide());
}

Vector2 PositionToHumaneTile(Vector3 world, int side) {
    // With a side of 20000 the world origin gives u = 14142 and v = 0, hence about (241.4, 100).
    float u = static_cast<float>(side) / Root2;
    float v = 0;
    u += world.x * Cos45;
    v += world.x * Sin45;
    u -= world.z * Sin45;
    v += world.z * Cos45;
    return {u * 0.01f + HumanePadding.x, v * 0.01f + HumanePadding.y};
}

Vector3 HumaneTileToPosition(Vector2 humane) {
    return HumaneTileToPosition(humane, CurrentSide());
}

Vector3 HumaneTileToPosition(Vector2 humane, int side) {
    const float dx = (humane.x - HumanePadding.x) * 100;
    const float dy = (humane.y - HumanePadding.y) * 100;
    const float half = static_cast<float>(side) * 0.5f;
    float x = -half + dx * Cos45;
    float z = half - dx * Sin45;
    x += dy * Sin45;
    z += dy * Cos45;
    return {x, 0, z};
}

std::string ToString(Point2 point) {
    return ToString(point.x, point.y);
}

std::string ToString(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

bool TryGetPosition(std::string_view text, int& x, int& y) {
    x = y = 0;
    std::size_t open = text.find('(');
    while (open != std::string_view::npos) {
        std::size_t i = open + 1;
        while (i < text.size() && text[i] != ')' && text[i] != '(') ++i;
        if (i == text.size()) return false;
        // An inner bracket starts the search again from itself, so "((3, 4)" gives 3 and 4.
        if (text[i] == '(') {
            open = i;
            continue;
        }
        if (ParseInside(text.substr(open + 1, i - open - 1), x, y)) return true;
        x = y = 0;
        open = text.find('(', i + 1);
    }
    return false;
}

} // namespace Tarvish::MapPositionParser
