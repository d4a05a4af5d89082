// A table's text, translated as it was read, that remembers the catalogue entry it came from: a host that sends it
// sends the entry, and each peer reads it in its own language.
#pragma once

#include "core/text/Gettext.h"

#include <string>
#include <utility>

namespace Tarvish {

class CatalogueText : public Gettext {
public:
    CatalogueText() = default;
    CatalogueText(std::string text) : Gettext(std::move(text)) {}
    CatalogueText(const char* text) : Gettext(text) {}
    CatalogueText(std::string messageId, std::string text)
        : Gettext(std::move(text)), _messageId(std::move(messageId)) {}

    /// Empty when the table gave a finished text, or an entry with arguments.
    const std::string& MessageId() const { return _messageId; }

    bool operator==(const CatalogueText&) const = default;

private:
    std::string _messageId;
};

} // namespace Tarvish
