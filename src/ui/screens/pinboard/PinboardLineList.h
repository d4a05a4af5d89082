// The island's pin-board as a column of lines, one a writer's run of messages, in alternating colours, oldest on
// top. It moves up out of the way of the on-screen keyboard.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/ListObjectPool.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class PinboardLine;
class UIScrollView;
class UIWidget;

class PinboardLineList : public Component {
    COMPONENT(PinboardLineList, Component)

public:
    struct PinboardRadioId {
        int Freq = 0;
        std::string Name;
        SNAKE_FIELDS(Freq, Name)
    };
    struct PinboardContent {
        std::string Content;
        PinboardRadioId RadioId;
        std::string Id;
        double At = 0;
        SNAKE_FIELDS(Content, RadioId, Id, At)
    };
    struct ReadPinboard {
        std::vector<PinboardContent> Contents;
        SNAKE_FIELDS(Contents)
    };

    void Init();
    void Clear();
    /// None shows no lines.
    void Refresh(const std::optional<ReadPinboard>& board);
    int Count() const { return _pinboardLines.Count(); }
    PinboardLine* Line(int index) const { return _pinboardLines[index]; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnKeyboardHeight(int height);

    Link<UIWidget> _scrollViewContainer;
    Link<UIScrollView> _scrollView;
    ListObjectPool<PinboardLine> _pinboardLines;
    std::vector<Color> _lineColors;
    int _lineColorIndex = 0;
    bool _updatePosition = false;
    bool _initialized = false;
};

} // namespace Tarvish
