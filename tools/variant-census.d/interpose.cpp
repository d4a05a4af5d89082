// Loaded before the game (LD_PRELOAD) by tools/variant-census: notes each piece of code that the software GL driver
// compiles through its compiler library, with the heap and resident memory about it, in the file that the game logs
// its new ways of drawing to, and where their code lies. The driver names each piece for what it is: "fs<N>_variant<M>"
// the M-th variant of its N-th fragment shader, "draw_llvm_vs_variant<M>" a vertex stage, "setup_variant_<M>" a
// triangle set-up.
#include <dlfcn.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

extern "C" {
using Module = void*;
using Context = void*;
using Engine = void*;
using Value = void*;
}

namespace {

const char* const Version = "LLVM_15";

template <class Function>
Function Real(const char* name) {
    void* found = dlvsym(RTLD_NEXT, name, Version);
    if (!found) found = dlsym(RTLD_NEXT, name);
    if (!found) {
        std::fprintf(stderr, "variant census: no %s to stand in for\n", name);
        std::abort();
    }
    return reinterpret_cast<Function>(found);
}

std::mutex guard;
/// Which module each engine compiles, by the module's name.
std::unordered_map<Engine, std::string> engines;
/// The memory mapped for compiled code, by its address, and the bytes of it that are mapped now.
std::unordered_map<void*, size_t> codeBlocks;
std::atomic<size_t> codeBytes{0};
/// Whether this thread is compiling a module, whose code is mapped then; and how much of it so far.
thread_local bool compiling = false;
thread_local size_t moduleCodeBytes = 0;
/// The blocks of code mapped for the module being compiled, noted when it is done, so that a profile can tell whose
/// code a sample ran in (tools/frame-profile).
thread_local std::vector<std::pair<void*, size_t>> moduleBlocks;

int LogFile() {
    static const int file = [] {
        const char* path = std::getenv("TARVISH_DRAW_LOG");
        return path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    return file;
}

long ResidentKilobytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// One line, written at once so that it falls whole between the game's.
void Note(const char* event, const char* name) {
    if (LogFile() < 0) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const struct mallinfo2 heap = mallinfo2();
    char line[2048];
    const int length = std::snprintf(line, sizeof line, "%s %lld %d %d %s heap=%zu rss=%ld code=%zu\n", event,
                                     now.tv_sec * 1'000'000'000LL + now.tv_nsec, getpid(), gettid(), name,
                                     heap.uordblks + heap.hblkhd, ResidentKilobytes() * 1024, codeBytes.load());
    if (length > 0) (void)!write(LogFile(), line, std::min<size_t>(length, sizeof line - 1));
}

void NoteBlocks(const std::string& module) {
    for (const auto& [address, length] : moduleBlocks) {
        char line[256];
        std::snprintf(line, sizeof line, "%lx %zx %s", reinterpret_cast<unsigned long>(address), length,
                      module.c_str());
        Note("map", line);
    }
    moduleBlocks.clear();
}

} // namespace

extern "C" {

/// What the game reads: how many pieces have been begun, so that it describes a draw only when one was.
std::atomic<unsigned> tarvish_census_compiles{0};

/// The game's own lines: what it drew whenever the driver compiled for it, and the programs it let go.
void tarvish_census_note(const char* line) {
    Note("game", line);
}

Module LLVMModuleCreateWithNameInContext(const char* name, Context context) {
    static const auto real = Real<Module (*)(const char*, Context)>("LLVMModuleCreateWithNameInContext");
    Note("begin", name);
    compiling = true;
    moduleCodeBytes = 0;
    moduleBlocks.clear();
    tarvish_census_compiles.fetch_add(1, std::memory_order_relaxed);
    return real(name, context);
}

void* LLVMGetPointerToGlobal(Engine engine, Value global) {
    static const auto real = Real<void* (*)(Engine, Value)>("LLVMGetPointerToGlobal");
    void* code = real(engine, global);
    static const auto parentOf = Real<Module (*)(Value)>("LLVMGetGlobalParent");
    static const auto nameOf = Real<const char* (*)(Module, size_t*)>("LLVMGetModuleIdentifier");
    size_t length = 0;
    const char* name = nameOf(parentOf(global), &length);
    const std::string module(name, length);
    {
        const std::lock_guard lock(guard);
        engines[engine] = module;
    }
    Note("compiled", module.c_str());
    return code;
}

// The driver lets go of the compiler's engine, and the module's text with it, once a variant's code is made; the code
// stays with the variant.
void LLVMDisposeExecutionEngine(Engine engine) {
    static const auto real = Real<void (*)(Engine)>("LLVMDisposeExecutionEngine");
    real(engine);
    std::string module = "unnamed";
    {
        const std::lock_guard lock(guard);
        if (const auto found = engines.find(engine); found != engines.end()) {
            module = found->second;
            engines.erase(found);
        }
    }
    compiling = false;
    NoteBlocks(module);
    Note("done", (module + " mapped=" + std::to_string(moduleCodeBytes)).c_str());
}

// The compiler maps its code's memory itself, outside the heap; the driver unmaps it with the variant.
void* mmap(void* address, size_t length, int protection, int flags, int file, off_t offset) {
    static const auto real = reinterpret_cast<void* (*)(void*, size_t, int, int, int, off_t)>(dlsym(RTLD_NEXT, "mmap"));
    void* mapped = real(address, length, protection, flags, file, offset);
    if (compiling && mapped != MAP_FAILED && file < 0) {
        const std::lock_guard lock(guard);
        codeBlocks[mapped] = length;
        codeBytes += length;
        moduleCodeBytes += length;
        moduleBlocks.emplace_back(mapped, length);
    }
    return mapped;
}

int munmap(void* address, size_t length) {
    static const auto real = reinterpret_cast<int (*)(void*, size_t)>(dlsym(RTLD_NEXT, "munmap"));
    bool code = false;
    {
        const std::lock_guard lock(guard);
        if (const auto found = codeBlocks.find(address); found != codeBlocks.end()) {
            code = true;
            codeBytes -= found->second;
            codeBlocks.erase(found);
        }
    }
    const int result = real(address, length);
    if (code) {
        char line[64];
        std::snprintf(line, sizeof line, "%lx", reinterpret_cast<unsigned long>(address));
        Note("unmap", line);
    }
    return result;
}

} // extern "C"
