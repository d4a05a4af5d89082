#include "ui/toolkit/text/EscapeMarkup.h"

namespace Tarvish {

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        switch (character) {
        case '[':
        case '<':
            escaped += character;
            escaped += MarkupBreak;
            break;
        case '\r':
        case '\n': escaped += ' '; break;
        default: escaped += character;
        }
    }
    return escaped;
}

} // namespace Tarvish
