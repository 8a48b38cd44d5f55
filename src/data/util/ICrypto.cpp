/*
 * Hashes the text anew and compares the digits in upper case, so either letter case matches.
 */
#include "data/util/ICrypto.h"

#include <algorithm>
#include <cctype>

bool ICrypto::VerifyHash(const std::string& text, const std::string& hash) const {
    const std::string own = GetHash(text);
    // Sizes are compared first, because `std::equal` would read past the end of a shorter `hash`.
    return own.size() == hash.size() && std::equal(own.begin(), own.end(), hash.begin(), [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
           });
}
