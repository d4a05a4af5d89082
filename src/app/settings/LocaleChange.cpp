/*
 * Switches the text or voice language at once on the title scene or when none is active yet, and
 * otherwise asks the player first. While the question is open the active locale is returned, so
 * the menu keeps showing it. A confirmed answer sets the locale, stores it through
 * ConfigInstance::UpdateValue and returns to the title.
 */
#include "app/settings/LocaleChange.h"

#include "app/GameManager.h"
#include "app/settings/ConfigInstance.h"
#include "app/settings/SettingsDialogs.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"

namespace Tarvish::LocaleChange {
namespace {

/// Chosen while the question about the text locale was open, whose answer then goes for both.
std::string pendingVoiceLocale;

// Stores what SetVoiceLocale returns, which need not be the requested locale.
void KeepVoiceLocale(const std::string& locale) {
    ConfigInstance::UpdateValue("voice_locale", LocalizeSystem::SetVoiceLocale(locale));
}

} // namespace

std::string ChangeLocale(const std::string& locale) {
    const std::string active = LocalizeSystem::Locale();
    // An empty locale is not taken as equal to an empty active one and goes on to SetLocale.
    if (!locale.empty() && locale == active) return active;
    if (GameManager::IsTitleScene() || active.empty()) return LocalizeSystem::SetLocale(locale);

    const auto onAnswer = [locale](bool confirmed) {
        // Emptied before the answer is looked at, so a refused voice choice cannot slip into a
        // later question.
        const std::string voice = std::exchange(pendingVoiceLocale, {});
        if (!confirmed) return;
        ConfigInstance::UpdateValue("locale", LocalizeSystem::SetLocale(locale));
        if (!voice.empty()) KeepVoiceLocale(voice);
        GameManager::Instance()->MoveToTitle();
    };
    SettingsDialogs::Current().Ask(L10N::T::_("언어 설정을 바꾸면 게임을 재시작해야 합니다.\n재시작하시겠습니까?"),
                                   {Forever(), onAnswer});
    return active;
}

std::string ChangeVoiceLocale(const std::string& locale) {
    const std::string active = LocalizeSystem::VoiceLocale();
    if (!locale.empty() && locale == active) return active;
    if (GameManager::IsTitleScene() || active.empty()) return LocalizeSystem::SetVoiceLocale(locale);
    if (SettingsDialogs::Current().IsAsking()) return pendingVoiceLocale = locale;

    const auto onAnswer = [locale](bool confirmed) {
        if (!confirmed) return;
        KeepVoiceLocale(locale);
        GameManager::Instance()->MoveToTitle();
    };
    SettingsDialogs::Current().Ask(L10N::T::_("음성 설정을 바꾸면 게임을 재시작해야 합니다.\n재시작하시겠습니까?"),
                                   {Forever(), onAnswer});
    return active;
}

} // namespace Tarvish::LocaleChange
