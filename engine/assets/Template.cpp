/*
 * Turns JSON text into a tree of template nodes, either at once or at the first call of `root()`.
 * The readers in the unnamed namespace report every problem by throwing, and `Parse` is the one
 * place that turns a throw into a log line and an empty result. `root()` and `FromJson` both go
 * through `Parse`, so eager and deferred templates accept the same texts. The deferred state lives
 * in mutable members, because parsing happens inside const methods and without a lock.
 */
#include "engine/assets/Template.h"

#include <atomic>
#include <optional>
#include <stdexcept>

#include "engine/assets/AssetFile.h"
#include "engine/assets/TemplateSettings.h"
#include "engine/core/Console.h"
#include "engine/core/JsonParse.h"

namespace engine {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

// An absent key gives the fallback, but a present one must be wholly valid. Two numbers get z = 0
// whatever the fallback holds: [3, 4] gives (3, 4, 0).
Vector3 ReadVector(const json& j, const char* key, Vector3 fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_array() || it->size() < 2 || it->size() > 3) Fail(std::string("\"") + key + "\" is not 2 or 3 numbers");
    for (auto& v : *it)
        if (!v.is_number()) Fail(std::string("\"") + key + "\" is not 2 or 3 numbers");
    return Vector3((*it)[0].get<float>(), (*it)[1].get<float>(), it->size() == 3 ? (*it)[2].get<float>() : 0.0f);
}

template <class T>
T ReadValue(const json& j, const char* key, T fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    try {
        return it->get<T>();
    } catch (const json::exception&) {
        // Rethrown as a plain message that names the key, which the library's own type error would
        // not do.
        Fail(std::string("\"") + key + "\" has the wrong type");
    }
}

// Layers index 32-bit masks.
int ReadLayer(const json& j) {
    // -1 stands for a number no int can hold: `SettingInt` throws std::out_of_range for it, the
    // empty handler leaves -1 in place, and the range check below reports it with the same message
    // as 32 or -5.
    int layer = -1;
    try {
        layer = SettingInt(j, "layer", 0);
    } catch (const json::exception&) {
        Fail("\"layer\" has the wrong type");
    } catch (const std::out_of_range&) {
    }
    if (layer < 0 || layer > 31) Fail("\"layer\" is not a layer from 0 to 31");
    return layer;
}

// Takes the components' settings out of `j` rather than copying them.
TemplateNode ReadNode(json& j, const std::string& defaultName, int depth) {
    // The root has depth 0, so 128 levels below it pass and the next one fails. The limit bounds
    // the recursion, and with it the stack a hostile or broken nesting could use.
    if (depth > Template::MaxDepth) Fail("nodes nested too deep");
    if (!j.is_object()) Fail("a node is not an object");
    TemplateNode n;
    n.name = ReadValue<std::string>(j, "name", defaultName);
    n.active = ReadValue<bool>(j, "active", true);
    n.layer = ReadLayer(j);
    n.tag = ReadValue<std::string>(j, "tag", "Untagged");
    if (auto t = j.find("transform"); t != j.end()) {
        if (!t->is_object()) Fail("\"transform\" is not an object");
        n.position = ReadVector(*t, "position", Vector3());
        n.eulerAngles = ReadVector(*t, "rotation", Vector3());
        n.scale = ReadVector(*t, "scale", Vector3::one());
    }
    if (auto r = j.find("rect"); r != j.end()) {
        if (!r->is_object()) Fail("\"rect\" is not an object");
        // Starts from the struct's defaults, and each key falls back to the value already there,
        // so a "rect" with only a "pivot" keeps the default anchors and size.
        TemplateRect rect;
        // Reuses `ReadVector` and drops z, so a third number is accepted and ignored.
        auto flat = [&](const char* key, Vector2 fallback) {
            const Vector3 v = ReadVector(*r, key, Vector3(fallback.x, fallback.y, 0));
            return Vector2(v.x, v.y);
        };
        rect.anchorMin = flat("anchorMin", rect.anchorMin);
        rect.anchorMax = flat("anchorMax", rect.anchorMax);
        rect.anchorPosition = flat("anchorPosition", rect.anchorPosition);
        rect.sizeOffset = flat("sizeOffset", rect.sizeOffset);
        rect.pivot = flat("pivot", rect.pivot);
        n.rect = rect;
    }
    if (auto c = j.find("components"); c != j.end()) {
        if (!c->is_array()) Fail("\"components\" is not a list");
        for (auto& cj : *c) {
            if (!cj.is_object()) Fail("a component is not an object");
            auto type = cj.find("type");
            if (type == cj.end() || !type->is_string()) Fail("a component of \"" + n.name + "\" has no type");
            // Braced initialisers run left to right, so "type" and "enabled" are read before `cj`
            // is moved from. Moving them behind the settings would read an emptied object. The
            // settings still contain both keys.
            n.components.push_back({type->get<std::string>(), ReadValue<bool>(cj, "enabled", true), std::move(cj)});
        }
    }
    if (auto c = j.find("children"); c != j.end()) {
        if (!c->is_array()) Fail("\"children\" is not a list");
        // Only the root takes its default name from the template; an unnamed child is called
        // "GameObject".
        for (auto& cj : *c) n.children.push_back(ReadNode(cj, "GameObject", depth + 1));
    }
    return n;
}

// The tree of a template's text; nothing after a log line when it is not a valid one.
std::optional<TemplateNode> Parse(const std::string& name, std::string_view text) {
    try {
        json j = ParseJson<json>(text);
        return ReadNode(j, name, 0);
    } catch (const std::exception& e) {
        Console::LogError("Template " + name + " is not valid: " + e.what());
        return std::nullopt;
    }
}

// A count and not a flag, so scopes may overlap: with two alive, the end of one leaves 1 and
// `Active()` stays true.
std::atomic<int> g_parsedAtFirstUse{0};

}  // namespace

// `parsed_` keeps its default of true here, so `root()` returns the given tree without parsing.
Template::Template(std::string name, TemplateNode root) : root_(std::move(root)) { SetName(std::move(name)); }

Template::Template(std::string name, std::string text) : text_(std::move(text)), parsed_(false) {
    SetName(std::move(name));
}

const TemplateNode& Template::root() const {
    if (!parsed_) {
        // Set before the work, so a failed read or parse is not tried, or logged, a second time.
        parsed_ = true;
        std::optional<TemplateNode> tree;
        if (path_.empty()) {
            tree = Parse(name(), text_);
        } else if (std::optional<std::vector<std::uint8_t>> bytes = AssetFile::ReadAll(path_)) {
            tree = Parse(name(), std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        } else {
            Console::LogError("Template " + name() + " could not be read from " + path_);
        }
        // Swapping with a temporary frees the buffer, which clear() need not do. It has to follow
        // the log line above, which still prints the path.
        std::string().swap(path_);
        // A bad template still gets a usable node that carries only its name, so callers of
        // `root()` need no null check; `IsValid` tells the two cases apart.
        valid_ = tree.has_value();
        if (tree) root_ = std::move(*tree);
        else root_.name = name();
        std::string().swap(text_);
    }
    return root_;
}

bool Template::IsValid() const {
    // Forces the pending parse, since `valid_` is true until a parse has failed.
    root();
    return valid_;
}

std::unique_ptr<Template> Template::FromJson(std::string name, std::string_view text) {
    std::optional<TemplateNode> root = Parse(name, text);
    if (!root) return nullptr;
    return std::make_unique<Template>(std::move(name), std::move(*root));
}

std::unique_ptr<Template> Template::FromJsonAtFirstUse(std::string name, std::string text) {
    // Uses `new` because the constructor is private and std::make_unique could not call it.
    return std::unique_ptr<Template>(new Template(std::move(name), std::move(text)));
}

std::unique_ptr<Template> Template::FromFileAtFirstUse(std::string name, std::string path) {
    // The text stays empty; the path set next is what makes `root()` read the file.
    std::unique_ptr<Template> later(new Template(std::move(name), std::string()));
    later->path_ = std::move(path);
    return later;
}

Template::ParsedAtFirstUse::ParsedAtFirstUse() { ++g_parsedAtFirstUse; }
Template::ParsedAtFirstUse::~ParsedAtFirstUse() { --g_parsedAtFirstUse; }
bool Template::ParsedAtFirstUse::Active() { return g_parsedAtFirstUse > 0; }

}  // namespace engine
