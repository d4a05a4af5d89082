// The questions and notices of the settings, apart from the screens that show them.
#pragma once

#include "engine/base/Callback.h"

#include <string>

namespace Tarvish {

/// This class shows the game's message box and popups; a test answers in the player's place.
class SettingsDialogs {
public:
    virtual ~SettingsDialogs() = default;

    static SettingsDialogs& Current();
    /// It must outlive its use; null puts the game's own back.
    static void Install(SettingsDialogs* dialogs);

    virtual bool IsAsking() const;
    /// With OK and Cancel; the back key cancels.
    virtual void Ask(const std::string& question, Callback<void(bool confirmed)> answer);
    /// With only OK.
    virtual void Tell(const std::string& text);
    /// As a system message, which needs no answer.
    virtual void Announce(const std::string& text);
    /// For one line of at most `limit` characters.
    virtual void AskText(const std::string& comment, int limit, Callback<void(const std::string&)> submit);
};

} // namespace Tarvish
