// Small displayed texts that several screens share.
#pragma once

#include "core/enums/Enums.h"

#include <string>

namespace Tarvish::LocalizeUtil {

/// The key of an enumerator in the key texts and the icon map: "#Shared.Region.Biome.Desert", "#UseType.Eat".
std::string GetKey(AnyEnum value);
/// The displayed key text of an enumerator.
std::string Get(AnyEnum value);

/// "Lv. 12".
std::string FormatLevel(int level);

/// The rules for names in short, and those on blanks and special characters.
std::string GetNameRoleHelpText();
std::string GetNameRoleDescription();

/// The page that discloses item probabilities; empty when no publisher's site is configured.
std::string GetProbabilityLink();

} // namespace Tarvish::LocalizeUtil
