#pragma once
#include <functional>
#include <memory>
#include <string>

class CharacterActionControl;

/// The character's animation hooks are single callables; these let an element hang its
/// own on top of whatever is there and take it off again. A hook taken off while others
/// were hung after it stays in place, doing nothing.
namespace AniHooks {

using ChangeFn = std::function<void(int, const std::string&, bool, float)>;
using Rewrite = std::pair<std::string, std::string>;

/// Hears every animation change the character makes itself, after the hooks before it.
void AttachChange(CharacterActionControl& c, const std::shared_ptr<const ChangeFn>& listener);
void DetachChange(CharacterActionControl& c, const std::shared_ptr<const ChangeFn>& listener);

/// Renames `first` to `second` in `PlayAni`; the rewrite attached last decides.
void AttachRewrite(CharacterActionControl& c, const std::shared_ptr<const Rewrite>& rewrite);
void DetachRewrite(CharacterActionControl& c, const std::shared_ptr<const Rewrite>& rewrite);

}  // namespace AniHooks
