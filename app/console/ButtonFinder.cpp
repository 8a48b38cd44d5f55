/*
 * Compares the path in one form after another over all canvases and stops at the first form that
 * matches anything, so a later form is not tried once an earlier one hits.
 */
#include "app/console/ButtonFinder.h"

#include <array>

ButtonFinder::Result ButtonFinder::Find(const std::vector<ScreenCanvas>& canvases, const std::string& path) {
    using Kind = engine::UITestHooks::VisibleItem::Kind;
    using Field = std::string ScreenLine::*;
    constexpr std::array<Field, 3> kForms{&ScreenLine::fullPath, &ScreenLine::screenPath, &ScreenLine::path};
    for (Field form : kForms) {
        std::vector<const ScreenLine*> matches;
        for (const ScreenCanvas& canvas : canvases)
            for (const ScreenLine& line : canvas.lines)
                if ((line.kind == Kind::Button || line.kind == Kind::Toggle) && line.*form == path)
                    matches.push_back(&line);
        // The pointer leads into `canvases`, so the caller must keep that vector alive and
        // unchanged while it uses the result.
        if (matches.size() == 1) return {matches.front(), {}};
        if (matches.size() > 1) {
            std::string error = "\"" + path + "\" names " + std::to_string(matches.size()) + " buttons or toggles:";
            for (const ScreenLine* m : matches) error += " " + m->fullPath;
            return {nullptr, error + "; give more of the path", true};
        }
    }
    return {nullptr, "no button, toggle or scene object shows at \"" + path + "\" (show lists them)"};
}
