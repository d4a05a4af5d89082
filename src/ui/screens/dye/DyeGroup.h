// The dyeing workbench: an item of the bag, a dye or a decolorizer, and one of its colour parts; the result shows in
// the new colours at once, with the server's estimate once it comes.
#pragma once

#include "core/shared/Item.h"
#include "ui/framework/screens/UIBase.h"

#include <cstdint>

namespace Tarvish {

class Artifact;
class DyePartsWidget;
class DyeResultWidget;
class ItemData;
class ItemList;
class SelectableButton;
class UILabel;
class UITitle;

class DyeGroup : public UIBase {
    COMPONENT(DyeGroup, UIBase)

public:
    NESTED_ENUM(Mode, Dyeing, Bleaching);

    /// Only for a workbench: this refuses.
    bool Open() override { return false; }
    void Open(Artifact* workbench, Mode mode);

    Mode CurrentMode() const { return _currentMode; }
    ItemList& TargetList() const { return *_targetItemList; }
    ItemList& DyeList() const { return *_dyeItemList; }
    DyePartsWidget& Parts() const { return *_dyePartsWidget; }
    DyeResultWidget& Result() const { return *_dyeResultWidget; }

    static void DyeItem(Artifact* workbench, const ItemData& item, const ItemData& dye,
                        Shared::Item::ColorChannel channel);

protected:
    bool TryClose() override;

private:
    void OnStart() override;
    void OnOpened();
    void OnClosed();
    void OnUpdateInventory();
    void OnUpdateTargetItem();
    void RefreshDyeResult();
    void OnDyeApply();

    Link<UITitle> _titleWidget;
    Link<UILabel> _dyesListTitle;
    Link<UILabel> _dyeTargetTitle;
    Link<ItemList> _targetItemList;
    Link<ItemList> _dyeItemList;
    Link<DyePartsWidget> _dyePartsWidget;
    Link<DyeResultWidget> _dyeResultWidget;
    Link<SelectableButton> _applyButton;
    Link<Node> _bleachGuideMsgObj;

    Ref<Artifact> _workbench;
    Mode _currentMode = Mode::Dyeing;
    /// Counts the estimates asked for, so that only the latest answer shows.
    std::uint32_t _estimateSequence = 0;
};

} // namespace Tarvish
