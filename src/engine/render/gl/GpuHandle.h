// Ownership of one GL object, safe to keep (and to drop) while no context exists.
#pragma once

namespace Tarvish {

class GpuHandle {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit GpuHandle(Kind kind) : _kind(kind) {}
    /// A copy of an asset uploads itself anew.
    GpuHandle(const GpuHandle& other) : _kind(other._kind) {}
    GpuHandle& operator=(const GpuHandle& other);
    ~GpuHandle() { Release(); }

    /// Makes the object unless the current context has it already. True when it is new and needs its contents.
    bool Ensure();
    void Release();
    void Swap(GpuHandle& other);
    unsigned Name() const { return _name; }

    /// How many objects the current context holds, for finding leaks.
    static int LiveCount();
    static int LiveCount(Kind kind);
    static bool HasContext();
    /// Tells the contexts opened one after another apart; 0 while there is none.
    static int Context();
    static void ContextOpened();
    static void ContextClosed();

private:
    Kind _kind;
    unsigned _name = 0;
    int _context = 0;
};

} // namespace Tarvish
