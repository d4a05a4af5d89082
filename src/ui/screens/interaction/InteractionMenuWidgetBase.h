// One entry of the interaction ring: the icon, name and state of one interaction that the target offers.
#pragma once

#include "logic/interaction/InteractionMenuData.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

namespace Tarvish {

class InteractionObject;
class UILabel;
class UISprite;

class InteractionMenuWidgetBase : public SelectableWidget {
    COMPONENT(InteractionMenuWidgetBase, SelectableWidget)

public:
    InteractionMenuData Data;
    /// Its slot in the ring; -1 for none.
    int Index = -1;
    /// It belongs to the current menu list.
    bool Valid = false;
    /// A placeholder that fills a page of the PC ring.
    bool Empty = false;
    InteractionData::MenuType MenuSize = InteractionData::MenuType::Normal;
    /// Where the ring put it, counter-clockwise from +x.
    float MenuRadian = 0;
    /// Fly in at the next placement.
    bool NeedInitAnimation = false;

    void Set(const InteractionMenuData& data, const InteractionObject* target);
    /// A slot without an interaction.
    void SetEmpty();
    /// On the left half of the ring, where the texts go to the left of the icon.
    bool IsOnLeft() const;
    /// It cannot be done, and says so.
    bool IsWarning() const { return Data.Disabled || Data.AccessDenied; }

protected:
    void OnInit() override;
    /// The form's own look once the data is in.
    virtual void OnSet() {}

    Link<UISprite> _icon;
    Link<UILabel> _nameLabel;
    /// Tinted with the entry's colour.
    Link<UISprite> _background;
    float _alphaDisabled = 0.6f;
};

} // namespace Tarvish
