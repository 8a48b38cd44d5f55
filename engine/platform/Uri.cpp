/*
 * Splits an address into scheme, authority, path and query, and converts between escaped and plain
 * text. The path is kept unescaped and escaped again whenever an address is put together, while
 * the query is kept and sent exactly as given. Both escaping forms share one loop and differ only
 * in the bytes they let through.
 */
#include "engine/platform/Uri.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace engine {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Leaves out '?', '#' and '%', so a path holding one of them is escaped and cannot be read as the
// start of a query, a fragment or an escape.
bool IsPathChar(unsigned char c) {
    if (std::isalnum(c)) return true;
    switch (c) {
        case '-': case '.': case '_': case '~': case '/': case ':': case '@': case '!': case '$':
        case '&': case '\'': case '(': case ')': case '*': case '+': case ',': case ';': case '=':
            return true;
        default:
            return false;
    }
}

}  // namespace

Uri::Uri(const std::string& text) {
    auto sep = text.find("://");
    // A plain path is stored without unescaping, so a "%20" in a file's name stays three
    // characters.
    if (sep == std::string::npos) {
        scheme_ = "file";
        path_ = text.empty() || text.front() == '/' ? text : std::filesystem::absolute(text).string();
        return;
    }
    scheme_ = text.substr(0, sep);
    for (char& c : scheme_) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Views up to the parts kept: every request parses its address.
    const std::string_view rest = std::string_view(text).substr(sep + 3);
    const auto slash = rest.find('/');
    authority_ = rest.substr(0, slash);
    std::string_view path = slash == std::string_view::npos ? std::string_view("/") : rest.substr(slash);
    // The query is cut off before unescaping, so a "%3F" in the path becomes a '?' there without
    // starting a query. In a file address '?' belongs to the name.
    if (auto q = path.find('?'); q != std::string_view::npos && !IsFile()) {
        query_ = path.substr(q);
        path = path.substr(0, q);
    }
    path_ = UnescapeDataString(path);
}

std::string Uri::AbsoluteUri() const { return scheme_ + "://" + authority_ + PathAndQuery(); }

std::string Uri::PathAndQuery() const { return Escape(path_) + query_; }

std::string Uri::UnescapeDataString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // The text between escapes goes over whole: most addresses have none.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = std::min(text.find('%', i), text.size());
        out.append(text, i, at - i);
        if (at == text.size()) break;
        const int hi = at + 2 < text.size() ? HexValue(text[at + 1]) : -1;
        const int lo = at + 2 < text.size() ? HexValue(text[at + 2]) : -1;
        if (hi >= 0 && lo >= 0) {
            out += static_cast<char>(hi * 16 + lo);
            i = at + 3;
        } else {
            // Only the '%' is passed over, so the text after it is looked at again: "%%41" gives
            // "%A".
            out += '%';
            i = at + 1;
        }
    }
    return out;
}

std::string Uri::UnescapeWithBlanks(const std::string& text) {
    std::string out = UnescapeDataString(text);
    for (std::size_t at = out.find("%20"); at != std::string::npos; at = out.find("%20", at + 1)) out.replace(at, 3, " ");
    return out;
}

namespace {

template <class Keep>
std::string PercentEscape(const std::string& text, Keep keep) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Bytes are taken unsigned, as a negative char would index outside the digits: 0xE4 gives 14
    // and 4, so "%E4".
    for (unsigned char c : text) {
        if (keep(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

std::string Uri::Escape(const std::string& text) { return PercentEscape(text, IsPathChar); }

std::string Uri::EscapeDataString(const std::string& text) {
    return PercentEscape(text, [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~';
    });
}

}  // namespace engine
