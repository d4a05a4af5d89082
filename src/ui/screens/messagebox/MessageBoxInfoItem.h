// One key-and-value row of the message box.
#pragma once

#include "engine/scene/Component.h"
#include "ui/toolkit/text/SyncString.h"

namespace Tarvish {

class UILabel;
class UISprite;

/// The row begins at its node's origin.
class MessageBoxInfoItem : public Component {
    COMPONENT(MessageBoxInfoItem, Component)

public:
    /// Without a value there is no separator either.
    void Set(const SyncString& key, const SyncString& value);

    float KeyWidth = 0;
    float TotalWidth = 0;

private:
    Link<UILabel> _keyLabel;
    Link<UISprite> _separator;
    Link<UILabel> _valueLabel;
};

} // namespace Tarvish
