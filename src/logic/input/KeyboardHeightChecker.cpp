/*
 * Recomputes the keyboard's height in every update and raises the event only when the whole number
 * changes.
 */
#include "logic/input/KeyboardHeightChecker.h"

#include "engine/app/Handset.h"
#include "ui/framework/screens/UIManager.h"

namespace Tarvish {

DEFINE_COMPONENT(KeyboardHeightChecker);

void KeyboardHeightChecker::OnUpdate() {
    constexpr int Margin = 100;
    const int height = static_cast<int>(UIManager::ScreenHeight() * Handset::Current().KeyboardShare()) + Margin;
    // Height is stored before the event goes out, so handlers that read it see the new value.
    if (std::exchange(Height, height) != height) KeyboardHeightUpdated.Raise(height);
}

} // namespace Tarvish
