/*
 * Keeps a pointer to the installed host without owning it, and answers with a default host while
 * that pointer is null.
 */
#include "data/util/TableHost.h"

namespace Tarvish::Yaml {
namespace {

TableHost* installed = nullptr;

} // namespace

TableHost& TableHost::Current() {
    static TableHost defaults;
    return installed ? *installed : defaults;
}

void TableHost::Install(TableHost* host) {
    installed = host;
}

} // namespace Tarvish::Yaml
