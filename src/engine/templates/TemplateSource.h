// The XML of a template with every `extends` worked in. Internal to the engine.
#pragma once

#include "engine/templates/Xml.h"

namespace Tarvish::TemplateSource {

/// Throws on a missing file, a circle of `extends`, or an override of something that is not there.
const XmlElement& Expanded(std::string_view name);
/// Lets go of a template's XML once it is built, unless others extend it; should it be wanted again, it is read anew.
void Release(std::string_view name);
/// What the root node of the expanded template says for an attribute, read from its own file and those it extends
/// alone, without expanding the rest. Empty when absent; throws as Expanded does.
std::string RootValue(std::string_view name, std::string_view attribute);
/// The classes of the components on the root node of the expanded template, in order, worked out from its own file and
/// those it extends, without expanding their children. Throws as Expanded does.
std::vector<std::string> RootComponents(std::string_view name);
/// Lets go of the XML kept of templates that others extend, and of the root elements read for RootValue: each is read
/// anew, and kept again, should a template that needs it be built later.
void LetGoOfBases();
void Forget();

} // namespace Tarvish::TemplateSource
