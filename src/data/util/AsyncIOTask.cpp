/*
 * Runs file and stream access as jobs on the thread pool, so an error thrown by a job ends up in
 * the task the caller holds. `ReadWhole` and `ReadStream` do the blocking work, and the
 * one-argument `Read` overloads wrap them in tasks. The overloads with `finish` await those tasks
 * and pass the bytes on, while `TaskRunRead` calls `finish` inside the job itself.
 */
#include "data/util/AsyncIOTask.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace {

engine::Bytes ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), path);
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    // Checked before the array is allocated; a file of exactly `MaxLength` bytes still passes.
    if (length > AsyncIOTask::MaxLength) throw std::length_error("file too long: " + path);
    in.seekg(0, std::ios::beg);
    engine::Bytes bytes(static_cast<std::size_t>(length));
    if (length > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), length))
        throw std::system_error(std::make_error_code(std::errc::io_error), path);
    return bytes;
}

engine::Bytes ReadStream(std::istream& in) {
    const std::streampos at = in.tellg();
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    // Going back comes before the length check, so a stream rejected as too long keeps its
    // position.
    in.seekg(at);
    if (at < 0 || length < 0) throw std::system_error(std::make_error_code(std::errc::io_error), "stream");
    if (length > AsyncIOTask::MaxLength) throw std::length_error("stream too long");
    engine::Bytes bytes(static_cast<std::size_t>(length));
    // One read of the whole length from where the stream stands: what is left fills the front.
    in.read(reinterpret_cast<char*>(bytes.data()), length);
    // With "abcdef" standing at 2, six bytes are asked for and four arrive, which sets the end and
    // fail bits; left set, they would make the caller's next read fail.
    in.clear();
    return bytes;
}

}  // namespace

engine::Task<engine::Bytes> AsyncIOTask::Read(const std::string& path) {
    return engine::ThreadPool::Run([path] { return ReadWhole(path); });
}

engine::Routine AsyncIOTask::Read(std::string path, Finish finish) {
    engine::Bytes bytes = co_await Read(path);
    if (finish) finish(bytes);
}

engine::Task<void> AsyncIOTask::TaskRunRead(const std::string& path, Finish finish) {
    return engine::ThreadPool::Run([path, finish = std::move(finish)] {
        engine::Bytes bytes = ReadWhole(path);
        if (finish) finish(bytes);
    });
}

engine::Task<engine::Bytes> AsyncIOTask::Read(std::shared_ptr<std::istream> stream) {
    // The job shares ownership of the stream, which keeps it alive until the read ends. The caller
    // must not use it meanwhile, as the job moves its position.
    return engine::ThreadPool::Run([stream = std::move(stream)] { return ReadStream(*stream); });
}

engine::Routine AsyncIOTask::Read(std::shared_ptr<std::istream> stream, Finish finish) {
    engine::Bytes bytes = co_await Read(std::move(stream));
    if (finish) finish(bytes);
}

engine::Task<void> AsyncIOTask::Write(const std::string& path, engine::Bytes buffer) {
    return engine::ThreadPool::Run([path, buffer = std::move(buffer)] {
        // Opening with `in | out` neither creates nor shortens a file, so a missing one is first
        // made empty. A plain `ofstream` would cut an existing file to zero length.
        if (!std::filesystem::exists(path)) std::ofstream(path, std::ios::binary).close();
        std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
        if (!out) throw std::system_error(std::make_error_code(std::errc::permission_denied), path);
        out.write(reinterpret_cast<const char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
        if (!out) throw std::system_error(std::make_error_code(std::errc::io_error), path);
    });
}
