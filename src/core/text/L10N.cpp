/*
 * Turns source texts into the active locale's words. One `Installed` record holds the catalogue
 * and the culture that look-ups and formatting read, so a change of locale shows at the next call,
 * while strings returned earlier keep their language. A text without a translation falls back to
 * itself. Enumerator names stay in a table of their own as source texts and are translated each
 * time they are asked for.
 */
#include "core/text/L10N.h"

#include "core/formatting/CompositeFormatter.h"
#include "core/formatting/Culture.h"
#include "core/formatting/Hangul.h"
#include "core/logging/Debug.h"
#include "core/text/Catalog.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/LocalizeUtil.h"
#include "core/text/Utf8.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"

#include <map>

namespace Tarvish::L10N::T {
namespace {

constexpr std::string_view SourceLocale = "ko_KR";
constexpr std::string_view UntranslatedMark = "☞";

struct Installed {
    Catalog Translations;
    const Tarvish::Culture* Culture = &Culture::Invariant();
};

Installed& Active() {
    static Installed active;
    return active;
}

std::map<AnyEnum, EnumNameAttribute>& EnumNames() {
    static std::map<AnyEnum, EnumNameAttribute> names;
    return names;
}

// Judges the text about to be shown, not whether a translation was found, so a translation that
// still holds a Hangul syllable is marked too.
bool NeedsMark(std::string_view shown) {
    const std::string& locale = LocalizeSystem::Locale();
    if (!Debug::IsDebugBuild() || locale.empty() || locale == SourceLocale) return false;
    for (std::size_t offset = 0; offset < shown.size();) {
        if (Hangul::IsSyllable(Utf8::Next(shown, offset))) return true;
    }
    return false;
}

} // namespace

std::string _(std::string_view text) {
    const std::string* translation = Active().Translations.Find(text);
    const std::string_view shown = translation ? *translation : text;
    return NeedsMark(shown) ? Concat(UntranslatedMark, shown) : std::string(shown);
}

std::string GetParticularString(std::string_view context, std::string_view text) {
    const std::string* translation = Active().Translations.Find(Concat(context, ContextSeparator, text));
    return translation ? *translation : std::string(text);
}

// Only the first separator splits the id. The part after it is what appears when there is no
// translation, so the context is not shown to the player.
std::string ParseMsgIdAndGetString(std::string_view msgid) {
    const std::size_t separator = msgid.find(ContextSeparator);
    if (separator == msgid.npos) return _(msgid);
    return GetParticularString(msgid.substr(0, separator), msgid.substr(separator + 1));
}

bool Has(std::string_view msgid) {
    return Active().Translations.Find(msgid) != nullptr;
}

std::string FormatArguments(std::string_view text, std::initializer_list<FormatValue> arguments) {
    return CompositeFormatter::Shared().Format(CurrentCulture(), text, arguments);
}

std::string FormatArguments(std::string_view text, std::span<const FormatValue> arguments) {
    return CompositeFormatter::Shared().Format(CurrentCulture(), text, arguments);
}

const Culture& CurrentCulture() {
    return *Active().Culture;
}

void InstallCatalog(std::string_view locale) {
    // For "pt_BR" the folders are "pt_BR" and then "pt"; the culture is that of the full locale
    // either way.
    for (const std::string_view folder : {locale, locale.substr(0, locale.find('_'))}) {
        const auto bytes = Content::Read(Concat("locales/", folder, "/LC_MESSAGES/messages.mo"));
        if (bytes && InstallCatalog(*bytes, locale)) return;
    }
    // Assigning a new record empties the translations as well, so the previous locale's texts do
    // not linger under the new culture.
    Active() = {.Culture = &Culture::OfLocale(locale)};
}

bool InstallCatalog(std::string_view bytes, std::string_view locale) {
    std::optional<Catalog> catalog = Catalog::Parse(bytes);
    if (catalog) Active() = {.Translations = std::move(*catalog), .Culture = &Culture::OfLocale(locale)};
    // Moving the catalogue out leaves the optional engaged, so this still tells whether parsing
    // succeeded.
    return catalog.has_value();
}

bool NameEnumerators(std::initializer_list<EnumNameAttribute> names) {
    // The record keeps views, so the names must outlive the table, as literals do. A later name
    // for the same enumerator replaces the earlier.
    for (const EnumNameAttribute& name : names) EnumNames().insert_or_assign(name.Value, name);
    return true;
}

std::string GetName(AnyEnum value) {
    if (const auto named = EnumNames().find(value); named != EnumNames().end()) {
        const EnumNameAttribute& name = named->second;
        return name.Context.empty() ? _(name.Text) : GetParticularString(name.Context, name.Text);
    }
    // A number that matches no enumerator is shown in its ToString form instead of being looked up
    // as a key.
    return value.Type->Enum().NameOf(value.Value).empty() ? value.ToString() : LocalizeUtil::Get(value);
}

} // namespace Tarvish::L10N::T
