#pragma once
#include <optional>
#include <locale>
#include <sstream>
#include <string>

#include "engine/core/Delegate.h"

namespace NuvoFramework::UI::Base {

/// A value that tells its listeners (old, new) when it changes.
template <class T>
class BindingProperty {
public:
    engine::Delegate<void(const T&, const T&)> OnValueChange;

    const T& Value() const { return _value; }
    void SetValue(const T& value) {
        if (value == _value) return;
        T old = _value;
        _value = value;
        if (OnValueChange.HasSubscribers()) OnValueChange.Invoke(old, _value);
    }

    std::string ToString() const {
        if constexpr (requires { _value == nullptr; }) {
            if (_value == nullptr) return "Binding Value Null";
        }
        if constexpr (requires(std::ostream& os) { os << _value; }) {
            std::ostringstream os;
            os.imbue(std::locale::classic());  // the same text under any process locale
            os << _value;
            return os.str();
        } else {
            return "";
        }
    }

private:
    T _value{};
};

}  // namespace NuvoFramework::UI::Base
