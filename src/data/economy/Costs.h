// What the game's paid services cost.
#pragma once

#include "core/shared/Economy.h"
#include "core/shared/Estate.h"
#include "core/values/Money.h"
#include "data/util/Formula.h"
#include "data/util/Singleton.h"
#include "engine/base/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Messages {
struct Wallet;
}

namespace Tarvish::Yaml {

/// A price: an amount of one currency, a number of vouchers that may be paid instead, or both.
struct Cost {
    struct Payment {
        bool ByVoucher = false;
        bool ByCurrency = false;

        explicit operator bool() const { return ByVoucher || ByCurrency; }
    };

    Formula Amount;
    Shared::Economy::Currency Currency{};
    int VoucherAmount = 0;
    std::string VoucherId;
    SNAKE_FIELDS(Amount, Currency, VoucherAmount, VoucherId)

    static Cost ConvertToYamlCost(const Money& money, std::string voucherId = {}, int voucherCount = 0);

    /// Works out an amount that has parameters. The table's costs are shared, so call it on a copy.
    void SetAmountParams(const Formula::Arguments& arguments) {
        _workedOutAmount = Amount.Evaluate<std::int64_t>(arguments);
    }
    std::int64_t GetAmount() const { return _workedOutAmount ? *_workedOutAmount : Amount.Evaluate<std::int64_t>(); }

    bool PayableByCurrency(std::optional<Shared::Economy::Currency> currency = std::nullopt) const;
    bool PayableByVoucher() const { return !VoucherId.empty(); }
    /// The ways in which the wallet can pay; true when there is one.
    Payment Payable(const Messages::Wallet& wallet) const;

    /// The price in vouchers when the wallet holds enough of them or nothing else pays, otherwise in the currency.
    std::string CostToString(const Messages::Wallet& wallet) const;
    std::string CostToEmphasisString(const Messages::Wallet& wallet) const;

private:
    bool IsShownInVouchers(const Messages::Wallet& wallet) const;

    std::optional<std::int64_t> _workedOutAmount;
};

struct EstateCost {
    OrderedMap<Shared::Estate::OwnerType, Formula> ExtendingCost;
    OrderedMap<Shared::Estate::OwnerType, Formula> ExpandingCost;
    SNAKE_FIELDS(ExtendingCost, ExpandingCost)

    std::int64_t GetExtendingCost(Shared::Estate::OwnerType owner, int size) const;
    std::int64_t GetExpandingCost(Shared::Estate::OwnerType owner, int size) const;
};

struct CargoCost {
    Formula ImmediateReceivingCost;
    SNAKE_FIELDS(ImmediateReceivingCost)

    std::int64_t GetImmediateReceivingCost(double secondsLeft) const;
};

struct SkillUntrainCost : Cost {
    std::string IncludingCommodityId;
    SNAKE_FIELDS_WITH_BASE(Cost, IncludingCommodityId)
};

struct SkillUntrainInfo {
    Shared::Economy::Currency Currency{};
    int Amount = 0;
    std::vector<SkillUntrainCost> Vouchers; ///< The plain voucher, then the one that comes with a package.
    SNAKE_FIELDS(Currency, Amount, Vouchers)
};

struct PurchaseRandomPiece {
    int NeedWarpGem = 0;
    int GiveRandomPiece = 0;
    int PurchasableCount = 0;
    FIELDS(Keyed("need_warpgem", NeedWarpGem), Keyed("give_r_piece", GiveRandomPiece),
           Keyed("purchable_count", PurchasableCount))
};

struct VoucherWithCommodity {
    std::string IncludingCommodityId; ///< The package that hands the voucher out; empty for a plain voucher.
    std::string VoucherId;
    SNAKE_FIELDS(IncludingCommodityId, VoucherId)
};

struct OpenMapCost {
    std::vector<VoucherWithCommodity> Vouchers;
    SNAKE_FIELDS(Vouchers)

    VoucherWithCommodity GetVoucher() const;
    VoucherWithCommodity GetVoucherFromCommodity() const;
    /// Also true when the cost names no such voucher.
    bool HasVoucher(const Messages::Wallet& wallet) const;
    bool HasVoucherFromCommodity(const Messages::Wallet& wallet) const;
};

struct ReviveImmediatelyCost : OpenMapCost {
    int Amount = 0;
    Shared::Economy::Currency Currency{};
    SNAKE_FIELDS_WITH_BASE(OpenMapCost, Amount, Currency)
};

struct CostsYaml : Util::Singleton<CostsYaml> {
    EstateCost Estate;
    CargoCost Cargo;
    SkillUntrainInfo SkillUntrainVoucher;
    Cost BalloonTicket;
    Cost ArtifactRename;
    Cost ClanWarpholeVisit; ///< Parameter "left_time".
    Cost PetRevertActiveSkill;
    Cost PetRevertMilestone;
    Cost PetRevertRank;
    Cost ResetReformSlot;
    Cost ReformTechSupportEstimate; ///< Parameters "request_count", "locked_tags_count".
    std::optional<Cost> EncyclopediaMasterySwap;
    std::optional<Cost> ArtifactExtendFloor; ///< Parameter "current_stories".
    PurchaseRandomPiece RandomPiece;
    std::optional<ReviveImmediatelyCost> ReviveImmediately;
    std::optional<OpenMapCost> OpenMap;
    SNAKE_FIELDS(Required(Estate), Required(Cargo), Required("skill_untrain", SkillUntrainVoucher),
                 Required(BalloonTicket), Required(ArtifactRename), Required(ClanWarpholeVisit),
                 Required(PetRevertActiveSkill), Required(PetRevertMilestone), Required(PetRevertRank),
                 Required(ResetReformSlot), Required("expert_reform_estimate", ReformTechSupportEstimate),
                 EncyclopediaMasterySwap, ArtifactExtendFloor, Keyed("purchase_r_piece", RandomPiece),
                 ReviveImmediately, OpenMap)
};

struct CashYaml : Util::Singleton<CashYaml> {
    /// The price curve of finishing a structure at once: [seconds left, gems], ascending.
    std::vector<std::vector<int>> instant_construction;
    FIELDS(instant_construction)
};

} // namespace Tarvish::Yaml
