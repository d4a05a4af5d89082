// The formatter extensions whose format is a row of alternatives separated by "|".
#pragma once

namespace Tarvish {

struct Placeholder;

namespace ChoiceFormatters {

/// "{0:l:item|separator|last separator|separator of two}"; the last two may be left out.
bool TryList(Placeholder& placeholder);

/// "{0:p:one|other}", "{0:p:zero|one|other}" or "{0:p:negative|zero|one|other}". In Russian, three forms are one,
/// few and many. "{0:p(fr):...}" uses another language's rule.
bool TryPlural(Placeholder& placeholder);

/// "{0:choose(1|2):first|second|other}".
bool TryChoose(Placeholder& placeholder);

} // namespace ChoiceFormatters

} // namespace Tarvish
