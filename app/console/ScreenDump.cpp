/*
 * Formats canvases, scene targets and GUI labels that were collected elsewhere as plain text.
 * Print walks each canvas in line order and writes a layer or screen heading when that name
 * changes. ItemText words each item, and Place adds its point and reach note.
 */
#include "app/console/ScreenDump.h"

#include <fmt/format.h>

#include <optional>

namespace {

// Rounds to whole pixels: (12.7, 300.2) prints as "(13, 300)".
std::string PointText(engine::Vector2 p) {
    return fmt::format("({:.0f}, {:.0f})", p.x, p.y);
}

// Where it is and, for a control, whether a tap there reaches it.
std::string Place(const ScreenLine& line) {
    // An item without a point prints neither position nor reach note.
    if (!line.placed) return {};
    return " at " + PointText(line.point) + line.reach.Note();
}

std::string ItemText(const ScreenLine& line) {
    using Kind = ScreenLine::Kind;
    const std::string& where = line.path;
    const char* off = line.interactable ? "" : " (not interactable)";
    switch (line.kind) {
        case Kind::Text:
            return "text " + where + ": " + line.value + Place(line);
        case Kind::Image:
            return "image " + where + ": " + line.value;
        case Kind::Button:
            return "button " + where + off + Place(line);
        case Kind::Toggle:
            return "toggle " + where + " (" + line.value + (line.interactable ? "" : ", not interactable") + ")" +
                   Place(line);
        case Kind::Field:
            return "field " + where + " \"" + line.value + "\"" + Place(line);
        case Kind::TouchArea:
            return "touch area " + where + Place(line);
    }
    return {};
}

}  // namespace

std::string ScreenDump::Print(const std::vector<ScreenCanvas>& canvases, bool images) {
    std::string out;
    if (canvases.empty()) return "(no canvas shows)\n";
    for (const ScreenCanvas& canvas : canvases) {
        out += "canvas " + canvas.name + "\n";
        // Unset differs from every string, the empty one included, so the first line of a canvas
        // always counts as a change of layer.
        std::optional<std::string> layer, screen;
        for (const ScreenLine& line : canvas.lines) {
            // Skipped ahead of the heading checks, so a layer that holds only images gets no
            // heading when images are off.
            if (!images && line.kind == ScreenLine::Kind::Image) continue;
            // Headings follow the draw order, so a layer shows again after what was drawn between.
            if (line.layer != layer) {
                if (!line.layer.empty()) out += "  layer " + line.layer + "\n";
                layer = line.layer;
                // Forgetting the screen makes its heading print again under the new layer, even
                // when the name is the same.
                screen.reset();
            }
            // Lines outside any layer get no screen heading.
            if (!line.layer.empty() && line.screen != screen) {
                if (!line.screen.empty()) out += "    screen " + line.screen + "\n";
                screen = line.screen;
            }
            // Two spaces without a layer, four directly under a layer, six under a screen, so
            // items sit one step inside their heading.
            const std::string indent = line.layer.empty() ? "  " : line.screen.empty() ? "    " : "      ";
            out += indent + ItemText(line) + "\n";
        }
    }
    return out;
}

std::string ScreenDump::PrintTargets(const std::vector<SceneTarget>& targets) {
    std::string out;
    for (const SceneTarget& t : targets)
        out += "scene object " + t.fullPath + " at " + PointText(t.point) + t.reach.Note() + "\n";
    return out;
}

std::string ScreenDump::PrintLabels(const std::vector<engine::GuiLabel>& labels) {
    std::string out;
    for (const engine::GuiLabel& l : labels)
        out +=
            fmt::format("gui label ({}, {}, {} x {}): {}\n", l.rect.x, l.rect.y, l.rect.width, l.rect.height, l.text);
    return out;
}
