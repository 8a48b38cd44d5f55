#pragma once
#include <utility>
#include <vector>

namespace engine {

/// A list borrowed for the length of one call and given back with its room, so that a
/// call made every frame allocates only the first few times. A call nested in another
/// (a callback that comes back in) borrows a list of its own. Per thread.
template <class T>
class ScratchList {
public:
    ScratchList() {
        auto& spares = Spares();
        if (!spares.empty()) {
            list_ = std::move(spares.back());
            spares.pop_back();
        }
    }
    ~ScratchList() {
        list_.clear();
        Spares().push_back(std::move(list_));
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<T>& operator*() { return list_; }
    std::vector<T>* operator->() { return &list_; }

private:
    static std::vector<std::vector<T>>& Spares() {
        // Never destroyed: objects torn down at exit may still borrow one.
        thread_local auto* spares = new std::vector<std::vector<T>>();
        return *spares;
    }
    std::vector<T> list_;
};

}  // namespace engine
