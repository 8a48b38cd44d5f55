// Writes "FrameworkConfig/FrameworkConfig.bin": the defaults, changed by the options given.
#include <CLI/CLI.hpp>

#include <iostream>

#include "engine/platform/File.h"
#include "engine/platform/Path.h"
#include "framework/FrameworkConfigFile.h"

// Most options write straight into the config's fields, so an option that is not given leaves the
// field's default in place. Exit code 1 means that the file could not be written.
int main(int argc, char** argv) {
    using NuvoFramework::FrameworkConfig;
    CLI::App cli{"write_framework_config: writes the packaged framework config file"};
    FrameworkConfig config;
    std::string out = "data/FrameworkConfig/FrameworkConfig.bin";
    // Parsed as plain ints and cast afterwards. Unlike the bound fields, both are assigned on each
    // run, so without the option the value is 0 whatever the config's own default is.
    int resLoadType = 0, scriptEnvironment = 0;
    cli.add_option("--out", out, "File to write");
    cli.add_option("--res-load-type", resLoadType, "0 built-in resources, 1 asset bundles");
    cli.add_option("--script-environment", scriptEnvironment, "0 compiled, 1 interpreted");
    cli.add_option("--frame-rate", config.TargetFrameRate, "Target frame rate");
    cli.add_flag("--use-persistent-path", config.UsePersistantPath, "Read data files from the persistent folder");
    cli.add_flag("--use-remote-path", config.UseRemotePersistantPath, "Fetch packaged files from the remote address");
    cli.add_option("--remote-url", config.RemoteUrlConfig, "Base address of remotely served packaged files");
    cli.add_flag("--use-zip", config.useZIP, "Bundles are shipped as zip archives");
    cli.add_flag("--force-update-persistent", config.ForceUpdatePersistant, "Run the first-run copy again");
    CLI11_PARSE(cli, argc, argv);

    config.resLoadType = static_cast<NuvoFramework::ResLoadType>(resLoadType);
    config.scriptEnvironment = static_cast<NuvoFramework::RunEnvironment>(scriptEnvironment);
    // The checks come after parsing and the two casts, so they see the config with every option in
    // place, and before Write, so what they change reaches the file.
    config.CheckRsLoadType();
    config.CheckPersistPath();
    config.CheckUseSql();
    config.CheckPropChange();

    const std::string folder = engine::Path::GetDirectoryName(out);
    // A bare file name has no folder part, so there is nothing to create.
    if (!folder.empty()) engine::Path::CreateDirectory(folder);
    if (!engine::File::WriteAllBytes(out, NuvoFramework::FrameworkConfigFile::Write(config))) {
        std::cerr << "cannot write " << out << "\n";
        return 1;
    }
    std::cout << "wrote " << out << "\n";
    return 0;
}
