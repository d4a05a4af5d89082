// An amount of one currency. Amounts wrap around at 32 bits, and mixing two currencies is a programming error.
#pragma once

#include "core/shared/Economy.h"
#include "engine/reflect/Fields.h"

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace Tarvish {

struct Money {
    struct DifferentCurrencyException : std::logic_error {
        using logic_error::logic_error;
    };

    int Amount = 0;
    Shared::Economy::Currency Currency = Shared::Economy::Currency::TStone;

    FIELDS(Amount, Currency)

    constexpr Money() = default;
    constexpr Money(int64_t amount, Shared::Economy::Currency currency)
        : Amount(static_cast<int>(amount)), Currency(currency) {}

    static const Money ForFree;

    static void RequireSameCurrencies(Money left, Money right);

    /// Unlike the operators, this accepts any two currencies.
    bool Equals(Money other) const { return Amount == other.Amount && Currency == other.Currency; }
    std::string ToString() const;

    std::strong_ordering operator<=>(Money other) const;
    bool operator==(Money other) const { return std::is_eq(*this <=> other); }

    Money operator+(Money other) const;
    Money operator-(Money other) const;
    constexpr Money operator+(int amount) const { return {int64_t{Amount} + amount, Currency}; }
    constexpr Money operator-(int amount) const { return {int64_t{Amount} - amount, Currency}; }
    constexpr Money operator*(int factor) const { return {int64_t{Amount} * factor, Currency}; }
    constexpr Money operator/(int divisor) const { return {int64_t{Amount} / divisor, Currency}; }
};

inline constexpr Money Money::ForFree{};

} // namespace Tarvish
