/*
 * Command line front for ScaleFolder: it checks the arguments, runs the scaling and prints how
 * many bytes were written.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "tools/tablescale/TableScaler.h"

int main(int argc, char** argv) {
    CLI::App cli{"scale-tables: writes the tables of a data folder with their rows repeated under fresh ids"};
    std::string dataDir, outDir;
    int times = 100;
    cli.add_option("DATA", dataDir, "Data folder holding csv/")->required()->check(CLI::ExistingDirectory);
    cli.add_option("OUTPUT", outDir, "Folder to write csv/ into (use a temporary one)")->required();
    // The lower bound keeps at least the original rows; zero copies would leave only the headers.
    cli.add_option("--times", times, "How many copies of each table's rows")->check(CLI::Range(1, 100000));
    CLI11_PARSE(cli, argc, argv);
    const long long bytes = TableScaler::ScaleFolder(dataDir, outDir, times);
    // ScaleFolder has already printed the reason, so only the exit code is left to set.
    if (bytes < 0) return 1;
    std::cout << bytes << " bytes of tables in " << outDir << "/csv\n";
    return 0;
}
