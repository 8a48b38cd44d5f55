/*
 * Keeps the list of screen classes and answers lookups by full name. The list is a function-local
 * static, so it exists as soon as the first registration asks for it, even during static
 * initialisation. Adding matches names exactly while finding ignores case, so two entries may
 * differ in case alone, and `Find` then gives the earlier one.
 */
#include "ui/core/UIClassRegistry.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

std::vector<UIClassRegistry::Entry>& Entries() {
    static std::vector<UIClassRegistry::Entry> entries;
    return entries;
}

bool SameChar(unsigned char x, unsigned char y) { return x == y; }
// The `unsigned char` parameters matter: `std::tolower` is undefined for most negative values,
// which a plain `char` can hold.
bool SameCharIgnoringCase(unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); }

// Whether `e.FullName()` is `full`, without making it: every registration and lookup
// looks at each entry.
template <class Same>
bool HasFullName(const UIClassRegistry::Entry& e, std::string_view full, Same same) {
    auto equal = [same](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
    };
    if (e.ns.empty()) return equal(e.name, full);
    // For "Ab" and "Cd" against "Ab.Cd", the size 5 equals 2 + 1 + 2 and index 2 holds the dot, so
    // the two parts are compared. Testing the size first keeps that index in range.
    return full.size() == e.ns.size() + 1 + e.name.size() && full[e.ns.size()] == '.' &&
           equal(e.ns, full.substr(0, e.ns.size())) && equal(e.name, full.substr(e.ns.size() + 1));
}

}  // namespace

void UIClassRegistry::Add(Entry entry) {
    const std::string fullName = entry.FullName();
    for (Entry& e : Entries())
        if (HasFullName(e, fullName, SameChar)) {
            e = std::move(entry);
            return;
        }
    Entries().push_back(std::move(entry));
}

// The result points into the list, so a later `Add` or `Restore` can leave it dangling.
const UIClassRegistry::Entry* UIClassRegistry::Find(const std::string& fullName) {
    for (const Entry& e : Entries())
        if (HasFullName(e, fullName, SameCharIgnoringCase)) return &e;
    return nullptr;
}

const std::vector<UIClassRegistry::Entry>& UIClassRegistry::All() { return Entries(); }

void UIClassRegistry::Restore(std::vector<Entry> entries) { Entries() = std::move(entries); }

engine::Delegate<void(const std::string&, const std::string&, const std::string&)>& UIClassRegistry::RegistrationIgnored() {
    static engine::Delegate<void(const std::string&, const std::string&, const std::string&)> ignored;
    return ignored;
}
