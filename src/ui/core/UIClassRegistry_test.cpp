/*
 * Registers entries that have only names, then checks which spellings `Find` accepts and when
 * `Add` replaces an entry instead of appending one. The list is shared by the whole process, so
 * sizes are compared with a count taken during the test, not with a fixed number.
 */
#include "ui/core/UIClassRegistry.h"

#include <gtest/gtest.h>

namespace {

// The functions stay empty, as neither adding nor finding calls them.
UIClassRegistry::Entry Named(std::string ns, std::string name) {
    return UIClassRegistry::Entry{std::move(ns), std::move(name), nullptr, nullptr, nullptr};
}

TEST(UIClassRegistry, AScreenIsFoundByItsFullNameInAnyCaseAndASecondOfThatNameReplacesIt) {
    UIClassRegistry::Add(Named("RegistryCheck", "Probe"));
    UIClassRegistry::Add(Named("", "RegistryCheckPlain"));
    struct Case {
        const char* fullName;
        const char* found;  // the entry's name; null for none
    };
    const Case cases[] = {
        {"RegistryCheck.Probe", "Probe"},
        {"registrycheck.PROBE", "Probe"},
        {"RegistryCheckPlain", "RegistryCheckPlain"},
        {"registrycheckplain", "RegistryCheckPlain"},
        {"RegistryCheck", nullptr},
        {"Probe", nullptr},
        {"RegistryCheck_Probe", nullptr},
        {"RegistryCheck.Probe.", nullptr},
        {".RegistryCheckPlain", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fullName);
        const UIClassRegistry::Entry* entry = UIClassRegistry::Find(c.fullName);
        if (!c.found) {
            EXPECT_EQ(entry, nullptr);
            continue;
        }
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->name, c.found);
    }

    // The same full name split elsewhere is the same screen; another case is another.
    const std::size_t count = UIClassRegistry::All().size();
    // An empty namespace with "RegistryCheck.Probe" makes the same full name as "RegistryCheck"
    // with "Probe", so the count stands and the found entry's name is now the whole string.
    UIClassRegistry::Add(Named("", "RegistryCheck.Probe"));
    EXPECT_EQ(UIClassRegistry::All().size(), count);
    EXPECT_EQ(UIClassRegistry::Find("RegistryCheck.Probe")->name, "RegistryCheck.Probe");
    // Adding compares case exactly, unlike `Find`, so this name gets an entry of its own.
    UIClassRegistry::Add(Named("registrycheck", "probe"));
    EXPECT_EQ(UIClassRegistry::All().size(), count + 1);
}

}  // namespace
