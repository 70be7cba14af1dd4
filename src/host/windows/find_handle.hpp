#pragma once
// A directory search handle of FindFirstFile, closed when it goes.

#include <windows.h>

#include <memory>
#include <type_traits>

namespace kv {

struct FindCloser {
    void operator()(HANDLE handle) const { ::FindClose(handle); }
};

/// Empty when FindFirstFile failed (INVALID_HANDLE_VALUE is taken as none).
class FindHandle {
public:
    explicit FindHandle(HANDLE handle) : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
    explicit operator bool() const { return handle_ != nullptr; }
    HANDLE get() const { return handle_.get(); }

private:
    std::unique_ptr<std::remove_pointer_t<HANDLE>, FindCloser> handle_;
};

}  // namespace kv
