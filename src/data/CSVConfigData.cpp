/*
 * Reads the list of tables, then the listed tables, and passes each text to the bridge under its
 * class name. Load waits twice: for the list file, then for the tables, with one callback per
 * table and one at the end. Bridge functions that are not set are skipped.
 */
#include "data/CSVConfigData.h"

#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "framework/Log.h"
#include "resources/DocumentAccessor.h"

CSVConfigData::TableBridge& CSVConfigData::Bridge() {
    static TableBridge bridge;
    // A static initialiser, so the reset hook is added once however often Bridge is called.
    static const bool hooked = (engine::AddResetHook([] { bridge = TableBridge{}; }), true);
    (void)hooked;
    return bridge;
}

// The first non-empty line is the header. "path,note\r\ncsv/A.csv,x\r\n" gives {"csv/A.csv"}; the
// empty piece after the last line end is skipped.
std::vector<std::string> CSVConfigData::ListedPaths(const std::string& text) {
    std::vector<std::string> paths;
    bool header = true;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Lines end in "\r\n"; a file saved with bare "\n" reads the same.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        start = end + 1;
        if (line.empty()) continue;
        if (header) {
            header = false;
            continue;
        }
        paths.push_back(line.substr(0, line.find(',')));
    }
    return paths;
}

// "csv/Wave.csv" gives "Wave"; the name is cut at its first dot.
std::string CSVConfigData::ClassNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.substr(0, name.find('.'));
}

engine::Routine CSVConfigData::Load() {
    Log::Info("CSV配置表读取", LogColor::green);
    // Shared with the callback; it stays empty when the list is missing, and then no table is
    // read.
    auto list = std::make_shared<std::optional<std::string>>();
    std::function<void(const std::string&)> received = [list](const std::string& t) { *list = t; };
    std::function<void()> missing = [] {};
    co_await DocumentAccessor::ILoadStreamAsstes(CONFIG_NAME, std::move(received), std::move(missing));
    std::vector<std::string> paths = *list ? ListedPaths(**list) : std::vector<std::string>{};

    DocumentAccessor::EntryCallback<std::string> oneRead = [](const std::string& path, const std::optional<std::string>& text) {
        const std::string className = ClassNameOf(path);
        Log::Info(className, LogColor::green);
        // A table that could not be read is still passed on, as empty text.
        if (Bridge().CallStatic) Bridge().CallStatic(className, "ReturnDictionary", text.value_or(""));
    };
    std::function<void()> allRead = [] {
        if (Bridge().AllTablesLoaded) Bridge().AllTablesLoaded();
        Log::Info("CSV配置表读取结束", LogColor::green);
    };
    co_await DocumentAccessor::ILoadListStreamAsstes(std::move(paths), std::move(oneRead), nullptr, std::move(allRead));
}
