// A library opened when something first needs it rather than as the program starts: one that most runs never call,
// such as the instruments' synthesizer, then keeps its pages and those of the libraries it brings out of memory.
#pragma once

#include <string>

namespace Tarvish {

class SharedLibrary {
public:
    /// Opens the library by the name that the loader looks for, and logs an error when it cannot.
    explicit SharedLibrary(std::string file);
    /// The library stays loaded: threads that it started may still run its code.
    ~SharedLibrary() = default;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// Whether the library and every function asked of it were found.
    bool IsWhole() const { return _handle && _missing.empty(); }

    /// The function of that name, typed as its declaration `Function`; null, noted as missing and logged, where the
    /// library does not have it.
    template <class Function>
    Function* Find(const char* name) {
        return reinterpret_cast<Function*>(Symbol(name));
    }

private:
    void* Symbol(const char* name);

    std::string _file;
    void* _handle = nullptr;
    std::string _missing;
};

/// The one set of a library's functions that `Calls` finds as it is made, in its member `Library`, made on the first
/// call; null, the error logged, where the library or one of the functions is missing.
template <class Calls>
const Calls* LoadOnce() {
    static const Calls calls;
    return calls.Library.IsWhole() ? &calls : nullptr;
}

} // namespace Tarvish
