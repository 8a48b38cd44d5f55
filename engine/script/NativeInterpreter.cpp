#include "engine/script/NativeInterpreter.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>

namespace engine::script {

namespace {

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool NativeInterpreter::LoadAssembly(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) {
        lastError_ = "empty assembly";
        return false;
    }
    int fd = ::memfd_create("script-assembly", MFD_CLOEXEC);
    if (fd < 0) {
        lastError_ = "no in-memory file";
        return false;
    }
    void* handle = nullptr;
    if (WriteAll(fd, bytes)) handle = ::dlopen(("/proc/self/fd/" + std::to_string(fd)).c_str(), RTLD_NOW | RTLD_LOCAL);
    const char* why = handle ? nullptr : ::dlerror();
    ::close(fd);
    if (!handle) {
        lastError_ = why ? why : "assembly not written";
        return false;
    }
    auto entry = reinterpret_cast<EntryFunction>(::dlsym(handle, EntrySymbol));
    if (!entry) {
        lastError_ = std::string("no entry ") + EntrySymbol;
        return false;
    }
    Assembly assembly;
    assembly.host = this;
    entry(assembly);
    Adopt(assembly);
    return true;
}

}  // namespace engine::script
