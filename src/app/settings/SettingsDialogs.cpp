/*
 * Each call shows the game's own message box, system message or text popup. Callers reach the
 * dialogs through `Current`, so an installed replacement takes over from its installation on,
 * without the callers changing.
 */
#include "app/settings/SettingsDialogs.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/TextInputPopup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"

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
    const MessageBox* box = UIManager::GetMessageBox();
    return box && box->IsShow();
}

void SettingsDialogs::Ask(const std::string& question, Callback<void(bool)> answer) {
    // Without a message box the question is dropped and `answer` is not called, so no caller may
    // count on getting a reply.
    if (MessageBox* box = UIManager::GetMessageBox()) box->Show(question, std::move(answer));
}

void SettingsDialogs::Tell(const std::string& text) {
    if (MessageBox* box = UIManager::GetMessageBox()) box->Show(text);
}

void SettingsDialogs::Announce(const std::string& text) {
    UIManager::SystemMsg(text);
}

void SettingsDialogs::AskText(const std::string& comment, int limit, Callback<void(const std::string&)> submit) {
    // The same holds for `submit` when no popup can be had.
    if (auto* popup = PopupGroup::Take<TextInputPopup>()) popup->Show(std::move(submit), comment, {}, false, {}, limit);
}

} // namespace Tarvish
