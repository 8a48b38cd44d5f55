/*
 * Resolves a typed path against the collected canvas lines, one path form at a time. The first
 * form with a match decides, so a clash is reported and never falls through to the next form.
 */
#include "app/console/ControlFinder.h"

#include <array>

ControlFinder::Result ControlFinder::Find(const std::vector<ScreenCanvas>& canvases, const std::string& path) {
    using Field = std::string ScreenLine::*;
    constexpr std::array<Field, 3> kForms{&ScreenLine::fullPath, &ScreenLine::screenPath, &ScreenLine::path};
    for (Field form : kForms) {
        std::vector<const ScreenLine*> matches;
        for (const ScreenCanvas& canvas : canvases)
            for (const ScreenLine& line : canvas.lines)
                if (line.IsControl() && line.*form == path) matches.push_back(&line);
        // The result points into `canvases`, so that vector must outlive it unchanged.
        if (matches.size() == 1) return {matches.front(), {}};
        if (matches.size() > 1) {
            std::string error = "\"" + path + "\" names " + std::to_string(matches.size()) + " controls:";
            for (const ScreenLine* m : matches) error += " " + m->fullPath;
            return {nullptr, error + "; give more of the path"};
        }
    }
    return {};
}
