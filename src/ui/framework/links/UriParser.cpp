/*
 * Turns a link into path tokens and a table of named arguments, then hands the tokens to the
 * target. OpenUri fills the table before it calls InvokeUri, so a link method can read its
 * arguments through GetArgument while it runs. There is one table for the whole program, and it
 * keeps its content until the next link is opened.
 */
#include "ui/framework/links/UriParser.h"

#include "core/text/Strings.h"
#include "ui/framework/links/IUriInvokable.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"

#include <map>
#include <utility>

namespace Tarvish::UriParser {

namespace {

constexpr std::string_view Separator = "/\\";
constexpr char SplitSeparator = '?';
constexpr char ArgumentSeparator = '&';
constexpr char ArgumentValueSeparator = '=';

/// By name in lower case.
std::map<std::string, std::optional<std::string>> arguments;

void ReadArguments(std::string_view query) {
    arguments.clear();
    for (const std::string& piece : Strings::Split(query, ArgumentSeparator)) {
        if (piece.empty()) continue;
        const auto equals = piece.find(ArgumentValueSeparator);
        // In "Tab=2&tab=3" both names become "tab" and the later value stays. "Tab=" stores an
        // empty text, "Tab" alone stores none.
        arguments[Strings::ToLower(piece.substr(0, equals))] =
            equals == std::string::npos ? std::nullopt : std::optional(piece.substr(equals + 1));
    }
}

std::string_view WithoutLeading(std::string_view text, char character) {
    // The search gives npos for a text that is empty or holds nothing else; the cap makes that the
    // end, as substr throws beyond it.
    return text.substr(std::min(text.find_first_not_of(character), text.size()));
}

} // namespace

void OpenUri(IUriInvokable* target, std::string_view link) {
    if (!target || link.empty()) return;
    // The link may be the text of a popup that is about to close.
    const std::string text(WithoutLeading(link, SplitSeparator));
    TooltipBase::CloseAll();
    if (MessageBox* box = UIManager::GetMessageBox()) box->Hide();

    const auto queryStart = std::min(text.find(SplitSeparator), text.size());
    ReadArguments(WithoutLeading(std::string_view(text).substr(queryStart), SplitSeparator));
    target->InvokeUri(SplitPath(text.substr(0, queryStart)), 0);
}

std::optional<std::string> GetArgument(std::string_view name, std::optional<std::string> defaultValue) {
    const auto found = arguments.find(Strings::ToLower(name));
    // The default stands in only for a name that the link did not carry.
    return found == arguments.end() ? std::move(defaultValue) : found->second;
}

std::vector<std::string> SplitPath(std::string_view path) {
    std::vector<std::string> tokens;
    // Runs of separators give no empty tokens: "Shop//gem" becomes "Shop" and "gem".
    for (std::size_t begin = 0; begin < path.size();) {
        const auto end = std::min(path.find_first_of(Separator, begin), path.size());
        if (end > begin) tokens.emplace_back(path.substr(begin, end - begin));
        begin = end + 1;
    }
    return tokens;
}

} // namespace Tarvish::UriParser
