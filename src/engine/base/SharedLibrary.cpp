/*
 * Loads a library at construction and looks up its functions by name, recording each failed lookup
 * for IsWhole to check.
 */
#include "engine/base/SharedLibrary.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <dlfcn.h>

namespace Tarvish {

SharedLibrary::SharedLibrary(std::string file) : _file(std::move(file)) {
    _handle = dlopen(_file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!_handle) Log::Error(Concat("The library ", _file, " cannot be loaded: ", dlerror()));
}

void* SharedLibrary::Symbol(const char* name) {
    void* found = _handle ? dlsym(_handle, name) : nullptr;
    if (found || !_handle) return found;
    // Only the first missing name is logged; later ones just join the record.
    if (_missing.empty()) Log::Error(Concat("The library ", _file, " has no ", name));
    _missing += name;
    return nullptr;
}

} // namespace Tarvish
