// Loads one sound bank, and tells those who wait for it.
#pragma once

#include "engine/base/Callback.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarvish {

class BankLoader {
public:
    const std::string BankPath;

    explicit BankLoader(std::string bankPath) : BankPath(std::move(bankPath)) {}
    virtual ~BankLoader() = default;

    virtual bool IsLoaded() const = 0;
    /// Runs once the bank is loaded, at once if it is; never, if it turns out to be invalid.
    virtual void AddCallback(Callback<> callback) = 0;
    virtual bool Load(std::string_view bytes) { return true; }
    virtual void Unload() {}
};

/// For a bank whose bytes come out of an asset bundle. `Bank` is made from those bytes, tells by `IsValid` whether the
/// sound system took them, and unloads them when it is destroyed.
template <class Bank>
class AssetBundleBankLoader final : public BankLoader {
public:
    using BankLoader::BankLoader;

    bool IsLoaded() const override { return _bank && _bank->IsValid(); }

    void AddCallback(Callback<> callback) override {
        if (IsLoaded()) callback();
        else if (!_bank) _callbacks.push_back(std::move(callback));
    }

    bool Load(std::string_view bytes) override {
        const bool isValid = _bank.emplace(bytes).IsValid();
        for (const Callback<>& callback : std::exchange(_callbacks, {})) {
            if (isValid) callback();
        }
        return isValid;
    }

    void Unload() override { _bank.reset(); }

private:
    std::optional<Bank> _bank;
    std::vector<Callback<>> _callbacks;
};

} // namespace Tarvish
