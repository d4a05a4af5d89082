// The one seam through which the core layer asks the running client about its session and platform. The defaults
// describe a process with neither, such as a unit test; the client installs its own answers at start-up.
#pragma once

#include <string>
#include <string_view>

namespace Tarvish {

class Host {
public:
    virtual ~Host() = default;

    static Host& Current();
    /// The host must outlive its use; null puts the defaults back.
    static void Install(Host* host);

    /// The game server's clock in Unix seconds; by default the device's.
    virtual double ServerTime() const;
    /// Hours by which the server's wall clock is ahead of UTC.
    virtual double TimezoneOffset() const { return 0; }

    /// True while the game returns to the title or quits.
    virtual bool IsSceneClosing() const { return false; }
    virtual std::string SessionToken() const { return {}; }

    virtual bool UsePCUI() const { return false; }
    virtual bool UsePCCoin() const { return false; }
    /// The account's country as its ISO 3166 number.
    virtual int Country() const { return 840; }
    /// Told after every switch of the text locale.
    virtual void OnLocaleChanged(std::string_view /*locale*/) {}
};

} // namespace Tarvish
