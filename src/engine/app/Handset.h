// What only a phone has. This base class is the desktop's answer: none of it is available, and nothing needs asking
// for, since the desktop keeps no permissions from the game.
#pragma once

#include "engine/base/Callback.h"
#include "engine/math/Vector.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Tarvish {

class Handset {
public:
    virtual ~Handset() = default;

    static Handset& Current();
    /// Null brings the desktop's back.
    static void Install(std::unique_ptr<Handset> handset);

    /// A phone asks its player; the desktop's game keeps its pictures in its own folder and hears the microphone
    /// without asking, so whatever it would ask for is granted.
    virtual bool HasPermission(std::string_view permission) const { return true; }
    virtual void RequestPermission(std::string_view permission, Callback<void(bool granted)> done) { done(true); }
    /// How much of the screen's height the on-screen keyboard covers, from 0 to 1.
    virtual float KeyboardShare() const { return 0; }
    /// Whether it reaches the internet through its carrier, and not through a local network.
    virtual bool IsOnMobileData() const { return false; }
    /// In units of gravity.
    virtual std::optional<Vector3> Acceleration() const { return std::nullopt; }

    // These answer whether the device could do it.
    virtual bool Vibrate(float seconds) { return false; }
    virtual bool RecogniseSpeech(std::string_view locale, Callback<void(const std::string&)> heard) { return false; }
    virtual bool SaveToGallery(const std::filesystem::path& picture) { return false; }
};

} // namespace Tarvish
