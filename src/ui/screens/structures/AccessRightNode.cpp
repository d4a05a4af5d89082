/*
 * Writes the name and description of one access right, whose wording depends on the estate's owner
 * type as well. The two arrive through separate Set calls, in either order, and each real change
 * refreshes the texts.
 */
#include "ui/screens/structures/AccessRightNode.h"

#include "logic/estates/EstateUtil.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(AccessRightNode, _titleLabel, _descriptionLabel);

void AccessRightNode::Set(Shared::Estate::AccessRights right) {
    // std::exchange returns the old value, so setting the same right again skips the refresh.
    if (std::exchange(_right, right) != right) Refresh();
}

void AccessRightNode::Set(Shared::Estate::OwnerType owner) {
    if (std::exchange(_owner, owner) != owner) Refresh();
}

void AccessRightNode::Refresh() {
    if (_right == Shared::Estate::AccessRights::None || _owner == Shared::Estate::OwnerType::Invalid) return;
    _titleLabel->SetText(Logic::Estate::Util::GetName(_owner, _right));
    _descriptionLabel->SetText(Logic::Estate::Util::GetDescription(_owner, _right));
}

} // namespace Tarvish
