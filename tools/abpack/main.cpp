// abpack: packs the asset folders of SOURCE into bundles and their lists in OUTPUT.
#include <CLI/CLI.hpp>

#include <iostream>

#include "tools/abpack/BundlePacker.h"

// Pack's error text goes to standard error with exit code 1, so a calling script can tell failure
// from success.
int main(int argc, char** argv) {
    CLI::App app("Packs every subfolder of SOURCE into one bundle file in OUTPUT, with ABPath.csv and ABVersion.csv");
    tools::BundlePacker::Options options;
    app.add_option("source", options.source, "folder of bundle folders")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", options.output, "folder for the bundles and the lists")->required();
    app.add_option("--version", options.version, "version written for every bundle")->check(CLI::NonNegativeNumber);
    // The macro returns from main on a bad option or on --help, so Pack runs only after the checks
    // above have passed.
    CLI11_PARSE(app, argc, argv);
    std::string error;
    if (!tools::BundlePacker::Pack(options, error)) {
        std::cerr << "abpack: " << error << "\n";
        return 1;
    }
    return 0;
}
