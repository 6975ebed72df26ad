#pragma once

#include <memory>

namespace seoga {

template <auto Release>
struct Releaser {
    void operator()(auto* a_pObject) const { Release(a_pObject); }
};

/// Owns an object of a C library, which the library's own function releases.
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

}  // namespace seoga
