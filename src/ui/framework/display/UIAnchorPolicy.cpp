/*
 * Works out the insets of the root anchors and hands them to UIRootAnchor::Reset. Both policies
 * first give every anchor type the plain safe area and then overwrite the types that need another
 * shape, so the order of these calls matters. Reset does not refresh the widgets, so a refresh has
 * to follow CalculateRootAnchors.
 */
#include "ui/framework/display/UIAnchorPolicy.h"

#include "app/platform/DeviceInfo.h"
#include "app/platform/Platform.h"
#include "ui/framework/display/UIRootAnchor.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/clone/CloneGroup.h"
#include "ui/screens/menu/MenuStripGroup.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

namespace {

constexpr int CloneFullscreenWidth = 1280;
constexpr int MaxFullscreenWidth = 1500;
constexpr int RightSideWidth = 600;

struct SafeInsets {
    // Members are initialised in the order of their declaration, and the insets below read Width
    // and Height, so these two must stay first.
    int Width = UIManager::ScreenWidth();
    int Height = UIManager::ScreenHeight();
    int Left = static_cast<int>(Width * UIManager::SafeArea().X);
    int Bottom = static_cast<int>(Height * UIManager::SafeArea().Y);
    int Right = static_cast<int>(Width * (1 - UIManager::SafeArea().XMax()));
    int Top = static_cast<int>(Height * (1 - UIManager::SafeArea().YMax()));

    int InnerWidth() const { return Width - Left - Right; }
    int InnerHeight() const { return Height - Bottom - Top; }

    void ApplyToAll() const {
        for (const AnchorType type : EnumValues<AnchorType>()) UIRootAnchor::Reset(type, Left, Bottom, Right, Top);
    }
};

} // namespace

void UIAnchorPolicyBase::SetAnchor(UIBase& screen, UIWidget* rootAnchor) const {
    UIRect* rect = screen.GetRect();
    if (!rect) return;
    if (!rootAnchor) return rect->SetAnchor(nullptr);
    rect->SetAnchor(rootAnchor->GetNode(), 0, 0, 0, 0);
    rect->UpdateAnchorsOn = AnchorUpdate::OnChange;
}

Rect UIAnchorPolicyBase::GetSafeRect() const {
    return DeviceInfo::SafeRect;
}

void UIAnchorPolicy_Mobile::CalculateRootAnchors() const {
    const SafeInsets safe;
    safe.ApplyToAll();
    if (!UIManager::IsPortraitScreen()) return;

    const int dragBar = UIManager::FindScript<CloneGroup>() ? CloneGroup::BetweenMargin() : 0;
    const auto* strip = UIManager::FindScript<PortraitBottomMenuGroup>();
    const int bottomMenu = strip ? strip->BottomMenuHeight() : 0;
    const int floor = safe.Bottom + bottomMenu;
    const int shared = safe.InnerHeight() - dragBar - bottomMenu;
    // Splits the shared height in the ratio of the two widths, so that both parts have the same
    // proportions. With an inner width of 720 and 1500 to share, lower is 720 * 1500 / 2000 = 540,
    // which leaves 960 above: 540 / 720 and 960 / 1280 are both 0.75. Dividing first would lose
    // the ratio to integer rounding.
    const int lower = safe.InnerWidth() * shared / (safe.InnerWidth() + CloneFullscreenWidth);

    // The right inset follows from the fixed width and turns negative on a narrower screen, where
    // the area runs past the right edge: 720 - 0 - 1280 = -560.
    UIRootAnchor::Reset(AnchorType::CloneFullscreen, safe.Left, floor + dragBar + lower,
                        safe.Width - safe.Left - CloneFullscreenWidth, safe.Top);
    UIRootAnchor::Reset(AnchorType::Clone, safe.Left, floor, safe.Right, safe.Height - floor - lower);
    for (const AnchorType type : {AnchorType::Fullscreen, AnchorType::FullscreenMobileOnly})
        UIRootAnchor::Reset(type, safe.Left, floor, safe.Right, safe.Top);
}

void UIAnchorPolicy_Mobile::SetBackgroundAnchor(UIBase& screen) const {
    screen.SetScreenBackground(!screen.IsPortrait() || screen.Anchor() != AnchorType::CloneFullscreen);
}

Rect UIAnchorPolicy_Mobile::GetSafeRect() const {
    const Rect safe = UIAnchorPolicyBase::GetSafeRect();
    // In portrait the axes trade places, so position and size are swapped together.
    return UIManager::IsPortraitScreen() ? Rect{safe.Y, safe.X, safe.Height, safe.Width} : safe;
}

void UIAnchorPolicy_PC::CalculateRootAnchors() const {
    const SafeInsets safe;
    safe.ApplyToAll();

    const int width = std::min(safe.InnerWidth(), MaxFullscreenWidth);
    const int height = std::min(safe.InnerHeight(), static_cast<int>(width * UIAnchorPolicy::DefaultAspectRatio));
    const int spareX = safe.InnerWidth() - width;
    // An odd height adds one to the spare room, which makes the box even. On 1920 by 1080 without
    // insets, width is 1500 and height 843, so spareY is 1080 - 843 + 1 = 238 and the box ends up
    // 842 high.
    const int spareY = safe.InnerHeight() - height + height % 2;
    for (const AnchorType type : {AnchorType::Fullscreen, AnchorType::CloneFullscreen})
        UIRootAnchor::Reset(type, (spareX + 1) / 2, spareY / 2, spareX / 2, (spareY + 1) / 2);
    UIRootAnchor::Reset(AnchorType::FullscreenMobileOnly, safe.InnerWidth() - RightSideWidth, safe.Bottom, safe.Right,
                        safe.Top);
}

void UIAnchorPolicy_PC::SetBackgroundAnchor(UIBase& screen) const {
    const bool rightSide = screen.Anchor() == AnchorType::FullscreenMobileOnly;
    screen.SetScreenBackground(!rightSide && screen.Anchor() != AnchorType::Fullscreen);
    if (UIWidget* background = screen.BackgroundWidget(); background && rightSide) {
        background->RightAnchor.Absolute = background->TopAnchor.Absolute = 1;
        background->ResetAndUpdateAnchors();
    }
}

const UIAnchorPolicyBase& UIAnchorPolicy::Instance() {
    static const UIAnchorPolicy_PC pc;
    static const UIAnchorPolicy_Mobile mobile;
    // The platform is asked at every call. The policies hold no state, so one shared instance of
    // each is enough.
    if (Platform::Instance().UsePCUI()) return pc;
    return mobile;
}

} // namespace Tarvish
