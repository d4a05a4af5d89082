// What depends on the store, the account service and the family of the device. The answers here are the neutral ones
// of a build with neither store nor accounts.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/reflect/Enum.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarvish {

enum class VexaCountry : int;

/// Servers know a client's platform by these names.
ENUM(RuntimePlatform, WindowsPlayer, LinuxPlayer, OSXPlayer, Android, IPhonePlayer);

class Platform {
public:
    NESTED_ENUM(StoreType, Unknown, GooglePlayStore, AppleAppStore, Steam = 4, Brillan);

    using Form = std::vector<std::pair<std::string, std::string>>;

    struct InterfaceSize {
        int Width = 0;
        int Height = 0;
        bool operator==(const InterfaceSize&) const = default;
    };

    virtual ~Platform() = default;

    /// The desktop variant, unless another has been installed.
    static Platform& Instance();
    /// Before the first scene; null puts the desktop variant back.
    static void Install(std::unique_ptr<Platform> platform);

    // The account
    /// The player's serial number with the account service.
    virtual std::string Vexid() const { return {}; }
    /// The account's name.
    virtual std::string Vexa() const { return {}; }
    virtual std::string AccountProvider() const { return {}; }
    virtual std::string Token() const { return {}; }
    virtual std::string AdvertisingIdentifier() const { return {}; }
    virtual std::string LoginTypeDescription() const { return {}; }
    virtual bool IsLoginTypeGuest() const { return false; }
    virtual bool IsConnectFacebook() const { return false; }
    virtual bool IsConnectGooglePlus() const { return false; }
    /// The configured country, else one guessed from the device's language.
    virtual VexaCountry Country() const;
    /// Set from the command line; none goes back to guessing.
    static inline std::optional<VexaCountry> ConfiguredCountry;
    virtual std::string CountryLetterCode() const;

    virtual void Login(Callback<> onSuccess, Callback<> onFailure) { onSuccess(); }
    virtual void Logout(Callback<void(bool)> onResult) { onResult(true); }
    /// Deletes the account.
    virtual void Leave(Callback<void(bool)> onResult) { onResult(true); }
    /// The fields of the login's session request.
    virtual Form BuildSessionForm() const;

    // The store
    virtual StoreType Store() const { return StoreType::Unknown; }
    /// Empty for an unknown store.
    std::string StoreName() const;
    virtual bool IsPCStore() const { return false; }
    virtual bool UsePCCoin() const { return IsPCStore(); }
    virtual bool IsAvailableOfferwall() const { return false; }
    virtual std::string AppBundleId() const { return "org.tarvish.client"; }

    // The device
    virtual RuntimePlatform AssetBundlePlatform() const = 0;
    bool IsMobile() const;
    virtual bool UseAssetBundle() const { return true; }
    virtual bool UsePCUI() const { return false; }
    virtual bool UsePCRenderer() const { return false; }
    virtual bool SupportPortrait() const { return true; }
    /// The interface's long side.
    virtual int DefaultUISize() const { return 1280; }
    /// The side of a model preview's render texture.
    virtual int DefaultRenderTargetSize() const { return 512; }
    virtual std::string MainSceneName() const { return "Main"; }
    /// The size at which to lay the interface out; none while the screen is not turned the way that is asked for.
    virtual std::optional<InterfaceSize> GetScreenResolution(bool isPortrait) const;
    /// "RECORD_AUDIO", "WRITE_EXTERNAL_STORAGE".
    virtual void RequestPermission(std::string_view permission, Callback<void(bool granted)> callback) {
        callback(true);
    }
    virtual void SetLocale(std::string_view locale) {}
    virtual void Quit();

    // Pages outside the game
    /// The movie that follows the prologue.
    virtual std::string PrologueMovieUrl() const;
    /// Opens a web address in the system's browser. Addresses come from servers and players, so any other is refused.
    /// One that the system cannot open raises `WebNotShown`.
    virtual void ShowWeb(std::string_view title, std::string_view url);
    /// A page was asked for and nothing showed it: the screens in front tell the player, who would otherwise wait.
    static inline Event<> WebNotShown;
    virtual void ShowNotice();
    virtual void ShowPlate() {}
    virtual void ShowCustomerServiece() {}
    virtual void ShowAccountMenu() {}
    virtual void ShowOfferwall() {}
};

/// The mobile interface.
class Platform_Android : public Platform {
public:
    RuntimePlatform AssetBundlePlatform() const override { return RuntimePlatform::Android; }
    void RequestPermission(std::string_view permission, Callback<void(bool granted)> callback) override;
};

/// The PC interface.
class Platform_Desktop : public Platform {
public:
    RuntimePlatform AssetBundlePlatform() const override { return RuntimePlatform::LinuxPlayer; }
    bool UsePCUI() const override { return true; }
    bool SupportPortrait() const override { return false; }
};

} // namespace Tarvish
