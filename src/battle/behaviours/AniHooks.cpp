/*
 * Builds each hook as a chain in which a new link stores a copy of the previous callable and a
 * weak reference to its owner's object. Releasing that object silences the link wherever it sits,
 * while detaching unhooks it if it is on top.
 */
#include "battle/behaviours/AniHooks.h"

#include "battle/characters/CharacterActionControl.h"

namespace AniHooks {

namespace {

struct ChangeLink {
    ChangeFn before;
    std::weak_ptr<const ChangeFn> listener;
    void operator()(int track, const std::string& name, bool loop, float speed) const {
        if (before) before(track, name, loop, speed);
        if (auto l = listener.lock()) (*l)(track, name, loop, speed);
    }
};

struct RewriteLink {
    std::function<std::string(const std::string&)> before;
    std::weak_ptr<const Rewrite> rewrite;
    std::string operator()(const std::string& name) const {
        // A live link answers even without a match: with `run` to `dash` below and `hit` to `fall`
        // on top, `run` stays `run`. Once the top one expires, the lower is asked.
        if (auto r = rewrite.lock()) return name == r->first ? r->second : name;
        return before ? before(name) : name;
    }
};

}  // namespace

void AttachChange(CharacterActionControl& c, const std::shared_ptr<const ChangeFn>& listener) {
    c.OnChangeAni = ChangeLink{c.OnChangeAni, listener};
}

void DetachChange(CharacterActionControl& c, const std::shared_ptr<const ChangeFn>& listener) {
    if (const auto* top = c.OnChangeAni.target<ChangeLink>(); top && top->listener.lock() == listener) {
        // Copied out first, because the assignment destroys the link that holds `before`.
        ChangeFn before = top->before;
        c.OnChangeAni = std::move(before);
    }
}

void AttachRewrite(CharacterActionControl& c, const std::shared_ptr<const Rewrite>& rewrite) {
    c.ReplaceAniNameFunc = RewriteLink{c.ReplaceAniNameFunc, rewrite};
}

void DetachRewrite(CharacterActionControl& c, const std::shared_ptr<const Rewrite>& rewrite) {
    if (const auto* top = c.ReplaceAniNameFunc.target<RewriteLink>(); top && top->rewrite.lock() == rewrite) {
        auto before = top->before;
        c.ReplaceAniNameFunc = std::move(before);
    }
}

}  // namespace AniHooks
