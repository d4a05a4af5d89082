// The developer console's window: the lines printed so far over the game, and a line to type commands into.
#pragma once

#include "ui/framework/screens/UIBase.h"

namespace Tarvish {

class UIInput;
class UILabel;

class DevelopmentConsoleGroup : public UIBase {
    COMPONENT(DevelopmentConsoleGroup, UIBase)

public:
    /// How many of the latest lines the window shows.
    static constexpr int ShownLines = 16;

    /// While the console is open, the keys are the console's rather than the game's.
    static bool TakesKeys();
    /// A pointer went down on the console's window and has not come up.
    static bool HoldsPointer() { return _holdsPointer; }

private:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;
    void Show(bool open);
    void Refresh();
    void Submit();

    static inline bool _holdsPointer = false;
    Link<UILabel> _lines;
    Link<UIInput> _input;
    Link<Node> _window;
};

} // namespace Tarvish
