// A whole number drawn in big digit sprites, one sprite a character, whose tweens play again at every change.
#pragma once

#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <string>
#include <vector>

namespace Tarvish {

class UISprite;

class StylizedNumberWidget : public UIWidget {
    COMPONENT(StylizedNumberWidget, UIWidget)

public:
    void Set(long long value);
    /// The sprites in use, from right to left.
    std::vector<std::string> SpriteNames() const;

protected:
    void OnAwake() override;

private:
    void InitPool();

    /// The first character, and the template of the others.
    Link<UISprite> _sprite;
    float _margin = 0;
    std::vector<std::string> _iconKeys{"num_big_0", "num_big_1", "num_big_2", "num_big_3", "num_big_4",
                                       "num_big_5", "num_big_6", "num_big_7", "num_big_8", "num_big_9"};
    int _initialDepth = 0;
    ListObjectPool<UISprite> _list;
    bool _poolReady = false;
};

} // namespace Tarvish
