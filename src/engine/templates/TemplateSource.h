// The XML of a template with every `extends` worked in. Internal to the engine.
#pragma once

#include "engine/templates/Xml.h"

namespace Tarvish::TemplateSource {

/// Throws on a missing file, a circle of `extends`, or an override of something that is not there.
const XmlElement& Expanded(std::string_view name);
/// Lets go of a template's XML once it is built, unless others extend it; should it be wanted again, it is read anew.
void Release(std::string_view name);
void Forget();

} // namespace Tarvish::TemplateSource
