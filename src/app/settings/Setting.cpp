/*
 * Decides whether a menu entry is hidden at the moment and whether an option belongs to a toggle,
 * the latter regardless of case.
 */
#include "app/settings/Setting.h"

#include "app/GameManager.h"
#include "core/collections/Collections.h"
#include "core/logging/Debug.h"
#include "core/text/LocalizeSystem.h"

namespace Tarvish {

// One failed condition is enough to hide the entry. An empty list sets no restriction, and the
// result can change with the game's mode or locale.
bool Setting::IsHidden() const {
    const Tarvish::Platform& platform = Tarvish::Platform::Instance();
    return (HideOnOffline && GameManager::ClusterMode != ClusterMode::Online) ||
           (HideOnRelease && !Debug::IsDebugBuild()) || (HideOnPrologue && GameManager::IsPrologueMode) ||
           (!Platform.empty() && !Collections::Contains(Platform, platform.AssetBundlePlatform())) ||
           (!Countries.empty() && !Collections::Contains(Countries, platform.Country())) ||
           (!Locales.empty() && !Collections::ContainsIgnoreCase(Locales, LocalizeSystem::Locale()));
}

bool ToggleSetting::Contains(std::string_view option) const {
    return Collections::ContainsIgnoreCase(Options, option);
}

} // namespace Tarvish
