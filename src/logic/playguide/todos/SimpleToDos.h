// The kinds that watch one plain thing: a control's click, the hour of the island, a rest.
#pragma once

#include "logic/playguide/ToDoBase.h"

#include <string>

namespace Tarvish::Logic::PlayGuide {

/// Completes when the control at that path below the interface's root is clicked.
class ClickButtonToDo : public ToDoBase {
public:
    explicit ClickButtonToDo(std::string id) : _id(std::move(id)) {}
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    std::string _id;
};

/// Completes while the island's clock lies in [begin, end) hours, which may pass midnight.
class WaitTimeToDo : public ToDoBase {
public:
    WaitTimeToDo(int begin, int end) : _timeBegin(begin), _timeEnd(end) {}
    void Process() override;

private:
    int _timeBegin;
    int _timeEnd;
};

/// Completes when the server confirms a rest on a structure.
class RestToDo : public ToDoBase {
public:
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void OnExternalEvent(const std::string& type, const std::string& parameter);
};

} // namespace Tarvish::Logic::PlayGuide
