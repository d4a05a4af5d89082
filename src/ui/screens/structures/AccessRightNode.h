// One right on the estate rights page: its name and what it allows, selected while the audience has it.
#pragma once

#include "core/shared/Estate.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

namespace Tarvish {

class UILabel;

class AccessRightNode : public SelectableWidget {
    COMPONENT(AccessRightNode, SelectableWidget)

public:
    void Set(Shared::Estate::AccessRights right);
    void Set(Shared::Estate::OwnerType owner);
    Shared::Estate::AccessRights Right() const { return _right; }

private:
    void Refresh();

    Link<UILabel> _titleLabel;
    Link<UILabel> _descriptionLabel;
    Shared::Estate::AccessRights _right = Shared::Estate::AccessRights::None;
    Shared::Estate::OwnerType _owner = Shared::Estate::OwnerType::Invalid;
};

} // namespace Tarvish
