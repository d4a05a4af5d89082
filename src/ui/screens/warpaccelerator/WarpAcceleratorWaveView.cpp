/*
 * Lays out a centred row of wave dots with lines between them, and puts lit copies over the part
 * already reached. Set refills the four pools together from the same positions, so the lit pieces
 * coincide with the plain ones. Clear hides the dots' parent, which the next Set with at least one
 * wave shows again.
 */
#include "ui/screens/warpaccelerator/WarpAcceleratorWaveView.h"

#include "engine/scene/Node.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

float WarpAcceleratorWaveView::Term() {
    // Measured once and kept, even when a missing line or widget gives 0.
    if (!_term) {
        const Node* line = Lines.BaseObject.Get();
        const auto* widget = line ? line->Get<UIWidget>() : nullptr;
        _term = widget ? static_cast<float>(widget->Width()) : 0.f;
    }
    return *_term;
}

void WarpAcceleratorWaveView::Clear() {
    if (Node* dot = Dots.BaseObject.Get(); dot && dot->Parent()) dot->Parent()->SetActive(false);
}

void WarpAcceleratorWaveView::Set(int current, int max) {
    if (max < 1) return Clear();
    for (auto* pool : {&Dots, &Lines, &ReachedDots, &ReachedLines}) pool->Init();
    if (Node* dot = Dots.BaseObject.Get(); dot && dot->Parent()) dot->Parent()->SetActive(true);
    const float term = Term();
    const auto place = [](ListObjectPool<>& pool, float x) { pool.GetNext()->SetLocalPosition({x, 0, 0}); };
    for (auto* pool : {&Dots, &Lines, &ReachedDots, &ReachedLines}) pool->BeginLoad();
    // Centres the row on 0: four waves spaced 30 apart stand at -45, -15, 15 and 45, with the
    // first line halfway at -30.
    float x = -(max - 1) * term / 2;
    for (int wave = 0; wave < max; ++wave, x += term) {
        place(Dots, x);
        if (wave > 0) place(Lines, x - term / 2);
        if (wave < current) {
            place(ReachedDots, x);
            if (wave > 0) place(ReachedLines, x - term / 2);
        }
    }
    for (auto* pool : {&Dots, &Lines, &ReachedDots, &ReachedLines}) pool->EndLoad();
}

} // namespace Tarvish
