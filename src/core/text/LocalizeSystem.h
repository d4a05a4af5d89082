// The text and voice locales, and the key texts: an older table of texts addressed by keys that begin with "#".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tarvish::LocalizeSystem {

const std::vector<std::string>& AvailableLocales();
const std::vector<std::string>& AvailableVoiceLocales();
/// The available locales that have texts of their own. The others show the English ones.
std::vector<std::string> TranslatedLocales();

// Empty until a locale has been set.
const std::string& Locale();
const std::string& VoiceLocale();
const std::string& LocaleLanguage();

/// The device's language as a short code ("ko", "zh_Hant"); empty for one that we do not know.
std::string SystemLanguage();

// A code that we do not offer is answered as English.
std::string GetLocaleName(std::string_view locale);
std::string GetLocaleLanguage(std::string_view locale);
std::string GetVoiceLocaleName(std::string_view locale);
/// Whether the locale's texts take more characters than Korean ones.
bool IsLengthyLocale(std::string_view locale);
/// Whether the language puts blanks between words, so that lines should break only there.
bool IsUsingSpace(std::string_view locale);

/// The code itself when we offer it, else the locale of the device's language, else English.
std::string NormalizeLocale(std::string_view locale);
/// The code itself when it has voices, else the text locale when that has, else English.
std::string NormalizeVoiceLocale(std::string_view voice);

/// Switches the locale and its catalogue. Returns the code that was set.
std::string SetLocale(std::string_view locale);
std::string SetVoiceLocale(std::string_view locale);

/// The displayed text of a key. A key without a text is shown as it is, and logged as an error; a plain text is simply
/// looked up.
std::string Get(std::string_view key);
/// The key's source text, not yet translated.
std::string GetSource(std::string_view key);
bool Has(std::string_view key);

/// One of the source texts at random, translated; empty when there are none.
std::string GetRandom(const std::vector<std::string>& texts);

/// The keys that begin with `tokenBase`, in the table's order; with `numberOnly`, those that end in "_" and a number.
std::vector<std::string> GetSequenceKeys(std::string_view tokenBase, bool numberOnly);

/// Reads the key texts from the JSON resources under "localize", once.
void LoadLegacyCatalog();

/// Back to the state before the first `SetLocale`: for tests, and for quitting.
void Unload();

} // namespace Tarvish::LocalizeSystem
