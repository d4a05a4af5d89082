// The records of balances, vouchers and costs.
#pragma once

#include "core/shared/Economy.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

struct VoucherInfo {
    std::string VoucherId;
    int Count = 0;
    NESTED_RECORD(VoucherId, Count)
};

struct Wallet {
    OrderedMap<Shared::Economy::Currency, int64_t> PaidBalances;
    OrderedMap<Shared::Economy::Currency, int64_t> UnpaidBalances;
    std::vector<VoucherInfo> Vouchers;
    NESTED_RECORD(PaidBalances, UnpaidBalances, Vouchers)
};

/// Sends premium currency to another player.
struct TransferTarvishCoin {
    std::string RecipientEntityId;
    int64_t Amount = 0;
    RECORD(5092384, RecipientEntityId, Amount)
};

/// The answer to GetCapsulatingCost or GetWarpAcceleratorCost.
struct Cost {
    Shared::Economy::Currency Currency{};
    int64_t Amount = 0;
    RECORD(4023, Currency, Amount)
};

/// The answer to GetClanCreationCosts or GetClanFund.
struct Costs {
    OrderedMap<Shared::Economy::Currency, int64_t> _Costs;
    RECORD(4024, _Costs)
};

struct WalletUpdated {
    std::string EntityId;
    Messages::Wallet Wallet;
    RECORD(5198234, EntityId, Wallet)
};

} // namespace Tarvish::Messages
