/*
 * Adds a warning label and a row of reserved icons to the base entry. The row's direction comes
 * from GetSign, which reads the angle the ring gave the entry, so UpdateUIPosition has to run
 * after each placement.
 */
#include "ui/screens/interaction/InteractionMenuWidget.h"

#include "logic/interaction/InteractionSystem.h"
#include "ui/screens/interaction/InteractionMenuQueueList.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/Tween.h"

namespace Tarvish {

DEFINE_COMPONENT(InteractionMenuWidget, _reservedQueue, _warningLabel);

void InteractionMenuWidget::OnInit() {
    InteractionMenuWidgetBase::OnInit();
    // A tap on any reserved icon cancels one repetition.
    if (_reservedQueue) _reservedQueue->IconClicked.Add(this, &InteractionMenuWidget::RemoveFirstQueue);
}

void InteractionMenuWidget::SetWaringText(const std::string& text, bool emphasis) {
    // The base records whether there is a warning, which IsWarning reads; this must happen even
    // when the template has no label.
    InteractionMenuWidgetBase::SetWaringText(text, emphasis);
    if (!_warningLabel) return;
    _warningLabel->GetNode()->SetActive(!text.empty());
    if (text.empty()) return;
    _warningLabel->SetText(text);
    for (auto* tween : _warningLabel->GetNode()->GetAll<Tween>()) tween->SetEnabled(emphasis);
}

void InteractionMenuWidget::UpdateUIPosition() {
    // The reserved row runs away from the ring, to whichever side the entry now stands on.
    if (!_reservedQueue || _reservedQueue->Count() == 0) return;
    std::optional<QueueItems> items;
    // The row is laid out again from the current reservations. If none are found, SetList gets no
    // items and clears it.
    InteractionSystem::Instance()->ReservationQueue().TryGetQueueItems(Data.Action, Data.Id, items);
    _reservedQueue->SetList(items, GetSign());
}

void InteractionMenuWidget::SetReservedQueueList(const std::optional<QueueItems>& items) {
    if (_reservedQueue) _reservedQueue->SetList(items, GetSign());
}

void InteractionMenuWidget::ClearReservedQueueList() {
    if (_reservedQueue) _reservedQueue->Clear();
}

} // namespace Tarvish
