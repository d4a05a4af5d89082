#include "logic/reports/CustomerServiceToDoCollection.h"

#include "core/text/L10N.h"
#include "logic/reports/CustomerServiceSystem.h"

namespace Tarvish::Logic {

using PlayGuide::NPCType;

CustomerServiceToDoCollection::CustomerServiceToDoCollection() {
    SetKey(ToDoKey);
    Title = L10N::T::_("답변이 도착했어요.");
    Icon = PlayGuide::NPCTypeExtensions::ToDoIcon(NPCType::Compi);
    Season.clear();
    // Where the platform has no support view to lead to, following the card still marks the answer as seen, so the
    // card goes and does not come back with every landing.
    SetHelpClicked(
        {CustomerServiceSystem::Instance().Get(), [] { CustomerServiceSystem::Instance()->ShowCustomerServiece(); }});
    ToDoList.push_back(std::make_shared<ReadCustomerServiceToDo>());
}

ReadCustomerServiceToDo::ReadCustomerServiceToDo() {
    LocalText = L10N::T::_("<em>고객센터</em>를 확인해주세요.");
}

void ReadCustomerServiceToDo::OnAddItem() {
    CustomerServiceSystem::Instance()->HasUnreadAnswerUpdated.Add(this, &ReadCustomerServiceToDo::OnUpdated);
}

void ReadCustomerServiceToDo::OnRemoveItem() {
    if (CustomerServiceSystem::HasInstance())
        CustomerServiceSystem::Instance()->HasUnreadAnswerUpdated.Remove(this, &ReadCustomerServiceToDo::OnUpdated);
}

void ReadCustomerServiceToDo::OnUpdated() {
    if (!CustomerServiceSystem::Instance()->HasUnreadAnswer()) CallComplete();
}

} // namespace Tarvish::Logic
