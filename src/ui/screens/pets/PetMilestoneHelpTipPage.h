// The tip page of a pet's growth help: what growing, finding attributes and special actions are, as titles and texts
// in a scroll view.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/toolkit/ListObjectPool.h"

#include <string>

namespace Tarvish {

class QWidgetScrollView;

class PetMilestoneHelpTipPage : public Component, public IUIInitializable {
    COMPONENT(PetMilestoneHelpTipPage, Component)

public:
    void Init() override;
    void AddTitle(const std::string& text);
    void AddComment(const std::string& text);
    static void SetText(Node& object, const std::string& text);

    QWidgetScrollView& Items() const { return *_items; }

private:
    void OnAwake() override { Init(); }
    void OnEnable() override;
    void Add(Node& object, const std::string& text);

    Link<QWidgetScrollView> _items;
    ListObjectPool<> _titleWidgets;
    ListObjectPool<> _commentWidgets;
    bool _initialized = false;
};

} // namespace Tarvish
