// The header of the item information panel: the name, the icon or a pet's portrait, the prototype and level, the
// durability and modifications left, a pet's experience and age, and a warning. Its rows below the title fold away
// as the detail list under it is scrolled up.
#pragma once

#include "ui/toolkit/widgets/UIWidget.h"

#include <memory>
#include <optional>
#include <string>

namespace Tarvish {

class Gauge;
class ItemData;
class ItemIconTex;
class PetGaugeViewerWidget;
class RectLayoutComponent;
class UILabel;
class UIPanel;
class UISprite;

namespace Messages {
struct Pet;
}

class ItemInfoView : public Component {
    COMPONENT(ItemInfoView, Component)

public:
    void Set(std::shared_ptr<const ItemData> item, const std::string& warning);
    void Set(const Messages::Pet& pet, const std::string& warning);
    void SetExpandRatio(float ratio);
    void UpdateLayout();
    UIWidget& Widget();
    /// How far the header can shrink: all but its title row.
    float ExpandHeight() const { return _expandHeight; }
    float ExpandRatio() const { return _expandRatio; }

    /// The name shown for an item: a broken item is named so.
    static std::string NameOf(const ItemData& item);
    /// The durability text of the row, by the kind of wear the prototype has.
    static std::string DurabilityText(const ItemData& item);

    const UILabel& NameLabel() const { return *_itemName; }
    const UILabel& PrototypeNameLabel() const { return *_prototypeNameLabel; }
    const UILabel& PrototypeLevelLabel() const { return *_prototypeLevelLabel; }
    const UILabel& DurabilityLabel() const { return *_durabilityLabel; }
    const UILabel& WarningLabel() const { return *_warningLabel; }
    const UILabel& AgeLabel() const { return *_ageLabel; }
    const UIWidget& AgeRow() const { return *_ageWidget; }
    const UIWidget& ModifiableRow() const { return *_modifiableWidget; }
    const UISprite& Portrait() const { return *_portraitSprite; }
    bool IsLevelDown() const { return _isLevelDown; }
    bool ShowsDurability() const;
    bool ShowsModifications() const;
    std::string LevelDownText() const;

private:
    void OnEnable() override;
    void Init();
    void FillItemData(const ItemData& item);
    void FillPetData(const Messages::Pet& pet);
    void SetPrototypeInfo(const std::string& prototype, const std::string& level, const std::string& badge);
    void SetIcon(const ItemData* item);
    void SetPortrait(const std::string& portrait);
    void SetDurability(const ItemData* item);
    void SetModifiableInfo(std::optional<int> count);
    void SetAge(const Messages::Pet* pet);
    void SetWarningText(const std::string& text);
    void ShowTooltip(Node* target, const std::string& title, const std::string& text);
    void ShowPrototypeTooltip(Node* target);
    void ShowDurabilityTooltip(Node* target);
    void ShowModifiableTooltip(Node* target);
    void ShowAgeTooltip(Node* target);

    Link<UIPanel> _clipPanel;
    Link<UIWidget> _titleWidget;
    Link<UILabel> _itemName;
    Link<UIWidget> _prototypeWidget;
    Link<ItemIconTex> _iconSprite;
    Link<UISprite> _portraitSprite;
    Link<UILabel> _prototypeNameLabel;
    Link<UILabel> _prototypeLevelLabel;
    Link<PetGaugeViewerWidget> _expWidget;
    Link<UIWidget> _levelModifierWidget;
    Link<UILabel> _levelModifierLabel;
    Link<UILabel> _durabilityLabel;
    Link<UISprite> _durabilitySprite;
    Link<UILabel> _modifiableLabel;
    Link<UISprite> _modifiableSprite;
    Link<UIWidget> _durabilityWidget;
    Link<UIWidget> _modifiableWidget;
    Link<UIWidget> _ageWidget;
    Link<UILabel> _ageLabel;
    Link<UIWidget> _warningWidget;
    Link<UILabel> _warningLabel;
    std::string _modifiableIconName;
    std::string _unmodifiableIconName;
    Link<RectLayoutComponent> _container;
    Ref<UIWidget> _widget;
    int _warningMargin = 0;
    bool _isLevelDown = false;
    bool _isInit = false;
    bool _isDirtyLayout = true;
    float _expandRatio = 1;
    float _expandHeight = 0;
    std::shared_ptr<const ItemData> _targetItem;
    std::shared_ptr<const Messages::Pet> _pet;
};

} // namespace Tarvish
