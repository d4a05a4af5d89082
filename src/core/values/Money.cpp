#include "core/values/Money.h"

#include "engine/base/Strings.h"

namespace Tarvish {

void Money::RequireSameCurrencies(Money left, Money right) {
    if (left.Currency != right.Currency)
        throw DifferentCurrencyException(
            Concat("Different currencies: ", EnumName(left.Currency), " != ", EnumName(right.Currency)));
}

std::string Money::ToString() const {
    return Concat("<Money Amount=", Amount, " Currency=", EnumName(Currency), ">");
}

std::strong_ordering Money::operator<=>(Money other) const {
    RequireSameCurrencies(*this, other);
    return Amount <=> other.Amount;
}

Money Money::operator+(Money other) const {
    RequireSameCurrencies(*this, other);
    return *this + other.Amount;
}

Money Money::operator-(Money other) const {
    RequireSameCurrencies(*this, other);
    return *this - other.Amount;
}

} // namespace Tarvish
