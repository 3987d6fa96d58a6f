// Looking through /proc for the user's screen reader.
#include "platform/speech/ScreenReaderProbe.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

// Walks the numeric entries of the folder and compares the first line of each one's comm file with
// "orca". A folder that cannot be opened yields no entries and so false.
bool screenReaderRunning(const std::string& procFolder) {
    std::error_code error;
    const uid_t me = getuid();
    for (const auto& entry : std::filesystem::directory_iterator(procFolder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        struct stat owner {};
        // A process may exit between listing and stat; the failed call then just skips it.
        if (stat(entry.path().c_str(), &owner) != 0 || owner.st_uid != me) continue;
        std::ifstream comm(entry.path() / "comm");
        std::string command;
        if (std::getline(comm, command) && command == "orca") return true;
    }
    return false;
}
