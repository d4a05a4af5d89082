// Amounts of money as rich text, with the active locale's group separators.
#pragma once

#include "core/shared/Economy.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tarvish::CurrencyText {

std::string CurrencyFormat(std::int64_t amount);
std::string CurrencyFormat(std::int64_t amount, Shared::Economy::Currency currency);
std::string CurrencyFormat(std::int64_t amount, std::string_view icon, float iconScale = 1);
/// A price in a rounded box, or the word for "free".
std::string CurrencyEmphasisFormat(std::int64_t amount, Shared::Economy::Currency currency);
std::string ToCurrencyButtonText(std::string_view text, std::int64_t amount, Shared::Economy::Currency currency);
/// The text beside what that many vouchers of the kind cost.
std::string ToVoucherButtonText(std::string_view text, int amount, const std::string& voucherId);

/// Empty for a value that is no currency.
std::string GetIcon(Shared::Economy::Currency currency);

} // namespace Tarvish::CurrencyText
