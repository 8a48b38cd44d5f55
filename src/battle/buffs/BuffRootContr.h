#pragma once

namespace engine {
class Transform;
}
class BuffActionContr;

/// A character's buff container. The buffs themselves come with the buff runtime; until
/// then a container refuses every buff and so holds nothing.
class BuffRootContr {
public:
    virtual ~BuffRootContr() = default;
    /// The buff that now stands for the request (new, stacked or extended), or null when
    /// the container refuses it.
    virtual BuffActionContr* AddBuffAction(int aBuffID, int aLevel, engine::Transform* aFrom, int aFromID);
    /// Ends every live buff with that id; whether there was one.
    virtual bool RemoveBuffAction(int aBuffID, bool isDoEnd);
    /// Ends that buff; nothing when null or not held.
    virtual void RemoveBuffAction(BuffActionContr* actionContr);
    /// Once per life, from the host's reset: the container takes no more buffs until the
    /// next initialisation and ends every buff it holds.
    virtual void RecoveryDestroy();
    /// Usable again, at the host's initialisation.
    void Inite() { isUsable_ = true; }
    bool IsUsable() const { return isUsable_; }

private:
    bool isUsable_ = true;
};
