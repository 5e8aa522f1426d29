// Preloaded (LD_PRELOAD) into a program under test: kills it with SIGKILL just
// before its KILL_AT_STEP-th change to the files under the folder KILL_UNDER,
// after saying "killed at step N" on stderr, so a test can stop it at each step
// in turn. A change is a mkdir, rename, unlink, write or fsync there.
#include <dlfcn.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int steps = 0;

bool under(const char* path)
{
    const char* folder = std::getenv("KILL_UNDER");
    return folder && *folder && path && std::strncmp(path, folder, std::strlen(folder)) == 0;
}

bool openedUnder(int fd)
{
    char link[64], target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t size = ::readlink(link, target, sizeof target - 1);
    if (size <= 0)
        return false;
    target[size] = '\0';
    return under(target);
}

void step(bool changesThere)
{
    const char* at = std::getenv("KILL_AT_STEP");
    if (!changesThere || !at || ++steps != std::atoi(at))
        return;
    dprintf(STDERR_FILENO, "killed at step %d\n", steps);
    ::kill(::getpid(), SIGKILL);
}

template <typename Function>
Function real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int mkdir(const char* path, mode_t mode)
{
    step(under(path));
    return real<int (*)(const char*, mode_t)>("mkdir")(path, mode);
}

int rename(const char* from, const char* to)
{
    step(under(to));
    return real<int (*)(const char*, const char*)>("rename")(from, to);
}

int unlink(const char* path)
{
    step(under(path));
    return real<int (*)(const char*)>("unlink")(path);
}

ssize_t write(int fd, const void* data, size_t size)
{
    step(openedUnder(fd));
    return real<ssize_t (*)(int, const void*, size_t)>("write")(fd, data, size);
}

int fsync(int fd)
{
    step(openedUnder(fd));
    return real<int (*)(int)>("fsync")(fd);
}

}
