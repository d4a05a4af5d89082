// Looks displayed texts up by their Korean source text, and formats them in the active locale's culture.
//
//     label->SetText(L10N::T::_("{0:을} {1:N0}개 얻었습니다.", item.Name, count));
#pragma once

#include "core/enums/Enums.h"
#include "core/formatting/FormatValue.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Tarvish::L10N::T {

/// Stands between a context and its text inside one message id.
inline constexpr char ContextSeparator = '\x04';

/// The translation, or the text itself. Debug builds put "☞" before a text that stays Korean in another locale.
std::string _(std::string_view text);

/// Marks a source text that is looked up later.
constexpr const char* N_(const char* text) {
    return text;
}

/// For a source text that is translated differently from place to place.
std::string GetParticularString(std::string_view context, std::string_view text);
/// For a message id that may begin with a context.
std::string ParseMsgIdAndGetString(std::string_view msgid);
bool Has(std::string_view msgid);

std::string FormatArguments(std::string_view text, std::initializer_list<FormatValue> arguments);
/// For a number of arguments known only at run time.
std::string FormatArguments(std::string_view text, std::span<const FormatValue> arguments);

/// Fills the placeholders (see `CompositeFormatter`) without a look-up. Arguments are never looked up.
template <class... Arguments>
std::string Format(std::string_view text, const Arguments&... arguments) {
    return FormatArguments(text, {FormatValue(arguments)...});
}

template <class... Arguments>
std::string _(std::string_view text, const Arguments&... arguments) {
    return Format(_(text), arguments...);
}

template <class... Arguments>
std::string GetParticularString(std::string_view context, std::string_view text, const Arguments&... arguments) {
    return Format(GetParticularString(context, text), arguments...);
}

template <class... Arguments>
std::string ParseMsgIdAndGetString(std::string_view msgid, const Arguments&... arguments) {
    return Format(ParseMsgIdAndGetString(msgid), arguments...);
}

/// The culture of the active catalogue; the invariant one before the first is installed.
const Culture& CurrentCulture();

/// Installs the catalogue "locales/LOCALE/LC_MESSAGES/messages.mo" of the content, or an empty one.
void InstallCatalog(std::string_view locale);
/// Installs a compiled catalogue. False, and nothing changes, when the bytes are not one.
bool InstallCatalog(std::string_view bytes, std::string_view locale);

struct EnumNameAttribute {
    AnyEnum Value;
    /// The Korean source text.
    std::string_view Text;
    std::string_view Context = {};
};

/// Gives enumerators their display names. In a source file beside the enum, write
///     const bool named = L10N::T::NameEnumerators({{Weather::Rainy, "비"}, {Weather::Snowy, "눈"}});
bool NameEnumerators(std::initializer_list<EnumNameAttribute> names);

/// An enumerator's display name: the one given above, else its key text (see `LocalizeUtil::GetKey`).
std::string GetName(AnyEnum value);

} // namespace Tarvish::L10N::T
