#pragma once

#include <string_view>

// The printer device PRN, opened without waiting for a reader (a pipe with
// no reader, a device that is not ready do not open) and written without
// waiting (a write that cannot go on at once fails). Only regular files,
// character devices and pipes are taken.
class PrinterFile {
public:
    PrinterFile();
    ~PrinterFile();
    PrinterFile(const PrinterFile&) = delete;
    PrinterFile& operator=(const PrinterFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Writes all of bytes to the device at once; false if any could not go.
    bool write(std::string_view bytes);
    // Closes the device; false if it was not open or closing failed.
    bool close();

private:
    int fd_ = -1;
};
