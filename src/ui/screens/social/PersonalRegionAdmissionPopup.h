// Who may come to the player's personal island: a switch opens or closes it to visitors, and while it is open the
// player ticks the groups let in: friends, tribe members, everyone else. The change goes to the server on closing.
#pragma once

#include "core/shared/Estate.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <array>
#include <optional>
#include <vector>

namespace Tarvish {

class BinaryToggleSlider;

class PersonalRegionAdmissionPopup : public TooltipBase {
    COMPONENT(PersonalRegionAdmissionPopup, TooltipBase)

public:
    using Category = Shared::Estate::LicenseCategory;
    static constexpr std::array<Category, 3> Offered{Category::Friend, Category::Clan, Category::Other};

    /// Empty: the island is closed to visitors.
    void Set(const std::vector<Category>& categories);
    bool DragLock() const override { return true; }
    void SetDragLock(bool) override {}
    const std::optional<std::vector<Category>>& Categories() const { return _categories; }

protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void FillData() override;
    void OnTryConfirmOnModal() override { Hide(); }

private:
    void ApplyRatio(float ratio);
    void OnSwitched(bool open);
    void OnTicked(Category category, bool ticked);

    Link<BinaryToggleSlider> _toggleButton;
    Link<UIWidget> _notAllowed;
    Link<UIWidget> _allowed;
    ListObjectPool<> _nodes;
    std::optional<std::vector<Category>> _categories;
    std::vector<Category> _prevCategories;
    bool _changed = false;
};

} // namespace Tarvish
