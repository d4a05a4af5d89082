// Loads one sound bank, and tells those who wait for it.
#pragma once

#include "engine/base/Callback.h"

#include <string>
#include <string_view>
#include <utility>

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

} // namespace Tarvish
