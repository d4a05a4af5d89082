// One entry of the recipe catalogue: a crafting recipe or a building blueprint, with what the player's server says
// of it (unlocked, liked) and the badge that marks it as new until the player has looked.
#pragma once

#include "logic/notification/Notification.h"

#include <memory>
#include <string>

namespace Tarvish::Crafting {

class CategoryItem : public INotificationable {
public:
    /// The kind of list an entry comes in; the server sends one list of each.
    enum class Kind { None = 0, Crafting = 1, Building = 2 };

    ~CategoryItem() override;

    std::string Id;
    std::string Name;
    std::string Category;
    std::string Icon;
    std::string Season;
    bool IsSeasonalRegionBounded = false;
    bool Available = false;
    bool Like = false;

    virtual Kind GetKind() const = 0;
    /// Names the notification's stored key: "RecipeCraft", "RecipeModify", "RecipeReform" or "Blueprint".
    virtual std::string_view ClassName() const = 0;

    /// The badge of a new entry; made on first use, stored under "ClassName:Id".
    Notification& GetToggle();
    Notification* GetNotification() override { return &GetToggle(); }
    void SetNew(bool on);

private:
    std::unique_ptr<Notification> _notification;
};

} // namespace Tarvish::Crafting
