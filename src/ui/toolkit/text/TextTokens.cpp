/*
 * Empties, extends and flattens a token list, with each style run tied to the token count at the
 * moment it is added.
 */
#include "ui/toolkit/text/TextTokens.h"

#include "core/text/Utf8.h"

namespace Tarvish {

void TextTokens::Clear() {
    Tokens.clear();
    Options.clear();
}

void TextTokens::Add(TextOption option) {
    // Overwrites the caller's Index, so a run has to be added before its tokens.
    option.Index = Count();
    if (!Options.empty() && Options.back().Index == option.Index)
        Options.back() = option;
    else
        Options.push_back(option);
}

std::string TextTokens::ToRawText() const {
    std::string text;
    for (const TextToken& token : Tokens) {
        if (token.Type == TokenType::Character)
            Utf8::Append(text, token.Character);
        else
            text += token.Type == TokenType::Line ? '\n' : ' ';
    }
    return text;
}

} // namespace Tarvish
