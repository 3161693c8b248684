#pragma once

#include <signal.h>

#include <string>
#include <string_view>

// A report's destination, PRN or a file the user names, written so that a
// failure at any point leaves an earlier report whole:
// - a regular file, a symbolic link (never followed) or no file at all: the
//   bytes go to a temporary file beside it, which then replaces it, keeping
//   the earlier file's permission bits (a new file gets those the umask
//   leaves) and its owner and group where they may be set. A file the user
//   may not write is refused; one that may be written is written in place
//   in a directory that takes no temporary file and where the temporary file
//   may not take its name (EPERM in a sticky folder, EBUSY on a mount point,
//   EXDEV). The temporary file is named as the file with ".XXXXXX", the name
//   cut where it would pass the folder's limit;
// - a character device or a pipe, also through a link: written in place,
//   opened and written without waiting (no reader, a device that is not
//   ready, a write that cannot go on at once and a reader that leaves are
//   failures);
// - a directory or anything else is refused;
// - one of the program's own streams (report/stream_name.h), by its name or
//   through links: a device or pipe as above, anything else (a file, a
//   socket) written in place through the stream's descriptor.
// A link is replaced only in a folder where links may be replaced; there a
// link that leads to no device or pipe is refused.
// From opening to closing, the signals that end a program wait (so no
// temporary file outlives one), and the SIGPIPE and SIGXFSZ a failing write
// raises are dropped: the write fails with EPIPE or EFBIG instead.
class PrinterFile {
public:
    explicit PrinterFile(const std::string& path);
    // Closes what is still open; an unfinished temporary file is removed.
    ~PrinterFile();
    PrinterFile(const PrinterFile&) = delete;
    PrinterFile& operator=(const PrinterFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Writes all of bytes; false once anything failed.
    bool write(std::string_view bytes);
    // Finishes the report (the temporary file takes the name); false if it
    // was not open or anything failed, and then nothing has changed but a
    // device's or a pipe's output, or a file written in place.
    bool close();
    // The errno of the first failure, or 0.
    int error() const { return error_; }

private:
    void open();
    void openStream(int stream);
    void openDevice();
    bool openTemporary(mode_t mode);
    // Records the first failure and discards what is open.
    void fail(int error);
    // Closes what is open and removes a temporary file.
    void discard();
    // Lets the held signals through.
    void release();
    // Writes what the temporary file holds over the file in place; the errno
    // of a failure, or 0.
    int copyInPlace();

    std::string path_, temporary_;
    int fd_ = -1;
    int inPlace_ = -1;  // the file replaced, open for writing
    int error_ = 0;
    bool held_ = false;
    sigset_t before_{};
    sigset_t pendingBefore_{};
};

// Writes bytes as PRN or another report file as PrinterFile does. Returns 0
// when all of them went, otherwise the errno of the failure.
int writePrinterFile(const std::string& path, std::string_view bytes);
