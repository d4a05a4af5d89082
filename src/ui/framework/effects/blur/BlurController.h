// Collects the requests of screens and popups to blur what lies behind them. The strongest one is in force.
#pragma once

#include "core/scene/Singleton.h"
#include "engine/base/Event.h"
#include "ui/framework/screens/AnchorType.h"

#include <memory>
#include <string>

namespace Tarvish {

class BlurControllerBase;

/// Each requester has a key of its own, and must switch it off again. Requests end with the scene.
class BlurController : public Singleton<BlurController> {
    COMPONENT(BlurController, Singleton)

public:
    /// By strength. BasedOnAnchor and Game blur the game, on the PC interface only under a root anchor (Base for Game).
    /// UI blurs the interface too, but for the layer "UI Over".
    NESTED_ENUM(Mask, None, BasedOnAnchor, Game, UI);

    Event<Mask> BlurStateChanged;

    BlurController();
    ~BlurController() override;

    static void BlurOn(const std::string& key, Mask mask, AnchorType blurAnchor = AnchorType::Default);
    static void BlurOn(const std::string& key, AnchorType blurAnchor) { BlurOn(key, Mask::BasedOnAnchor, blurAnchor); }
    static void BlurOff(const std::string& key);

    Mask State() const;

private:
    std::unique_ptr<BlurControllerBase> _blurController;
};

} // namespace Tarvish
