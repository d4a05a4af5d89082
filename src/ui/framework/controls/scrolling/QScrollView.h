// A pooled list in one line, with page dots if it wants them.
#pragma once

#include "ui/framework/controls/scrolling/NodesScrollView.h"

namespace Tarvish {

class PageIndexSprite;

class QScrollView : public NodesScrollView {
    COMPONENT(QScrollView, NodesScrollView)

public:
    void AttachPageIndexSprite(PageIndexSprite* sprite);

protected:
    float OnUpdateLayout(bool instant) override;
    void OnClipMove() override;

private:
    void ShowPage();

    Ref<PageIndexSprite> _pageIndexSprite;
};

} // namespace Tarvish
