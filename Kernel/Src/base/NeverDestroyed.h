// A function-local static that is never destroyed. The application's tear-down runs at
// process exit, after the destructors of statics made later than its registration; the
// objects it reaches are kept in this wrapper so that they live until the process ends,
// whatever order the run-time destroys statics in.
#pragma once

#include <new>
#include <utility>

template <class T> class NeverDestroyed {
public:
    template <class... Args> explicit NeverDestroyed(Args&&... args) {
        ::new (static_cast<void*>(mStorage)) T(std::forward<Args>(args)...);
    }
    NeverDestroyed(const NeverDestroyed&) = delete;
    NeverDestroyed& operator=(const NeverDestroyed&) = delete;

    T& Get() { return *std::launder(reinterpret_cast<T*>(mStorage)); }

private:
    alignas(T) unsigned char mStorage[sizeof(T)];
};
