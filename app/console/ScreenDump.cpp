#include "app/console/ScreenDump.h"

#include <optional>

#include <fmt/format.h>

namespace {

std::string ItemText(const ScreenLine& line) {
    using Kind = engine::UITestHooks::VisibleItem::Kind;
    const std::string& where = line.path;
    switch (line.kind) {
        case Kind::Text:
            return "text " + where + ": " + line.value;
        case Kind::Image:
            return "image " + where + ": " + line.value;
        case Kind::Button:
            return "button " + where + (line.interactable ? "" : " (not interactable)");
        case Kind::Toggle:
            return "toggle " + where + " (" + line.value + (line.interactable ? "" : ", not interactable") + ")";
    }
    return {};
}

// The UI over an object is listed above it; its path would only repeat it.
std::string ReachText(const SceneTarget& t) {
    using R = SceneTarget::Reach;
    switch (t.reach) {
        case R::Yes:
            return {};
        case R::OffScreen:
            return " (off the screen)";
        case R::UnderUi:
            return " (under the UI)";
        case R::UnderObject:
            return " (under " + t.cover + ")";
        case R::Missed:
            return " (a tap there reaches nothing)";
    }
    return {};
}

}  // namespace

std::string ScreenDump::Print(const std::vector<ScreenCanvas>& canvases) {
    std::string out;
    if (canvases.empty()) return "(no canvas shows)\n";
    for (const ScreenCanvas& canvas : canvases) {
        out += "canvas " + canvas.name + "\n";
        std::optional<std::string> layer, screen;
        for (const ScreenLine& line : canvas.lines) {
            // Headings follow the draw order, so a layer shows again after what was drawn between.
            if (line.layer != layer) {
                if (!line.layer.empty()) out += "  layer " + line.layer + "\n";
                layer = line.layer;
                screen.reset();
            }
            if (!line.layer.empty() && line.screen != screen) {
                if (!line.screen.empty()) out += "    screen " + line.screen + "\n";
                screen = line.screen;
            }
            const std::string indent = line.layer.empty() ? "  " : line.screen.empty() ? "    " : "      ";
            out += indent + ItemText(line) + "\n";
        }
    }
    return out;
}

std::string ScreenDump::PrintTargets(const std::vector<SceneTarget>& targets) {
    std::string out;
    for (const SceneTarget& t : targets) {
        out += fmt::format("scene object {} at ({:.0f}, {:.0f}){}\n", t.fullPath, t.point.x, t.point.y, ReachText(t));
    }
    return out;
}

std::string ScreenDump::PrintLabels(const std::vector<engine::GuiLabel>& labels) {
    std::string out;
    for (const engine::GuiLabel& l : labels)
        out += fmt::format("gui label ({}, {}, {} x {}): {}\n", l.rect.x, l.rect.y, l.rect.width, l.rect.height, l.text);
    return out;
}
