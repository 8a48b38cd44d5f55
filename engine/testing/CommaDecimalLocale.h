#pragma once
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define HD_LSAN_DISABLE() __lsan_disable()
#define HD_LSAN_ENABLE() __lsan_enable()
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define HD_LSAN_DISABLE() __lsan_disable()
#define HD_LSAN_ENABLE() __lsan_enable()
#endif
#endif
#ifndef HD_LSAN_DISABLE
#define HD_LSAN_DISABLE()
#define HD_LSAN_ENABLE()
#endif

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine::testing {

/// Puts the process (C and C++ locales) under a locale that writes "1,5" for the
/// scope's life, then back to "C". A machine without such a locale gets one built with
/// `localedef` into a temporary folder, removed with the scope; when that fails too,
/// `active()` is false and `why()` says what failed, for the test to skip.
class CommaDecimalLocale {
public:
    CommaDecimalLocale() {
        if (Apply()) return;
        dir_ = std::filesystem::temp_directory_path() / ("hd_locales_" + std::to_string(::getpid()));
        std::error_code ec;
        std::filesystem::create_directories(dir_, ec);
        const std::string build = "localedef -i de_DE -f UTF-8 '" + (dir_ / kName).string() + "' >/dev/null 2>&1";
        if (std::system(build.c_str()) != 0) {
            why_ = "no comma-decimal locale, and localedef could not build " + std::string(kName);
            return;
        }
        if (const char* before = std::getenv("LOCPATH")) locpathBefore_ = before;
        ::setenv("LOCPATH", dir_.c_str(), 1);
        if (!Apply()) why_ = "the locale built by localedef does not load";
    }
    ~CommaDecimalLocale() {
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
        if (dir_.empty()) return;
        // Each test run would otherwise leave a few megabytes in the temporary folder.
        if (locpathBefore_) ::setenv("LOCPATH", locpathBefore_->c_str(), 1);
        else ::unsetenv("LOCPATH");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    bool active() const { return why_.empty(); }
    const std::string& why() const { return why_; }

private:
    static constexpr const char* kName = "de_DE.UTF-8";

    bool Apply() {
        // The C library keeps what it loads for the process's life.
        HD_LSAN_DISABLE();
        const bool ok = Load();
        HD_LSAN_ENABLE();
        return ok;
    }

    static bool Load() {
        if (!std::setlocale(LC_ALL, kName)) return false;
        try {
            std::locale::global(std::locale(kName));
        } catch (const std::runtime_error&) {
            std::setlocale(LC_ALL, "C");
            return false;
        }
        if (std::localeconv()->decimal_point[0] == ',') return true;
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
        return false;
    }

    std::string why_ = {};
    std::filesystem::path dir_ = {};
    std::optional<std::string> locpathBefore_ = {};
};

}  // namespace engine::testing
