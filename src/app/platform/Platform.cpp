/*
 * Holds the installed platform variant and the default answers that variants may override. Other
 * code goes through Instance, which falls back to the desktop variant. The defaults call one
 * another through virtual methods, so a variant that overrides Country or Store also changes the
 * session form built from them.
 */
#include "app/platform/Platform.h"

#include "app/platform/VexaCountry.h"
#include "core/logging/Debug.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/Strings.h"
#include "core/web/OutsideAddresses.h"
#include "core/web/Urls.h"
#include "engine/app/Application.h"
#include "engine/app/Handset.h"
#include "engine/app/SystemInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/math/Scalar.h"
#include "engine/window/Screen.h"
#include "ui/framework/display/UIAnchorPolicy.h"
#include "ui/framework/screens/UIManager.h"

namespace Tarvish {
namespace {

std::unique_ptr<Platform> installed;

} // namespace

Platform& Platform::Instance() {
    static Platform_Desktop desktop;
    return installed ? *installed : desktop;
}

// Destroys the variant installed before, so a reference obtained from Instance must not be kept
// across this call.
void Platform::Install(std::unique_ptr<Platform> platform) {
    installed = std::move(platform);
}

// Guessing yields only three countries: "ko" gives Korea, "zh_Hant" Taiwan, and any other
// language, "ja" included, the United States. Japan, China and the Russian Federation need
// ConfiguredCountry or an override.
VexaCountry Platform::Country() const {
    if (ConfiguredCountry) return *ConfiguredCountry;
    const std::string language = LocalizeSystem::SystemLanguage();
    if (language == "ko") return VexaCountry::Korea;
    return language == "zh_Hant" ? VexaCountry::Taiwan : VexaCountry::UnitedStatesofAmerica;
}

// A country without a case of its own is sent as "US".
std::string Platform::CountryLetterCode() const {
    const VexaCountry country = Country();
    switch (country) {
    case VexaCountry::Korea: return "KR";
    case VexaCountry::Taiwan: return "TW";
    case VexaCountry::Japan: return "JP";
    case VexaCountry::China: return "CN";
    case VexaCountry::RussianFederation: return "RU";
    default: return "US";
    }
}

Platform::Form Platform::BuildSessionForm() const {
    // Steam accounts go out under a different provider name; other providers are sent as they are.
    Form form{{"account_provider", AccountProvider() == "steam" ? "brillan" : AccountProvider()},
              {"account_id", Vexid()},
              {"token", Token()},
              {"locale", LocalizeSystem::Locale()}};
    // The store is the one field left out when it is unknown; the others are sent even when empty.
    if (!StoreName().empty()) form.emplace_back("app_market", StoreName());
    form.emplace_back("country", CountryLetterCode());
    form.emplace_back("platform", EnumName(AssetBundlePlatform()));
    form.emplace_back("adid", AdvertisingIdentifier());
    form.emplace_back("os_version", SystemInfo::OperatingSystem());
    return form;
}

std::string Platform::StoreName() const {
    return Store() == StoreType::Unknown ? "" : std::string(EnumName(Store()));
}

// Judged by the asset platform, not by UsePCUI; DeviceInfo::ChangeResolution relies on it before
// it resizes the screen.
bool Platform::IsMobile() const {
    return AssetBundlePlatform() == RuntimePlatform::Android || AssetBundlePlatform() == RuntimePlatform::IPhonePlayer;
}

std::optional<Platform::InterfaceSize> Platform::GetScreenResolution(bool isPortrait) const {
    const int longSide = UIManager::UISize();
    // The ratio here is short side over long side, the inverse of DeviceInfo::AspectRatio.
    const int shortSide = RoundToInt(longSide * UIAnchorPolicy::DefaultAspectRatio);
    // A square screen gives none for both orientations. Without portrait support the argument is
    // ignored and the landscape size is returned, whatever the screen's shape.
    if (SupportPortrait()) {
        if (isPortrait ? Screen::Height() <= Screen::Width() : Screen::Width() <= Screen::Height()) return std::nullopt;
        if (isPortrait) return InterfaceSize{shortSide, longSide};
    }
    return InterfaceSize{longSide, shortSide};
}

void Platform::Quit() {
    Application::Quit();
}

std::string Platform::PrologueMovieUrl() const {
    // The movies ship with the game; a debug build has the short cut of it.
    return Debug::IsDebugBuild() ? "prologue_dev" : "prologue";
}

void Platform::ShowWeb(std::string_view title, std::string_view url) {
    // An empty address ends here silently, with neither the warning nor WebNotShown. The title is
    // not used in this version; it is there for overrides.
    if (url.empty() || Application::OpenUrl(std::string(url))) return;
    // The address may carry the player's token: the host alone says which page it was.
    Log::Warning(Concat("The system's browser did not open a page of \"", Urls::HostOf(url), "\""));
    WebNotShown.Raise();
}

void Platform::ShowNotice() {
    const OutsideAddresses addresses = OutsideAddresses::Current();
    // Goes through the virtual ShowWeb, so a variant that shows pages its own way shows the notice
    // that way too.
    ShowWeb("", Strings::AddPostfix(addresses.NoticeHost, "/notice?client_id=" + addresses.NoticeClientId));
}

// Callers pass the bare name: "RECORD_AUDIO" becomes "android.permission.RECORD_AUDIO". Unlike the
// base class, which grants at once, this leaves the answer to the handset.
void Platform_Android::RequestPermission(std::string_view permission, Callback<void(bool)> callback) {
    Handset::Current().RequestPermission(std::string("android.permission.").append(permission), std::move(callback));
}

} // namespace Tarvish
