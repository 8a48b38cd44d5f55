#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <typeindex>
#include <unordered_map>

namespace data {

class JsonWriter;

/// Writer functions registered per value type; they replace the member-wise form of that
/// type. Registered on the main thread before any record is read; looked up from any.
class JsonConverters {
public:
    template <class T>
    using Writer = std::function<void(JsonWriter&, const T&)>;

    /// Registering a type again replaces its writer.
    template <class T>
    static void Register(Writer<T> writer) {
        std::unique_lock lock(Mutex());
        Table()[std::type_index(typeid(T))] = std::make_shared<Writer<T>>(std::move(writer));
    }
    /// The writer of `T`, or null.
    template <class T>
    static std::shared_ptr<const Writer<T>> Find() {
        std::shared_lock lock(Mutex());
        auto it = Table().find(std::type_index(typeid(T)));
        if (it == Table().end()) return nullptr;
        return std::static_pointer_cast<const Writer<T>>(it->second);
    }
    static void Clear();

private:
    static std::unordered_map<std::type_index, std::shared_ptr<void>>& Table();
    static std::shared_mutex& Mutex();
};

}  // namespace data
