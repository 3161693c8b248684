#include "report/stream_name.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(StreamName, TheProgramsOwnStreamsAreKnownByEveryNameAndThroughLinks) {
    TempDir dir("evap-stream-name");
    fs::create_symlink("/proc/self/fd/1", "out");
    fs::create_symlink("next", "first");
    fs::create_symlink("/dev/stderr", "next");
    fs::create_symlink("/dev", "devices");
    fs::create_symlink("/dev/null", "null");
    const std::string pid = std::to_string(::getpid());
    const struct {
        std::string path;
        int fd;
    } cases[] = {
        {"/dev/stdin", 0},
        {"/dev/stdout", 1},
        {"/dev/stderr", 2},
        {"/dev/fd/7", 7},
        {"/proc/self/fd/3", 3},
        {"/proc/thread-self/fd/2", 2},
        {"/proc/" + pid + "/fd/4", 4},
        {"/proc/" + pid + "/task/" + pid + "/fd/5", 5},
        {"//dev/./../dev//stdout", 1},
        {"out", 1},
        {"./first", 2},
        {"devices/fd/6", 6},
        {"devices/stdout", 1},
        // Not a stream of the program's.
        {"/proc/1/fd/1", ::getpid() == 1 ? 1 : -1},
        {"/dev/null", -1},
        {"null", -1},
        {"/dev/fd/x", -1},
        {"/dev/fd/99999999999", -1},
        {"/dev/fd/-1", -1},
        {"/dev/stdout/x", -1},
        {"stdout", -1},
        {"missing/stdout", -1},
        {"", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(streamDescriptor(c.path), c.fd);
    }
}

TEST(StreamName, LinksAreReplacedOnlyInAWritableFolderOfNoDevices) {
    TempDir dir("evap-link-folder");
    const struct {
        const char* path;
        int error;
    } cases[] = {
        {"PRN", 0},
        {"./PRN", 0},
        {"/dev/shm/PRN", EPERM},
        {"/dev/PRN", EPERM},
        {"/proc/self/PRN", EPERM},
        {"/sys/PRN", EPERM},
        {"missing/PRN", ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(linkReplaceable(c.path), c.error);
    }
}

}  // namespace
