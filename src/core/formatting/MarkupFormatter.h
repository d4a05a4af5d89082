// Writes a value with the short unit that the language puts beside it: "{0:lv:}" for levels, "{0:pt:}" for points.
#pragma once

namespace Tarvish {

struct Placeholder;

namespace MarkupFormatter {

bool TryEvaluateFormat(Placeholder& placeholder);

} // namespace MarkupFormatter

} // namespace Tarvish
