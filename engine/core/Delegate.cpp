#include "engine/core/Delegate.h"

namespace engine::detail {

std::uint64_t NextHandlerToken() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace engine::detail
