#include "cli/same_file.h"

#include <sys/stat.h>

#include <optional>
#include <vector>

#include "cli/options.h"
#include "core/cp866.h"
#include "core/echoed_text.h"
#include "report/stream_name.h"

namespace {

struct FileIdentity {
    dev_t device;
    ino_t inode;
    std::string name;  // for a file not there yet: its name in the folder

    bool operator==(const FileIdentity&) const = default;
};

// The file path names, if it is a file a run might make two of.
std::optional<FileIdentity> identity(const std::string& path) {
    if (path == "-" || streamDescriptor(path) >= 0) return std::nullopt;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) return std::nullopt;
        return FileIdentity{st.st_dev, st.st_ino, {}};
    }
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == ".." || ::stat(folder.c_str(), &st) != 0)
        return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino, name};
}

struct NamedFile {
    const char* option;
    const std::string& path;
};

}  // namespace

bool namesOneFileTwice(const Options& options, std::string& error) {
    std::vector<NamedFile> files = {{"--batch", options.inputFile}};
    // A sweep writes no report.
    if (options.sweeps.empty()) files.push_back({"--report", options.reportFile});
    if (!options.plotFile.empty()) files.push_back({"--plot", options.plotFile});
    if (!options.plantFile.empty()) files.push_back({"--write-plant", options.plantFile});
    std::vector<std::optional<FileIdentity>> ids;
    for (const NamedFile& f : files) ids.push_back(identity(f.path));
    for (std::size_t i = 0; i < files.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (ids[i] && ids[i] == ids[j]) {
                error = std::string(files[i].option) + " '" + echoedText(files[i].path) + "' " +
                        cp866::toUtf8("и"_cp) + " " + files[j].option + " '" +
                        echoedText(files[j].path) + "': " + cp866::toUtf8("один и тот же файл"_cp);
                return true;
            }
    return false;
}
