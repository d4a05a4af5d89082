#include "ui/toolkit/text/EscapeMarkup.h"

namespace Tarvish {

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
        case '[': escaped += "\uFF3B"; break;
        case '<': escaped += "\uFF1C"; break;
        case '\r':
        case '\n': escaped += ' '; break;
        default: escaped += character;
        }
    }
    return escaped;
}

} // namespace Tarvish
