/*
 * Keeps the registered masks and answers two kinds of question from them. The free area is built
 * on demand and cached until SetDirty drops it, using the visibility that the masks noted in their
 * last update. The box lists are built afresh at each call from the present state of the widgets
 * and touch no cache.
 */
#include "ui/framework/display/ScreenAreaManager.h"

#include "ui/framework/display/ScreenAreaMask.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ScreenAreaManager);

void ScreenAreaManager::OnAwake() {
    UIManager::ScreenResized.Add(this, &ScreenAreaManager::SetDirty);
}

void ScreenAreaManager::Add(ScreenAreaMask* mask) {
    // A mask that is already registered is not added again, so its box is not collected twice.
    if (std::ranges::count(_masks, mask, &Ref<ScreenAreaMask>::Get) > 0) return;
    _masks.emplace_back(mask);
    SetDirty();
}

void ScreenAreaManager::Remove(ScreenAreaMask* mask) {
    if (std::erase(_masks, mask) > 0) SetDirty();
}

const ScreenArea& ScreenAreaManager::Area() {
    if (_area) return *_area;
    // Masks destroyed without a Remove leave empty references, which the loop below would
    // dereference.
    std::erase_if(_masks, [](const auto& mask) { return !mask; });

    const UIRoot* root = UIManager::GetUIRoot();
    std::vector<ScreenArea::Corners> covered;
    for (const auto& mask : _masks) {
        if (mask->IsVisible() && mask->ShapesBorder())
            covered.push_back(mask->Widget()->BoxIn(root ? root->GetNode() : nullptr).Corners());
    }
    const Vector2 screen(UIManager::ScreenWidth(), UIManager::ScreenHeight());
    const Rect safe = UIManager::SafeArea();
    // The safe area is in fractions from the bottom left; taking off a half moves the origin to
    // the centre. On a screen 2000 wide, a left edge at 0.1 becomes (0.1 - 0.5) * 2000 = -800.
    return _area.emplace(Rect::FromCorners((safe.Min() - 0.5f) * screen, (safe.Max() - 0.5f) * screen), covered);
}

std::vector<Box2> ScreenAreaManager::Boxes(Use use) const {
    const UIRoot* root = UIManager::GetUIRoot();
    std::vector<Box2> covered;
    for (const auto& mask : _masks) {
        if (!mask || (use == Use::Border && !mask->ShapesBorder())) continue;
        // Border and Words both drop the masks that are meant for bubbles alone.
        if (use != Use::Bubbles && mask->KeepsOffOnlyBubbles()) continue;
        // Read now, not as last seen: a window shown in this frame covers in this frame.
        const UIWidget* widget = mask->Widget();
        if (widget && widget->IsVisible()) covered.push_back(widget->BoxIn(root ? root->GetNode() : nullptr));
    }
    return covered;
}

std::vector<Box2> ScreenAreaManager::Covered() const {
    return Boxes(Use::Words);
}

std::vector<Box2> ScreenAreaManager::CoveredForBubbles() const {
    return Boxes(Use::Bubbles);
}

std::vector<Box2> ScreenAreaManager::Shaping() const {
    return Boxes(Use::Border);
}

bool ScreenAreaManager::IsCovered(const Box2& box) const {
    return std::ranges::any_of(Covered(), [&](const Box2& covered) { return covered.Overlaps(box); });
}

} // namespace Tarvish
