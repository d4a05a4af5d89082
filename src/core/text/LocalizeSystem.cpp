/*
 * Keeps the text and voice locales and resolves keys that begin with "#" to their source texts.
 * SetLocale settles on a supported code, loads the key texts once, installs the catalogue in L10N
 * and tells the host last. Get then works in two stages: GetSource follows a key to a text, and
 * L10N translates it. What changes at run time lives in the single `State`. SetLocale belongs
 * before SetVoiceLocale, which can fall back on the text locale.
 */
#include "core/text/LocalizeSystem.h"

#include "core/collections/Collections.h"
#include "core/collections/DictionaryIgnoreCase.h"
#include "core/json/Json.h"
#include "core/logging/Debug.h"
#include "core/session/Host.h"
#include "core/text/L10N.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"

#include <cstdlib>
#include <span>

// check-texts: off
namespace Tarvish::LocalizeSystem {
namespace {

struct LocaleItem {
    std::string_view Language;
    std::string_view Locale;
    std::string_view Name;
    bool Lengthy;
    bool UsingSpace;
};

/// The first row answers for every code that has none.
constexpr LocaleItem Locales[] = {
    {"en", "en_US", "English", true, true},          {"ko", "ko_KR", "한국어", false, true},
    {"es", "es_MX", "Español", true, true},          {"pt", "pt_BR", "Português", true, true},
    {"id", "id_ID", "Bahasa Indonesia", true, true}, {"ru", "ru_RU", "русский", true, true},
    {"th", "th_TH", "ภาษาไทย", false, false},        {"de", "de_DE", "Deutsch", true, true},
    {"fr", "fr_FR", "Français", true, true},         {"zh_Hant", "zh_TW", "中文(繁體)", false, false},
};
// The first two rows, English and Korean, are the voiced ones, so a row put before them would
// change both this list and the fallback.
constexpr std::span<const LocaleItem> VoiceLocales(Locales, 2);

/// Device languages that the servers know by the code that the device gives.
constexpr std::string_view SystemLanguages[] = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo",
    "fi", "fr", "de", "el", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no",
    "pl", "pt", "ro", "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi",
};
/// And those that they know by another.
constexpr std::pair<std::string_view, std::string_view> RenamedSystemLanguages[] = {
    {"zh_CN", "zh_Hans"}, {"zh_SG", "zh_Hans"}, {"zh_TW", "zh_Hant"}, {"zh_HK", "zh_Hant"}, {"he", "iw"},
    {"nb", "no"},         {"nn", "no"},         {"hr", "sr"},         {"bs", "sr"},
};

/// A key's text may be another key; a chain this long is a circle.
constexpr int LongestKeyChain = 32;

struct State {
    std::string Locale;
    std::string VoiceLocale;
    std::string LocaleLanguage;
    // No value until the tables are loaded. That differs from a loaded but empty dictionary, which
    // prevents a second read and lets missing keys be logged.
    std::optional<DictionaryIgnoreCase<std::string>> KeyTexts;
};

State& Current() {
    static State state;
    return state;
}

const LocaleItem* Find(std::span<const LocaleItem> rows, std::string_view LocaleItem::* column, std::string_view code) {
    const auto found = std::ranges::find(rows, code, column);
    return found != rows.end() ? &*found : nullptr;
}

// A code without a row gets the first of `rows`, which is English in both lists.
const LocaleItem& RowOf(std::string_view locale, std::span<const LocaleItem> rows = Locales) {
    const LocaleItem* row = Find(rows, &LocaleItem::Locale, locale);
    return row ? *row : rows.front();
}

std::vector<std::string> CodesOf(std::span<const LocaleItem> rows) {
    std::vector<std::string> codes;
    for (const LocaleItem& row : rows) codes.emplace_back(row.Locale);
    return codes;
}

/// "ko_KR", from a setting such as "ko_KR.UTF-8".
std::string_view DeviceLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view setting = value ? value : "";
        if (!setting.empty()) return setting.substr(0, setting.find_first_of(".@"));
    }
    return {};
}

const std::string* FindKeyText(std::string_view key) {
    const auto& texts = Current().KeyTexts;
    return texts && key.starts_with('#') ? Collections::TryGet(*texts, std::string(key)) : nullptr;
}

} // namespace

const std::vector<std::string>& AvailableLocales() {
    static const std::vector<std::string> codes = CodesOf(Locales);
    return codes;
}

const std::vector<std::string>& AvailableVoiceLocales() {
    static const std::vector<std::string> codes = CodesOf(VoiceLocales);
    return codes;
}

std::vector<std::string> TranslatedLocales() {
    const std::string listed = Content::Read("offline/i18n/translated.txt").value_or("");
    std::vector<std::string> codes = AvailableLocales();
    // A plain substring search, so the layout of the list does not matter. Without the file no
    // locale counts as translated.
    std::erase_if(codes, [&](const std::string& code) { return listed.find(code) == std::string::npos; });
    return codes;
}

const std::string& Locale() {
    return Current().Locale;
}

const std::string& VoiceLocale() {
    return Current().VoiceLocale;
}

const std::string& LocaleLanguage() {
    return Current().LocaleLanguage;
}

std::string SystemLanguage() {
    const std::string_view locale = DeviceLocale();
    const std::string_view language = locale.substr(0, locale.find('_'));
    // Matches by full locale or by language: "zh_TW" gives "zh_Hant" and "nb_NO" gives "no", while
    // "pt_BR" has no row here and becomes "pt" below.
    for (const auto& [given, known] : RenamedSystemLanguages) {
        if (given == locale || given == language) return std::string(known);
    }
    return Collections::Contains(SystemLanguages, language) ? std::string(language) : "";
}

std::string GetLocaleName(std::string_view locale) {
    return std::string(RowOf(locale).Name);
}

std::string GetLocaleLanguage(std::string_view locale) {
    return std::string(RowOf(locale).Language);
}

std::string GetVoiceLocaleName(std::string_view locale) {
    return std::string(RowOf(locale, VoiceLocales).Name);
}

bool IsLengthyLocale(std::string_view locale) {
    return RowOf(locale).Lengthy;
}

bool IsUsingSpace(std::string_view locale) {
    return RowOf(locale).UsingSpace;
}

// Only an exact code is taken as it is. Otherwise the device's language chooses: on a device set
// to "de_AT.UTF-8" an unknown code becomes "de_DE". A device language without a row gives "en_US".
std::string NormalizeLocale(std::string_view locale) {
    const LocaleItem* row = Find(Locales, &LocaleItem::Locale, locale);
    if (!row) row = Find(Locales, &LocaleItem::Language, SystemLanguage());
    return std::string((row ? *row : Locales[0]).Locale);
}

std::string NormalizeVoiceLocale(std::string_view voice) {
    const LocaleItem* row = Find(VoiceLocales, &LocaleItem::Locale, voice);
    // With the text in "ko_KR" an unknown voice becomes Korean; with "th_TH", which has no voice
    // row, it becomes English.
    return std::string((row ? *row : RowOf(Locale(), VoiceLocales)).Locale);
}

std::string SetLocale(std::string_view locale) {
    // Copied first, since `locale` may be a view of the stored locale that is overwritten below.
    const std::string code = NormalizeLocale(locale);
    LoadLegacyCatalog();
    Current().Locale = code;
    Current().LocaleLanguage = GetLocaleLanguage(code);

    const auto shipped = Content::Read("offline/i18n/" + code + ".mo");
    // The shipped catalogue goes first; L10N's own folders are tried when it is absent or does not
    // parse.
    if (!shipped || !L10N::T::InstallCatalog(*shipped, code)) L10N::T::InstallCatalog(code);
    // Comes last, so that a host that reads texts during the call gets the new locale's.
    Host::Current().OnLocaleChanged(code);
    return code;
}

std::string SetVoiceLocale(std::string_view locale) {
    return Current().VoiceLocale = NormalizeVoiceLocale(locale);
}

std::string Get(std::string_view key) {
    return L10N::T::_(GetSource(key));
}

// If "#a" holds "#b" and "#b" holds "Bread", two steps reach "Bread" and the third finds no key
// and stops. A circle runs to the limit and returns the key reached by then. `key` may point into
// the stored texts, which must therefore not change during the loop.
std::string GetSource(std::string_view key) {
    for (int step = 0; step < LongestKeyChain; ++step) {
        const std::string* text = FindKeyText(key);
        if (!text) {
            // A key that the catalogue lacks would show the player the key itself.
            if (key.starts_with('#') && Current().KeyTexts) Debug::LogError(Concat("No text for the key ", key));
            break;
        }
        key = *text;
    }
    return std::string(key);
}

bool Has(std::string_view key) {
    return FindKeyText(key) != nullptr;
}

std::string GetRandom(const std::vector<std::string>& texts) {
    return texts.empty() ? "" : L10N::T::_(Collections::Random(texts));
}

std::vector<std::string> GetSequenceKeys(std::string_view tokenBase, bool numberOnly) {
    std::vector<std::string> keys;
    if (!Current().KeyTexts) return keys;
    for (const auto& [key, text] : *Current().KeyTexts) {
        if (!Strings::StartsWithIgnoreCase(key, tokenBase)) continue;
        // For "#tip_12" the part tested is "12". A key without "_" is tested whole, because npos +
        // 1 wraps round to 0.
        if (!numberOnly || Strings::TryInt(key.substr(key.rfind('_') + 1))) keys.push_back(key);
    }
    return keys;
}

void LoadLegacyCatalog() {
    if (Current().KeyTexts) return;
    // Put in place before any file is read, so loading counts as done even when no file can be
    // parsed. Where files share a key, the one listed last wins.
    auto& texts = Current().KeyTexts.emplace();
    for (const std::string& resource : Content::List("localize", ".json")) {
        const auto entries = Json::ReadFromFile<OrderedMap<std::string, std::string>>(resource);
        if (!entries) continue;
        for (const auto& [key, text] : *entries) {
            if (key.starts_with('#')) texts[key] = text;
        }
    }
}

void Unload() {
    // Drops the key texts along with the locales, so the next SetLocale reads the tables again.
    Current() = {};
    L10N::T::InstallCatalog("");
}

} // namespace Tarvish::LocalizeSystem
