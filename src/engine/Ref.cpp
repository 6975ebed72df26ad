/*
 * Throws the logic_error with which Ref and Current answer a null dereference.
 */
#include "engine/Ref.h"

#include <stdexcept>

namespace seoga {

void ThrowNullRef() {
    throw std::logic_error("a reference to a missing or destroyed object was followed");
}

}  // namespace seoga
