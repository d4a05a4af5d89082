// Decides how far each root anchor is inset from the edges of the display, and what a screen's background covers.
#pragma once

#include "engine/math/Rect.h"

namespace Tarvish {

class UIBase;
class UIWidget;

class UIAnchorPolicyBase {
public:
    virtual ~UIAnchorPolicyBase() = default;

    virtual void CalculateRootAnchors() const = 0;
    virtual void SetBackgroundAnchor(UIBase& screen) const = 0;
    /// Stretches the screen over the root anchor; without one, frees it.
    virtual void SetAnchor(UIBase& screen, UIWidget* rootAnchor) const;
    /// As fractions of the display.
    virtual Rect GetSafeRect() const;
};

/// Keeps screens within the safe area. In portrait it leaves room for the bottom menu and splits the height.
class UIAnchorPolicy_Mobile final : public UIAnchorPolicyBase {
public:
    void CalculateRootAnchors() const override;
    void SetBackgroundAnchor(UIBase& screen) const override;
    Rect GetSafeRect() const override;
};

/// Centres full screens in a box of limited size, and puts the others of that kind in a column on the right.
class UIAnchorPolicy_PC final : public UIAnchorPolicyBase {
public:
    void CalculateRootAnchors() const override;
    void SetBackgroundAnchor(UIBase& screen) const override;
};

namespace UIAnchorPolicy {

/// The short side of the interface over its long side.
inline constexpr float DefaultAspectRatio = 0.5625f;

/// That of the platform's interface.
const UIAnchorPolicyBase& Instance();

} // namespace UIAnchorPolicy

} // namespace Tarvish
