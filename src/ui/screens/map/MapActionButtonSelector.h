// The small list that a world map button's arrow opens: the other ways its slot offers to leave the place, each with
// its icon and name. Choosing one hands its index in the slot back.
#pragma once

#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <string>
#include <vector>

namespace Tarvish {

class MapActionButtonSelector : public TooltipBase {
    COMPONENT(MapActionButtonSelector, TooltipBase)

public:
    /// Called with the alternative's index in its slot.
    Callback<void(int)> Selected;

    void BeginLoad();
    void Add(int index, const std::string& icon, const std::string& text);
    void EndLoad();
    int Count() const { return _list.Count(); }
    Node* Get(int position) const { return _list[position]; }
    int GetIndex(int position) const { return _indexList.at(position); }

private:
    void OnAwake() override;
    void OnHide() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnClickItem(Node* item);

    /// Each item has the children "Icon", "Text" and "Separator".
    ListObjectPool<> _list;
    std::vector<int> _indexList;
};

} // namespace Tarvish
