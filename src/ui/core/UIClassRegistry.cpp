#include "ui/core/UIClassRegistry.h"

#include <algorithm>
#include <cctype>

namespace {

std::vector<UIClassRegistry::Entry>& Entries() {
    static std::vector<UIClassRegistry::Entry> entries;
    return entries;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

void UIClassRegistry::Add(Entry entry) {
    for (Entry& e : Entries())
        if (e.FullName() == entry.FullName()) {
            e = std::move(entry);
            return;
        }
    Entries().push_back(std::move(entry));
}

const UIClassRegistry::Entry* UIClassRegistry::Find(const std::string& fullName) {
    for (const Entry& e : Entries())
        if (SameIgnoringCase(e.FullName(), fullName)) return &e;
    return nullptr;
}

const std::vector<UIClassRegistry::Entry>& UIClassRegistry::All() { return Entries(); }

void UIClassRegistry::Restore(std::vector<Entry> entries) { Entries() = std::move(entries); }

engine::Delegate<void(const std::string&, const std::string&, const std::string&)>& UIClassRegistry::RegistrationIgnored() {
    static engine::Delegate<void(const std::string&, const std::string&, const std::string&)> ignored;
    return ignored;
}
