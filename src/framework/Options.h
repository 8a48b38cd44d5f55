#pragma once

enum class AppKind { Server = 0 };

/// Process options; `Log` reads `LogLevel` and `Console` at every call.
struct Options {
    AppKind AppType = AppKind::Server;
    int Process = 1;
    int Develop = 0;
    int LogLevel = 2;
    int Console = 0;
    int CreateScenes = 1;

    static Options& Instance();
};
