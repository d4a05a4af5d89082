/*
 * Carries a component through its life and registers component classes by name. RefreshState is
 * the hub: adding, enabling, activating and destroying lead to it, and it compares the flags with
 * the node's state to find which hooks are due. A component that begins running is handed to the
 * Stage, and Start fires OnStart once. State flags change before the hook they announce, so a hook
 * that re-enters sees them up to date.
 */
#include "engine/scene/Component.h"

#include "engine/base/Guarded.h"
#include "engine/base/Strings.h"
#include "engine/scene/Stage.h"

#include <map>
#include <stdexcept>

namespace Tarvish {
namespace {

std::map<std::string_view, const ComponentType*>& TypesByName() {
    static std::map<std::string_view, const ComponentType*> types;
    return types;
}

} // namespace

// DEFINE_COMPONENT runs this during static initialisation, in no fixed order between source files.
// So the map is built on first use, and `base` is stored without being read, as it may not be
// constructed yet.
ComponentType::ComponentType(std::string_view name, const ComponentType* base, Factory factory)
    : _name(name), _base(base), _factory(factory) {
    if (!TypesByName().emplace(name, this).second) throw std::logic_error(Concat("Two components are named ", name));
}

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = TypesByName().find(name);
    return found == TypesByName().end() ? nullptr : found->second;
}

std::vector<const ComponentType*> ComponentType::All() {
    std::vector<const ComponentType*> types;
    for (const auto& [name, type] : TypesByName()) types.push_back(type);
    return types;
}

bool ComponentType::DerivesFrom(const ComponentType& other) const {
    return this == &other || (_base && _base->DerivesFrom(other));
}

std::unique_ptr<Component> ComponentType::Create() const {
    if (!_factory) throw std::logic_error(Concat(_name, " is abstract"));
    return std::unique_ptr<Component>(_factory());
}

ComponentType Component::Type("Component", nullptr, nullptr);

Component::Component() = default;
Component::~Component() = default;

std::span<const Reflect::Field> Component::Fields() const {
    // Kept in the type: the first instance asked describes the fields for its whole class, so
    // DescribeFields must not vary by instance.
    auto& fields = GetType()._fields;
    if (!fields) {
        Reflect::FieldCollector collector(this);
        const_cast<Component*>(this)->DescribeFields(collector);
        fields = std::move(collector.Fields);
    }
    return *fields;
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_node) RefreshState();
}

// Any hook may switch things off again, so each step looks at the state afresh.
void Component::RefreshState() {
    if (!_awake && !_destroyed && _node->IsActive()) {
        _awake = true;
        Guarded([this] {
            BeforeAwake();
            OnAwake();
        });
    }
    const bool running = _awake && !_destroyed && IsActiveAndEnabled();
    // The new state is stored first, so an OnEnable that calls SetEnabled(false) gets its
    // OnDisable from the nested call, and only once.
    if (std::exchange(_running, running) != running) {
        if (running) Stage::Get().Schedule(*this);
        Guarded([&] { running ? OnEnable() : OnDisable(); });
    }
    if (_destroyed || !_node->IsActive()) StopAllRoutines();
}

void Component::Start() {
    // A component switched off while waiting is passed over; RefreshState schedules it again when
    // it next begins running.
    if (!_running || _started) return;
    for (const Node* node = _node; node; node = node->Parent()) {
        if (_doomed || node->IsDoomed()) return;
    }
    _started = true;
    Guarded([this] { OnStart(); });
    Stage::Get().Schedule(*this);
}

void Component::Finish() {
    if (std::exchange(_destroyed, true)) return;
    _doomed = true;
    RefreshState();
    if (_awake) Guarded([this] { OnDestroy(); });
}

void Component::DestroyNow() {
    if (_destroyed) return;
    Finish();
    EndLifetime();
    // Looked up only after Finish, since OnDestroy may add components to the node and so move the
    // vector's storage.
    const auto slot = std::ranges::find(_node->_components, this, &std::unique_ptr<Component>::get);
    Stage::Get().Bury(std::move(*slot));
    _node->_components.erase(slot);
}

void Component::NotifyParentChanged() {
    if (_awake && !_destroyed) Guarded([this] { OnParentChanged(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_destroyed || !_node->IsActive()) return {};
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before it runs, so that it is stopped even if its very first step deactivates the node.
    const RoutineHandle handle = _routines.emplace_back(this, std::move(routine));
    handle.Begin();
    return handle;
}

void Component::StopAllRoutines() {
    for (RoutineHandle& handle : std::exchange(_routines, {})) handle.Stop();
}

} // namespace Tarvish
