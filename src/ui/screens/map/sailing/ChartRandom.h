// The repeatable random numbers of the sea charts: the same seed gives the same drawing on every device.
#pragma once

#include <cstdint>
#include <random>
#include <string_view>

namespace Tarvish {

class ChartRandom {
public:
    explicit ChartRandom(std::uint32_t seed) : _engine(seed) {}

    /// In [0, 1).
    double Fraction() { return static_cast<double>(_engine() >> 8) / static_cast<double>(1u << 24); }
    float FractionF() { return static_cast<float>(Fraction()); }
    /// In [0, n); 0 when n is not positive.
    int Whole(int n) { return n > 0 ? static_cast<int>(Fraction() * n) : 0; }

    /// A hash of a text that stays the same between runs and builds.
    static std::uint32_t Hash(std::string_view text) {
        std::uint32_t hash = 2166136261u;
        for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        return hash;
    }

private:
    std::mt19937 _engine;
};

} // namespace Tarvish
