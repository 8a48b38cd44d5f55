#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/SceneObject.h"
#include "ui/core/IBaseUI.h"

/// The compiled screen classes by full name, standing in for the scan over every type:
/// each library's screen list adds its concrete screens once, and the screen manager
/// calls their `RegistSystem` at install and creates them by name.
class UIClassRegistry {
public:
    struct Entry {
        std::string ns;
        std::string name;
        std::function<int(const std::string&)> registSystem;
        /// A plain screen object; unset for a component screen.
        std::function<std::shared_ptr<NuvoFramework::UI::Base::IBaseUI>()> create;
        /// A component screen: its component on the instance, or null.
        std::function<NuvoFramework::UI::Base::IBaseUI*(engine::SceneObject*)> fromInstance;

        /// The name `RegistSystem` gets: namespace + "." + name, or the name alone without a namespace.
        std::string FullName() const { return ns.empty() ? name : ns + "." + name; }
    };

    template <class T>
    static void Add(std::string ns, std::string name) {
        Add(Entry{std::move(ns), std::move(name), &T::RegistSystem, [] { return std::make_shared<T>(); }, nullptr});
    }
    template <class T>
    static void AddComponent(std::string ns, std::string name) {
        Add(Entry{std::move(ns), std::move(name), &T::RegistSystem, nullptr,
                  [](engine::SceneObject* o) -> NuvoFramework::UI::Base::IBaseUI* { return o->GetComponent<T>(); }});
    }
    /// A second entry of the same full name replaces the first.
    static void Add(Entry entry);
    /// The entry whose full name matches, case ignored; null when none.
    static const Entry* Find(const std::string& fullName);
    static const std::vector<Entry>& All();
    /// Puts back a list taken from `All` earlier, dropping what was added since (a test's stand-ins).
    static void Restore(std::vector<Entry> entries);
    /// Raised by the screen manager with a path, the class that keeps it and another class
    /// that asked for it and is ignored, since the first registration wins. Nothing in the
    /// game listens: a test's `ScreenClassScope` fails on it, as a stand-in there would never open.
    static engine::Delegate<void(const std::string&, const std::string&, const std::string&)>& RegistrationIgnored();
};
