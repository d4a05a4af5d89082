// Keeps the models of landmarks and natural objects that have gone out of view, for the next chunk that needs them.
#pragma once

#include "core/scene/Singleton.h"
#include "engine/base/Callback.h"

#include <deque>
#include <unordered_map>

namespace Tarvish {

class StaticObjectPool : public Singleton<StaticObjectPool> {
    COMPONENT(StaticObjectPool, Singleton)
public:
    /// The oldest model kept under that name, made active, or null. Pools are named by their models' asset paths.
    Node* RequestObject(const std::string& poolName);
    /// Hands over a kept model at once, or else a new one when its asset has loaded. A missing asset gives nothing.
    void Obtain(const std::string& path, Callback<void(Node*)> receive);
    void ReturnObject(const std::string& poolName, Node* model);

private:
    std::unordered_map<std::string, std::deque<Ref<Node>>> _poolDict;
};

} // namespace Tarvish
