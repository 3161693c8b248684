#pragma once

#include <ostream>
#include <streambuf>

// The printer device PRN as an output stream that never blocks: opened
// without waiting for a reader (a pipe with no reader, a device that is not
// ready do not open) and written without waiting (a write that cannot go on
// at once fails). Only regular files, character devices and pipes are
// taken. The stream is bad when PRN could not be opened or a write failed.
class PrinterStream : public std::ostream {
public:
    PrinterStream();
    ~PrinterStream() override;
    PrinterStream(const PrinterStream&) = delete;
    PrinterStream& operator=(const PrinterStream&) = delete;

    // Closes the device; sets failbit if closing fails.
    void close();

private:
    class Buffer : public std::streambuf {
    public:
        int fd = -1;

    protected:
        int_type overflow(int_type ch) override;
        std::streamsize xsputn(const char* s, std::streamsize n) override;
    };
    Buffer buffer;
};
