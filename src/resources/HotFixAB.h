#pragma once
#include <optional>
#include <string>

#include "resources/IHotFix.h"
#include "resources/VersionListSync.h"

/// The bundle step: keeps the bundle folder's version list, its bundles and its path
/// list current in the persistent folder, and with `useZIP` unpacks the bundles' archives
/// in the final phase.
class HotFixAB : public IHotFix {
public:
    using Versions = VersionListSync::Versions;

    engine::Routine MoveExecute() override;
    engine::Routine HotFixExecute() override;
    engine::Routine FinalExecute() override;

    static Versions ResolveABContent(const std::string& contentResolve) { return VersionListSync::Resolve(contentResolve); }
    /// Unpacks the archive of every listed bundle that has one and checks each bundle
    /// against its listed digest; false only when given no dictionary.
    bool ZipAB(const Versions* remoteABVersionsDic);

private:
    static VersionListRules VersionRules();
    static VersionListRules PathRules();
    /// Takes the list of a finished run; with `useZIP` its saving waits for the unpacking.
    void Keep(const VersionListSync::Result& result);
    /// Unpacks one archive (a relative path); false when a bundle of it could not be put
    /// in place.
    bool Unpack(const std::string& archivePath, const Versions& versions);

    /// The bundles whose archives the final phase unpacks.
    std::optional<Versions> _toZipList;
    /// With `useZIP`: the version list to save once the final phase checked its bundles.
    std::optional<engine::Bytes> _pendingList;
};
