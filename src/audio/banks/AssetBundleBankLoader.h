// The loader of a sound bank whose bytes come out of an asset bundle.
#pragma once

#include "audio/banks/BankLoader.h"
#include "audio/banks/MemorySoundBank.h"

#include <optional>
#include <vector>

namespace Tarvish {

class AssetBundleBankLoader final : public BankLoader {
public:
    using BankLoader::BankLoader;

    bool IsLoaded() const override { return _bank && _bank->IsValid(); }
    void AddCallback(Callback<> callback) override;
    bool Load(std::string_view bytes) override;
    void Unload() override { _bank.reset(); }

private:
    std::optional<MemorySoundBank> _bank;
    std::vector<Callback<>> _callbacks;
};

} // namespace Tarvish
