/*
 * Turns the JSON list of banks into two lookups: the paths of the banks that include events, in
 * list order, and a map from each event's lower-case name to the path of its media bank. Parse
 * first drops the banks of other languages, then indexes the rest by short name, and only then
 * resolves the events, since an event may belong to a bank that is listed later.
 */
#include "audio/banks/SoundBanksInfo.h"

// check-texts: off, since its messages are only logged.
#include "core/json/Json.h"
#include "core/text/Strings.h"
#include "engine/base/Strings.h"

namespace Tarvish {
namespace {

/// The language of banks without voices.
constexpr std::string_view NonLanguage = "SFX";

struct EventJson {
    std::string Name;
    /// Its folders and its name, each after a backslash.
    std::string ObjectPath;
    FIELDS(Name, ObjectPath)
};

struct BankJson {
    std::string Language, ShortName, Path;
    std::optional<std::vector<EventJson>> IncludedEvents;
    FIELDS(Language, ShortName, Path, IncludedEvents)
};

struct SoundBanksInfoJson {
    struct Info {
        std::optional<std::vector<BankJson>> SoundBanks;
        FIELDS(SoundBanks)
    } SoundBanksInfo;
    FIELDS(SoundBanksInfo)
};

/// An event belongs to the bank that is named like its nearest enclosing folder.
std::string GetBankPathFromObjectPath(std::string_view objectPath, const std::map<std::string, std::string>& paths) {
    // Cutting after the last backslash leaves out the event's own name, so that can't match a
    // bank. For \Default\Town\Play_Bell, Town is tried before Default.
    const auto folders = Words(objectPath.substr(0, objectPath.rfind('\\') + 1), "\\");
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        if (const auto bank = paths.find(Strings::ToLower(*folder)); bank != paths.end()) return bank->second;
    }
    throw std::runtime_error(Concat("이벤트 경로명으로부터 뱅크 경로명을 찾을 수 없습니다: ", objectPath));
}

} // namespace

SoundBanksInfo SoundBanksInfo::Parse(std::string_view json, std::string_view voiceLocale) {
    auto banks = Json::Read<SoundBanksInfoJson>(json).value_or(SoundBanksInfoJson{}).SoundBanksInfo.SoundBanks;
    if (!banks) throw std::runtime_error("파일 정보가 비어 있습니다.");
    std::erase_if(*banks,
                  [&](const auto& bank) { return bank.Language != NonLanguage && bank.Language != voiceLocale; });

    std::map<std::string, std::string> pathsByShortName;
    for (const BankJson& bank : *banks) pathsByShortName[Strings::ToLower(bank.ShortName)] = bank.Path;

    SoundBanksInfo info;
    for (const BankJson& bank : *banks) {
        // Such a bank still stands in the index above, so events can resolve to it.
        if (!bank.IncludedEvents) continue;
        info._eventIncludedBankPaths.push_back(bank.Path);
        for (const EventJson& event : *bank.IncludedEvents) {
            // If two banks include the same event, the later one in the list decides.
            info._eventNameToMediaIncludedBankPath[Strings::ToLower(event.Name)] =
                GetBankPathFromObjectPath(event.ObjectPath, pathsByShortName);
        }
    }
    return info;
}

const std::string* SoundBanksInfo::GetMediaBankPathByEventName(std::string_view eventName) const {
    const auto found = _eventNameToMediaIncludedBankPath.find(Strings::ToLower(eventName));
    return found == _eventNameToMediaIncludedBankPath.end() ? nullptr : &found->second;
}

} // namespace Tarvish
