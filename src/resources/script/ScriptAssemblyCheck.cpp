#include "resources/script/ScriptAssemblyCheck.h"

#include "resources/HotFixFiles.h"

namespace {

/// Field `index` of the text cut at "=", trailing line breaks and blanks dropped.
std::string Field(const std::string& text, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = text.find('=', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    std::size_t end = index == 2 ? text.size() : text.find('=', start);
    std::string field = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    while (!field.empty() && (field.back() == '\n' || field.back() == '\r' || field.back() == ' ')) field.pop_back();
    return field;
}

}  // namespace

std::string ScriptAssemblyCheck::Version(const std::string& versionText) { return Field(versionText, 1); }

std::string ScriptAssemblyCheck::Md5(const std::string& versionText) { return Field(versionText, 2); }

bool ScriptAssemblyCheck::Verify(const engine::Bytes& assembly, const std::optional<std::string>& versionText) {
    if (!versionText) return false;
    const std::string md5 = Md5(*versionText);
    return !md5.empty() && HotFixFiles::Md5Matches(assembly, md5);
}
