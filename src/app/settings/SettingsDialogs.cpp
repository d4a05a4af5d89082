#include "app/settings/SettingsDialogs.h"
#include "ui/framework/screens/UIManager.h"

namespace Tarvish {
namespace {

SettingsDialogs* installed = nullptr;

} // namespace

SettingsDialogs& SettingsDialogs::Current() {
    static SettingsDialogs own;
    return installed ? *installed : own;
}

void SettingsDialogs::Install(SettingsDialogs* dialogs) {
    installed = dialogs;
}

bool SettingsDialogs::IsAsking() const {
    // TODO(message-box): whether the message box exists and IsShow.
    return false;
}

void SettingsDialogs::Ask(const std::string& question, Callback<void(bool)> answer) {
    // TODO(message-box): show the question with OK (Solid) and Cancel (Border).
}

void SettingsDialogs::Tell(const std::string& text) {
    // TODO(message-box): show the text, if there is a message box.
}

void SettingsDialogs::Announce(const std::string& text) {
    UIManager::SystemMsg(text);
}

void SettingsDialogs::AskText(const std::string& comment, int limit, Callback<void(const std::string&)> submit) {
    // TODO(popups): show the TextInputPopup.
}

} // namespace Tarvish
