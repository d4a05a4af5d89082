/*
 * Loads banks in two stages. Initialize requests the bank list, and once that is parsed the banks
 * that include events load one after another, each completion starting the next, until the state
 * becomes Loaded or LoadFailed. After that, LoadBankByEventName fetches the bank with an event's
 * media on demand. Both stages go through LoadBank and share _bankLoaders, where an entry means
 * that a bank is loaded or on its way.
 */
#include "audio/banks/SoundBanksLoader.h"

#include "app/assets/AssetBundleManager.h"
#include "app/platform/Platform.h"
#include "audio/banks/AssetBundleBankLoader.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/Strings.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Tarvish {
namespace {

constexpr std::string_view SoundBanksInfoFileName = "SoundbanksInfo.json";
constexpr std::string_view BinaryExtension = ".bytes";

/// For a bank that no asset bundle holds, and which therefore counts as loaded.
class PreloadedBankLoader final : public BankLoader {
public:
    using BankLoader::BankLoader;
    bool IsLoaded() const override { return true; }
    void AddCallback(Callback<> callback) override { callback(); }
};

std::string_view GetTargetFolder() {
    switch (Platform::Instance().AssetBundlePlatform()) {
    case RuntimePlatform::IPhonePlayer: return "iOS";
    case RuntimePlatform::Android: return "Android";
    default: return "Windows";
    }
}

std::string AssetPath(std::string_view file, std::string_view extension = {}) {
    return Concat("SoundBanks/", GetTargetFolder(), "/", file, extension);
}

} // namespace

void SoundBanksLoader::Initialize() {
    ClearAll();
    _loadState = State::Initializing;
    AssetBundleManager::Instance()->RequestAsset<TextAsset>(
        AssetPath(SoundBanksInfoFileName), {this, [this](auto list) { OnBankListArrived(list ? list->Bytes : ""); }});
}

void SoundBanksLoader::ClearAll() {
    // Needed along with the clearing: a late answer would look up its loader with at(), which
    // throws once the map is empty.
    LapseCallbacks();
    _loadState = State::Clear;
    _bankLoaders.clear();
    _soundBanksInfo = {};
    _missingEvents.clear();
}

void SoundBanksLoader::OnBankListArrived(std::string_view json) {
    if (Guarded([&] { _soundBanksInfo = SoundBanksInfo::Parse(json, LocalizeSystem::VoiceLocale()); }))
        LoadEventIncludedBanks();
    else
        _loadState = State::LoadFailed;
}

// Takes the last listed bank without a loader and comes back here from the callback. LoadBank adds
// an entry each time, so the search moves on: with A, B and C listed it loads C, B and A, then
// finds none and sets Loaded.
void SoundBanksLoader::LoadEventIncludedBanks() {
    const auto& paths = _soundBanksInfo.EventIncludedBankPaths();
    const auto next =
        std::find_if(paths.rbegin(), paths.rend(), [&](const auto& path) { return !_bankLoaders.contains(path); });
    if (next == paths.rend()) {
        _loadState = State::Loaded;
        return;
    }
    LoadBank(*next, {this, [this](bool loaded) {
                         if (loaded) return LoadEventIncludedBanks();
                         _loadState = State::LoadFailed;
                     }});
}

void SoundBanksLoader::LoadBank(const std::string& bankPath, Callback<void(bool)> done) {
    const std::string assetPath = AssetPath(bankPath, BinaryExtension);
    if (!AssetBundleManager::Instance()->Contains(assetPath)) {
        _bankLoaders[bankPath] = std::make_shared<PreloadedBankLoader>(bankPath);
        return done(true);
    }
    // Entered before the request, so a second call for the same bank finds this loader and waits
    // on it instead of requesting again.
    _bankLoaders[bankPath] = std::make_shared<AssetBundleBankLoader>(bankPath);
    const auto arrived = [this, bankPath, assetPath, done](const std::shared_ptr<TextAsset>& bank) {
        // This copy of the pointer keeps the loader alive while Load runs the waiting callbacks,
        // even if one of them clears the map.
        const auto loader = _bankLoaders.at(bankPath);
        const bool loaded = bank && loader->Load(bank->Bytes);
        if (loaded)
            AssetBundleManager::Instance()->UnloadAsset(assetPath);
        else
            _bankLoaders.erase(bankPath); // The next request starts afresh.
        done(loaded);
    };
    AssetBundleManager::Instance()->RequestAsset<TextAsset>(assetPath, {this, arrived});
}

bool SoundBanksLoader::ContainsEvent(std::string_view eventName) const {
    return _soundBanksInfo.GetMediaBankPathByEventName(eventName);
}

bool SoundBanksLoader::IsPreparedEvent(std::string_view eventName) const {
    const std::string* path = _soundBanksInfo.GetMediaBankPathByEventName(eventName);
    // An entry alone is not enough, as its bytes may still be on their way.
    return _loadState == State::Loaded && path && _bankLoaders.contains(*path) && _bankLoaders.at(*path)->IsLoaded();
}

void SoundBanksLoader::LoadBankByEventName(std::string_view eventName, Callback<> loaded) {
    const std::string* path = _soundBanksInfo.GetMediaBankPathByEventName(eventName);
    if (_loadState != State::Loaded) return;
    if (!path) {
        if (_missingEvents.insert(Strings::ToLower(eventName)).second)
            Log::Error(Concat("No sound bank has the event \"", eventName, "\""));
        return;
    }
    if (!_bankLoaders.contains(*path)) LoadBank(*path);
    // Looked up afresh, since a request that is answered at once may already have failed and
    // erased its entry.
    if (const auto loader = _bankLoaders.find(*path); loader != _bankLoaders.end())
        loader->second->AddCallback(std::move(loaded));
}

} // namespace Tarvish
