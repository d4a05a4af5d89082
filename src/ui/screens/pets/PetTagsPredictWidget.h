// Shows which pet tags a set of food would add to a pet, and how strongly: a tag's name and up to three arrows each.
#pragma once

#include "engine/scene/Component.h"
#include "ui/toolkit/ListObjectPool.h"

#include <vector>

namespace Tarvish {

class ItemData;
class QScrollView;
class UILabel;
class UIWidget;

namespace Yaml {
struct Tag;
}

/// One tag of the prediction.
class PetTagPredictItemWidget : public Component {
    COMPONENT(PetTagPredictItemWidget, Component)

public:
    void Set(const Yaml::Tag& tagInfo, int modifierLevel);

private:
    Link<UILabel> _nameLabel;
    Link<UIWidget> _modifierWidget;
    ListObjectPool<Node> _modifierArrows;
};

class PetTagsPredictWidget : public Component {
    COMPONENT(PetTagsPredictWidget, Component)

public:
    void Set(const std::vector<ItemData>& items);

    /// The entries shown now.
    std::vector<PetTagPredictItemWidget*> Entries() const;
    bool EmptyShown() const;

private:
    void OnStart() override;
    void OnDisable() override;

    Link<UILabel> _emptyLabel;
    Link<QScrollView> _tagsList;
    bool _reset = true;
};

} // namespace Tarvish
