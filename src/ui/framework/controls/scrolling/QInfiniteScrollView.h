// A virtual list in one line. Its nodes are as long as the template or, if so set, measured item by item.
//
//     _view = _list->Initialize<Mail, MailRow>([](MailRow& row, const Mail& mail) { row.Set(mail); });
//     _view->SetList(mails);
#pragma once

#include "ui/framework/controls/scrolling/VirtualScrollView.h"

namespace Tarvish {

class QInfiniteScrollView : public VirtualScrollView {
    COMPONENT(QInfiniteScrollView, VirtualScrollView)

public:
    /// The index may be the count, for the end of the last item.
    float GetNodeOffset(int index) override;

protected:
    float GetNodeSize(int index) override;
    int CalcNodeIndex(float offset) override;
    void OnMoveToOffset(float offset) override;

    void Reset() override;
    void UpdateScrollBounds() override;
    int FillFrom(int first, float start) override;
    void PlaceNodes(const std::deque<Ref<Node>>& nodes, Vector2 start) override;

private:
    float Pitch() const { return GetSize(BaseNodeSize()) + Margin(); }
    int MeasuredCount() const { return static_cast<int>(_offsets.size()) - 1; }
    void MeasureWhile(const std::function<bool()>& wanted);

    bool _isDynamicSize = false;
    /// Where each measured item starts, and where the next one will.
    std::vector<float> _offsets{0};
};

} // namespace Tarvish
