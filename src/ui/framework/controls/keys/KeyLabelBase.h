// A row with a name on the left and its value on the right. The paddings are those that its template shows.
#pragma once

#include "engine/scene/Component.h"
#include "ui/toolkit/text/SyncString.h"

namespace Tarvish {

class UILabel;
class UIWidget;

class KeyLabelBase : public Component {
    COMPONENT(KeyLabelBase, Component)

public:
    /// Multiplies the top and bottom paddings. Setting a key or a value puts it back to 1.
    float TopBottomPaddingRatio = 1;

    UIWidget& Widget() const;
    void SetKey(SyncString key);
    void SetFontSize(int size);

    /// Over a limit other than 0, the wider of the texts that may grow freely is made to wrap.
    Vector2 GetPreferredSize(int limitWidth = 0);
    /// Takes that width, or with 0 the preferred one, and places the texts.
    void UpdateLayout(int width = 0);
    /// What the row shows; empty where it has no such label.
    std::string KeyText() const;
    std::string ValueText() const;

protected:
    /// Makes ready for a new key or value on that label, which may be missing.
    bool Prepare(UILabel* label);

    Ref<UILabel> _keyLabel;
    Ref<UILabel> _valueLabel;

private:
    struct Paddings {
        float Left = 0;
        float Bottom = 0;
        float Right = 0;
        float Top = 0;
        FIELDS(Left, Bottom, Right, Top)
    };

    const Paddings& GetPaddings();

    int _minWidth = 0;
    int _minHeight = 0;
    int _keyValueMargin = 0;
    /// Measured once; a field, since a clone may be made of a row that was laid out already.
    std::optional<Paddings> _paddings;
};

} // namespace Tarvish
