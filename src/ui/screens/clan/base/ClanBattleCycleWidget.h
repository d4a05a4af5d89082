// The battle cycle of a tribe's base as a bar: the protection's segments and the war's, filled as time passes, with
// a cursor at now and the time since the period began.
#pragma once

#include "net/messages/map/Cargo.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {
class UILabel;
class UISprite;
} // namespace Tarvish

namespace Tarvish::UI {

class ClanBattleCycleWidget : public UIWidget {
    COMPONENT(ClanBattleCycleWidget, UIWidget)

public:
    static constexpr Color WarColor{0.73f, 0.18f, 0.18f, 1};

    void Set(const Messages::ClanCargoWarphole& warphole);

    struct Split {
        int Peace = 0;
        float Progress = 0;
    };
    /// How many of the segments are protection, and how many have passed; a cycle of no length has passed.
    static Split SplitCycle(const Messages::ClanBattle& battle, int segments, double now);

private:
    void Init();

    Link<UILabel> _currentCycleLabel;
    Link<UILabel> _nextCycleLabel;
    Link<UILabel> _timerLabel;
    ListObjectPool<UISprite> _cycleTerms;
    Link<UISprite> _currentCursor;
    bool _isInit = false;
};

} // namespace Tarvish::UI
