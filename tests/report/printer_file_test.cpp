/*
 * Checks how a report gets into a file, link, device or pipe, and what remains when that fails.
 * Most tests call writePrinterFile(), which returns 0 or an errno value; two use PrinterFile
 * directly to act between opening, writing and closing. Besides the content they compare the
 * inode, to tell a replaced file from one written in place, and the directory listing, to find
 * leftover temporary files. Limits, masks and permissions changed on the way are put back so that
 * later steps are not affected.
 */
#include "report/printer_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// With 5218 bytes the report is larger than the 4096-byte pipe and the 2048-byte file limit used
// below, so both run out partway through it.
const std::string kReport(5218, 'r');
const std::string kEarlier = "the earlier report\n";

struct stat statOf(const char* path) {
    // lstat() describes a link itself and not its target, which the link tests depend on.
    struct stat st {};
    EXPECT_EQ(::lstat(path, &st), 0) << path;
    return st;
}

bool pending(int sig) {
    // A signal that was raised while blocked shows up here, so this finds one that was held back
    // and never consumed.
    sigset_t set;
    sigpending(&set);
    return sigismember(&set, sig);
}

class PrinterFileTest : public ::testing::Test {
protected:
    TempDir dir{"evap-printer-file"};
};

TEST_F(PrinterFileTest, ARegularFileIsReplacedWholeKeepingItsPermissionBits) {
    TempDir::write("PRN", kEarlier);
    ASSERT_EQ(::chmod("PRN", 0640), 0);
    const ino_t before = statOf("PRN").st_ino;
    EXPECT_EQ(writePrinterFile("PRN", kReport), 0);
    EXPECT_TRUE(TempDir::read("PRN") == kReport);
    EXPECT_EQ(statOf("PRN").st_mode & 07777, 0640u);
    EXPECT_NE(statOf("PRN").st_ino, before) << "a new file took the name";
    EXPECT_EQ(dir.entries(), "PRN ");

    fs::remove("PRN");
    // Mask 027 takes write from the group and everything from others: 0666 becomes 0640.
    const mode_t mask = ::umask(027);
    EXPECT_EQ(writePrinterFile("PRN", kReport), 0);
    ::umask(mask);
    EXPECT_EQ(statOf("PRN").st_mode & 07777, 0640u) << "a new file as the umask leaves it";
}

TEST_F(PrinterFileTest, ALinkIsReplacedNeverFollowedUnlessItLeadsToADevice) {
    TempDir::write("outside", kEarlier);
    // The links lead to an existing file, to nothing and to a directory; in each case a regular
    // file has to take the link's place.
    for (const char* target : {"outside", "missing", "."}) {
        SCOPED_TRACE(target);
        fs::create_symlink(target, "PRN");
        EXPECT_EQ(writePrinterFile("PRN", kReport), 0);
        EXPECT_TRUE(S_ISREG(statOf("PRN").st_mode));
        EXPECT_TRUE(TempDir::read("PRN") == kReport);
        fs::remove("PRN");
    }
    EXPECT_EQ(TempDir::read("outside"), kEarlier);
    EXPECT_EQ(dir.entries(), "outside ");

    fs::create_symlink("/dev/null", "PRN");
    EXPECT_EQ(writePrinterFile("PRN", kReport), 0);
    EXPECT_TRUE(S_ISLNK(statOf("PRN").st_mode)) << "a printer device is written in place";
}

TEST_F(PrinterFileTest, WhatCannotBeWrittenFailsWithItsReasonAndChangesNothing) {
    ::mkdir("dir", 0777);
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    fs::create_symlink("/dev/full", "full");
    struct Case {
        const char* path;
        int error;
    };
    // The fifo has no reader, so opening it for writing without waiting gives ENXIO. /dev/full
    // opens normally and fails only when written to, with ENOSPC.
    for (const Case& c : {Case{"dir", EISDIR}, Case{"fifo", ENXIO}, Case{"full", ENOSPC},
                          Case{"no/such/dir", ENOENT}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(writePrinterFile(c.path, kReport), c.error);
    }
    EXPECT_EQ(dir.entries(), "dir fifo full ");
    EXPECT_TRUE(fs::is_empty("dir"));
}

TEST_F(PrinterFileTest, APipeThatTakesNoMoreOrWhoseReaderLeftFailsWithoutASignal) {
    ASSERT_EQ(::mkfifo("PRN", 0600), 0);
    int reader = ::open("PRN", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_GE(::fcntl(reader, F_SETPIPE_SZ, 4096), 4096);
    // The kernel may round the pipe size up, for example to a larger page, so this makes sure that
    // the report still does not fit.
    ASSERT_LT(::fcntl(reader, F_GETPIPE_SZ), static_cast<int>(kReport.size()));
    EXPECT_EQ(writePrinterFile("PRN", kReport), EAGAIN) << "printing never waits";
    ::close(reader);

    // The reader has to be there for the open to succeed. It leaves before the write, which then
    // meets a pipe without a reader.
    reader = ::open("PRN", O_RDONLY | O_NONBLOCK);
    PrinterFile printer("PRN");
    ASSERT_TRUE(printer.isOpen());
    ::close(reader);
    EXPECT_FALSE(printer.write(kReport));
    EXPECT_FALSE(printer.close());
    EXPECT_EQ(printer.error(), EPIPE);
    EXPECT_FALSE(pending(SIGPIPE));
}

TEST_F(PrinterFileTest, AWriteFailingHalfwayLeavesTheEarlierReportWhole) {
    TempDir::write("PRN", kEarlier);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    // Only the soft limit is lowered, so it can be raised again afterwards without privileges.
    limited.rlim_cur = 2048;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const int error = writePrinterFile("PRN", kReport);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(error, EFBIG);
    // Exceeding the limit also sends SIGXFSZ, which ends a process by default. The test is still
    // running, and the signal must not be left waiting either.
    EXPECT_FALSE(pending(SIGXFSZ));
    EXPECT_EQ(TempDir::read("PRN"), kEarlier);
    EXPECT_EQ(dir.entries(), "PRN ");
}

// Runs fn as a user without privileges where the tests run as root, so that
// permissions count; returns what it returned.
int unprivileged(int (*fn)()) {
    if (::geteuid() != 0) return fn();
    const pid_t child = ::fork();
    if (child == 0) {
        // The group has to go first, since after setuid() the process may no longer change it.
        // Status 100 marks a failed setup.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(100);
        _exit(fn());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(PrinterFileTest, PermissionsCountAsForTheUser) {
    ::chmod(".", 0777);
    TempDir::write("PRN", kEarlier);
    ::chmod("PRN", 0444);
    EXPECT_EQ(unprivileged([] { return writePrinterFile("PRN", kReport); }), EACCES)
        << "a file the user may not write is refused";
    EXPECT_EQ(TempDir::read("PRN"), kEarlier);

    // In a directory that takes no temporary file, a writable one is written in place.
    ::chmod("PRN", 0666);
    ::chmod(".", 0555);
    const ino_t before = statOf("PRN").st_ino;
    EXPECT_EQ(unprivileged([] { return writePrinterFile("PRN", kReport); }), 0);
    ::chmod(".", 0755);
    EXPECT_TRUE(TempDir::read("PRN") == kReport);
    EXPECT_EQ(statOf("PRN").st_ino, before);
    EXPECT_EQ(dir.entries(), "PRN ");
}

// A signal that would end the program while the report is written waits
// until the temporary file is gone: renamed, or removed with an unfinished
// report.
TEST_F(PrinterFileTest, AnEndingSignalWaitsUntilNoTemporaryFileIsLeft) {
    for (const bool finished : {true, false}) {
        SCOPED_TRACE(finished);
        TempDir::write("PRN", kEarlier);
        const pid_t child = ::fork();
        if (child == 0) {
            // The child inherits ignored signals; with the default action restored, SIGTERM is
            // certain to end it once delivered.
            std::signal(SIGTERM, SIG_DFL);
            {
                PrinterFile printer("PRN");
                printer.write(kReport);
                ::raise(SIGTERM);
                // Without close() the report stays unfinished, and the destructor at the end of
                // this block has to remove the temporary file.
                if (finished) printer.close();
            }
            // Reached only if the signal was lost; the parent then sees a normal exit and the
            // check for SIGTERM fails.
            _exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
        EXPECT_TRUE(TempDir::read("PRN") == (finished ? kReport : kEarlier));
        EXPECT_EQ(dir.entries(), "PRN ");
    }
}

}  // namespace
