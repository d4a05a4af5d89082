/*
 * Queues callbacks until the bank's bytes arrive, then runs them in order.
 */
#include "audio/banks/AssetBundleBankLoader.h"

namespace Tarvish {

void AssetBundleBankLoader::AddCallback(Callback<> callback) {
    if (IsLoaded()) return callback();
    if (!_bank) _callbacks.push_back(std::move(callback));
}

bool AssetBundleBankLoader::Load(std::string_view bytes) {
    // Taken out first, so a bank that proves invalid drops its waiters.
    const auto waiting = std::exchange(_callbacks, {});
    if (!_bank.emplace(bytes, BankPath).IsValid()) return false;
    for (const Callback<>& callback : waiting) callback();
    return true;
}

} // namespace Tarvish
