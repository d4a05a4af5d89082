// The to-do card that tells the player customer support has answered, and leads to the answer where the platform
// has a support view.
#pragma once

#include "logic/playguide/ToDoBase.h"
#include "logic/playguide/ToDoCollection.h"

namespace Tarvish::Logic {

class CustomerServiceToDoCollection : public PlayGuide::ToDoCollection {
public:
    static constexpr auto ToDoKey = "read_cs";

    CustomerServiceToDoCollection();
};

/// Completes once no answer is left unread.
class ReadCustomerServiceToDo : public PlayGuide::ToDoBase {
public:
    ReadCustomerServiceToDo();
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void OnUpdated();
};

} // namespace Tarvish::Logic
