// One item tag in a tags viewer: a major tag as an icon over its name, any other as a small named chip. Touching a
// tag that has a description explains it.
#pragma once

#include "ui/toolkit/events/PointerHandler.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

namespace Yaml {
struct Tag;
}

class UILabel;
class UISprite;

class TagItemWidget : public UIWidget, public virtual PointerHandler {
    COMPONENT(TagItemWidget, UIWidget)

public:
    void Set(const Yaml::Tag& tag, int level);
    UILabel* NameLabel() const { return _name.Get(); }
    const Yaml::Tag* Tag() const { return _tag; }
    int Level() const { return _level; }

    void OnClick() override;

private:
    void OnStart() override;

    Ref<UISprite> _icon;
    Ref<UILabel> _name;
    const Yaml::Tag* _tag = nullptr;
    int _level = 0;
};

} // namespace Tarvish
