// The list of sound banks: which of them define events, and which holds the media of each event.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

class SoundBanksInfo {
public:
    /// Skips the banks of other voice languages. Throws if the list is empty or an event belongs to no bank.
    static SoundBanksInfo Parse(std::string_view json, std::string_view voiceLocale);

    const std::vector<std::string>& EventIncludedBankPaths() const { return _eventIncludedBankPaths; }
    /// Null for an unknown event. Names ignore case.
    const std::string* GetMediaBankPathByEventName(std::string_view eventName) const;

private:
    std::vector<std::string> _eventIncludedBankPaths;
    std::map<std::string, std::string> _eventNameToMediaIncludedBankPath;
};

} // namespace Tarvish
