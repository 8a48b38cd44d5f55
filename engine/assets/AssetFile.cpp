#include "engine/assets/AssetFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

// The plain calls: a start reads a hundred files, and a stream's open, seeks and
// buffer cost more than the reading.
std::optional<std::vector<std::uint8_t>> AssetFile::ReadAll(const std::string& path) {
    // Not blocking, so that a pipe or a device where a file was expected is refused, not waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct Close {
        int fd;
        ~Close() { ::close(fd); }
    } close{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;  // shrank or failed under us
        got += static_cast<std::size_t>(n);
    }
    return bytes;
}

}  // namespace engine
