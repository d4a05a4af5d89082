/*
 * Builds price strings in the game's rich-text markup. Currencies are looked up in one table of
 * markup and icon names, after Normalize has replaced the generic coin with the platform's own. A
 * currency absent from that table loses its icon but keeps its amount. The button texts join a
 * caption to an emphasised price, in currency or in vouchers.
 */
#include "data/economy/CurrencyText.h"

#include "core/text/L10N.h"
#include "data/economy/Vouchers.h"
#include "data/economy/WalletExtension.h"

#include <algorithm>

namespace Tarvish::CurrencyText {
namespace {

using Shared::Economy::Currency;

// The initialiser hands the names to L10N while the statics are set up, so no function has to call
// it.
const bool named = L10N::T::NameEnumerators({{Currency::TStone, "티스톤"},
                                             {Currency::Gem, "워프젬"},
                                             {Currency::Coin, "코인"},
                                             {Currency::CashshopMileage, "마일리지"},
                                             {Currency::RPiece, "R조각"},
                                             {Currency::MobileCoin, "모바일 코인"},
                                             {Currency::PcCoin, "PC 코인"},
                                             {Currency::WarpMatter, "워프 물질"}});

// The views point at string literals, which live as long as the program.
struct CurrencyLook {
    Currency Kind;
    std::string_view Markup;
    std::string_view Icon;
};

// Coin has no row because LookOf turns it into MobileCoin or PcCoin before the search; a row for
// it would never match.
constexpr CurrencyLook Looks[] = {
    {Currency::TStone, "<t_stone/>", "tstone_icon"},
    {Currency::Gem, "<gem/>", "warpgem_icon"},
    {Currency::CashshopMileage, "<cashshop_mileage/>", "icon_mileage"},
    {Currency::RPiece, "<r_piece/>", "r_piece_icon"},
    {Currency::MobileCoin, "<mobile_coin/>", "tarvish_coin"},
    {Currency::PcCoin, "<pc_coin/>", "tarvish_coin_pc"},
    {Currency::WarpMatter, "<warp_matter/>", "warp_matter_icon"},
};

// Returns null for a currency without a row, so callers must test the result before using it.
const CurrencyLook* LookOf(Currency currency) {
    const auto* look = std::ranges::find(Looks, WalletExtension::Normalize(currency), &CurrencyLook::Kind);
    return look != std::end(Looks) ? look : nullptr;
}

} // namespace

std::string CurrencyFormat(std::int64_t amount) {
    return L10N::T::Format("{0:N0}", amount);
}

std::string CurrencyFormat(std::int64_t amount, Currency currency) {
    const CurrencyLook* look = LookOf(currency);
    // A space at which no line breaks stands between a price's icon and its amount, so that a price stays whole.
    return look ? L10N::T::Format("{1}\u00A0{0:N0}", amount, look->Markup) : CurrencyFormat(amount);
}

std::string CurrencyFormat(std::int64_t amount, std::string_view icon, float iconScale) {
    // A scale of exactly 1 leaves out the suffix, while 2 gives [icon=name:2].
    if (iconScale == 1) return L10N::T::Format("[c][ffffff][icon={1}][-][/c]\u00A0{0:N0}", amount, icon);
    return L10N::T::Format("[c][ffffff][icon={1}:{2}][-][/c]\u00A0{0:N0}", amount, icon, iconScale);
}

std::string CurrencyEmphasisFormat(std::int64_t amount, Currency currency) {
    // Catches zero and negative amounts before the lookup, so a free price reads the same in each
    // currency.
    if (amount < 1) return L10N::T::_("무료!");
    const CurrencyLook* look = LookOf(currency);
    if (!look) return L10N::T::Format("<em>{0:N0}</em>", amount);
    return L10N::T::Format("[preset=round_box?{1}    {0:N0}]", amount, look->Markup);
}

std::string ToCurrencyButtonText(std::string_view text, std::int64_t amount, Currency currency) {
    // An amount of 0 puts the word for free after the caption, since the emphasis format decides.
    return L10N::T::Format("{0}  {1}", text, CurrencyEmphasisFormat(amount, currency));
}

std::string ToVoucherButtonText(std::string_view text, int amount, const std::string& voucherId) {
    const Yaml::Voucher* voucher = Yaml::Vouchers::Get(voucherId);
    // For an unknown voucher id the caption is followed by its two spaces and no price.
    return L10N::T::Format("{0}  {1}", text, voucher ? voucher->GetEmphasisCostFormat(amount) : std::string());
}

std::string GetIcon(Currency currency) {
    const CurrencyLook* look = LookOf(currency);
    return look ? std::string(look->Icon) : "";
}

} // namespace Tarvish::CurrencyText
