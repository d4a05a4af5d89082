// Loads the banks that define events at the start, and the bank with an event's media when that is first wanted.
#pragma once

#include "audio/banks/SoundBanksInfo.h"
#include "engine/base/Callback.h"

#include <memory>
#include <set>

namespace Tarvish {

class BankLoader;

class SoundBanksLoader : public Owner {
public:
    enum class State { Clear, Initializing, Loaded, LoadFailed };

    void Initialize();
    /// Unloads every bank; the answers to earlier requests are ignored.
    void ClearAll();
    State LoadState() const { return _loadState; }

    bool ContainsEvent(std::string_view eventName) const;
    bool IsPreparedEvent(std::string_view eventName) const;
    /// Never calls back for an unknown event, a bank that fails, or before the state is `Loaded`. An event that the
    /// loaded list does not know is a missing asset: the first request for it logs an error.
    void LoadBankByEventName(std::string_view eventName, Callback<> loaded = {});

private:
    void OnBankListArrived(std::string_view json);
    void LoadEventIncludedBanks();
    void LoadBank(const std::string& bankPath, Callback<void(bool)> done = {});

    State _loadState = State::Clear;
    SoundBanksInfo _soundBanksInfo;
    std::map<std::string, std::shared_ptr<BankLoader>> _bankLoaders;
    /// Unknown events already reported, in lower case.
    std::set<std::string, std::less<>> _missingEvents;
};

} // namespace Tarvish
