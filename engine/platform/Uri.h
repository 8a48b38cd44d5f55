#pragma once
#include <string>
#include <string_view>

namespace engine {

/// A parsed address: "scheme://host/path?query", or a plain file path (taken as a
/// file:// URI, made absolute when relative).
class Uri {
public:
    explicit Uri(const std::string& text);

    bool IsFile() const { return scheme_ == "file"; }
    const std::string& Scheme() const { return scheme_; }
    /// "host" or "host:port"; empty for file URIs.
    const std::string& Authority() const { return authority_; }
    /// The whole address, escaped ("%20" for a blank).
    std::string AbsoluteUri() const;
    /// The escaped path.
    std::string AbsolutePath() const { return Escape(path_); }
    /// The unescaped path (for a file URI: the file path).
    std::string LocalPath() const { return path_; }
    /// The escaped path and query, as sent in a request line.
    std::string PathAndQuery() const;

    /// "%xx" sequences back to their bytes; a malformed sequence stays as it is.
    static std::string UnescapeDataString(std::string_view text);
    /// Unescaped, with any "%20" still left (a "%2520" of the input) read as a blank:
    /// the form in which the game hands addresses around.
    static std::string UnescapeWithBlanks(const std::string& text);
    /// Percent-escapes every byte outside the unreserved and path characters.
    static std::string Escape(const std::string& text);
    /// Percent-escapes every byte but letters, digits and "-_.~": for query values.
    static std::string EscapeDataString(const std::string& text);

private:
    std::string scheme_;
    std::string authority_;
    std::string path_;   // unescaped
    std::string query_;  // as given
};

}  // namespace engine
