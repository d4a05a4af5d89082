// The to-do card that says customer support has answered.
#include "Samples.h"

#include "app/Preferences.h"
#include "engine/scene/Frame.h"
#include "logic/reports/CustomerServiceSystem.h"
#include "ui/screens/playguide/ToDoListGroup.h"

namespace Tarvish::Gallery {

namespace {

void ShowAnswerCard(Node& screen) {
    // Stored before the answer is handed over, so that its time of 1000 is later than the last
    // reading, at 0.
    Preferences::SetString(CustomerServiceSystem::LastCsReadTime, "0", Preferences::Level::Player);
    CustomerServiceSystem::Instance()->OnAnswer(R"({"updated_at": 1000})");
    for (int frame = 0; frame < 30; ++frame) Frame::Step(0.1);
    // Inactive nodes are searched too, so the list is found even if it is still hidden after the
    // three seconds stepped above.
    Ref(screen.GetInChildren<ToDoListGroupBase>(Inactive::Include))->ShowVertical(true);
    Frame::Step(1.5);
}

const bool registered = AddSample("ui/screens/playguide/ToDoListGroup", ShowAnswerCard, "customer_service");

} // namespace

} // namespace Tarvish::Gallery
