/*
 * Looks up a pattern by formatter name and language in a small table and writes the value through
 * it. A name that has no row is declined without writing.
 */
#include "core/formatting/MarkupFormatter.h"

#include "core/formatting/CompositeFormatter.h"
#include "core/formatting/Culture.h"

namespace Tarvish::MarkupFormatter {

namespace {

struct Markup {
    std::string_view Name;
    std::string_view Language;
    std::string_view Format;
};

// A no-break space keeps number and unit on one line.
constexpr Markup Markups[] = {
    {"lv", "en", "Lv.\u00A0{}"},  {"lv", "es", "Nv.\u00A0{}"}, {"lv", "pt", "Nvl.\u00A0{}"},
    {"lv", "ru", "Ур.\u00A0{}"},  {"lv", "de", "St.\u00A0{}"}, {"pt", "en", "{}\u00A0pt"},
    {"pt", "es", "{}\u00A0pts."}, {"pt", "pt", "{}\u00A0pts"}, {"pt", "ru", "{}\u00A0оч."},
    {"pt", "de", "{}\u00A0Pkt."}, {"pt", "fr", "{}\u00A0pts"},
};

} // namespace

bool TryEvaluateFormat(Placeholder& placeholder) {
    // The culture's language is tried in full before English, so "lv" in French, which has no row,
    // comes out as the English "Lv." while "pt" finds its French one.
    for (const std::string_view language : {placeholder.Culture.Language(), std::string_view("en")}) {
        for (const Markup& markup : Markups) {
            if (markup.Name != placeholder.FormatterName || markup.Language != language) continue;
            placeholder.Write(markup.Format, placeholder.Value);
            return true;
        }
    }
    return false;
}

} // namespace Tarvish::MarkupFormatter
