#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/platform/File.h"
#include "engine/platform/ThreadPool.h"

/// File rules shared by the update steps. Names come from remote lists, so each one is
/// checked before it reaches the file system, and a downloaded file replaces the old one
/// only whole and only when its digest is the listed one.
class HotFixFiles {
public:
    /// The outcome of one single web read.
    struct Fetched {
        bool ok = false;
        std::string text;
        engine::Bytes bytes;
        std::string error;
    };

    /// True for a normalised relative path; any other name is logged and refused.
    static bool Accept(const std::string& relativePath);
    /// True for a normalised relative path inside one of `folders` (a folder, or a file
    /// of the root, relative to the data root) and outside the save records, the cloud
    /// copy and the stored settings, which no list may write.
    static bool MayWrite(const std::vector<std::string>& folders, const std::string& relativePath);
    /// The folders of the names of a list: each name's first folder, or the name itself
    /// for a file of the root; the places no list may write left out.
    static std::vector<std::string> FoldersOf(const std::vector<std::string>& names);
    /// The MD5 of `bytes` against a listed digest, letter case ignored.
    static bool Md5Matches(const engine::Bytes& bytes, const std::string& md5);
    /// Replaces the persistent file of `relativePath` in one step; logs and answers false
    /// when it cannot, leaving the old file.
    static bool Save(const std::string& relativePath, const engine::Bytes& bytes);
    /// `base` and `path` joined by exactly one "/".
    static std::string JoinAddress(const std::string& base, const std::string& path);
    /// Deletes the persistent files of the paths on a worker.
    static engine::Task<void> DeleteOnWorker(std::vector<std::string> relativePaths);

    /// One GET of `address` with the boot helper's short time-out; `out->ok` only when
    /// the body arrived.
    static engine::Routine Fetch(std::string address, std::shared_ptr<Fetched> out);
};
