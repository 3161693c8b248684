#include "report/printer_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {
int openPrinter() {
    const int fd =
        open("PRN", O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    struct stat st {};
    if (fstat(fd, &st) == 0 && (S_ISREG(st.st_mode) || S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)))
        return fd;
    ::close(fd);
    return -1;
}
}  // namespace

PrinterStream::PrinterStream() : std::ostream(&buffer) {
    buffer.fd = openPrinter();
    if (buffer.fd < 0) setstate(badbit);
}

PrinterStream::~PrinterStream() { close(); }

void PrinterStream::close() {
    if (buffer.fd < 0) return;
    if (::close(buffer.fd) != 0) setstate(failbit);
    buffer.fd = -1;
}

PrinterStream::Buffer::int_type PrinterStream::Buffer::overflow(int_type ch) {
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    const char c = traits_type::to_char_type(ch);
    return xsputn(&c, 1) == 1 ? ch : traits_type::eof();
}

std::streamsize PrinterStream::Buffer::xsputn(const char* s, std::streamsize n) {
    std::streamsize done = 0;
    while (fd >= 0 && done < n) {
        const ssize_t w = ::write(fd, s + done, static_cast<std::size_t>(n - done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) break;
        done += w;
    }
    return done;
}
