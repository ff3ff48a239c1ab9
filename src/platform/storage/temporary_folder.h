/*
 * Makes a uniquely named folder under the system's temporary directory when constructed, and
 * deletes the whole tree when destroyed.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace fangrove {

/// An empty folder that is deleted with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder() = default;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // Taking an error code keeps a failed removal from throwing out of the destructor, which
        // would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path path = Make();

private:
    static std::filesystem::path Make() {
        std::string name = std::filesystem::temp_directory_path() / "fangrove-XXXXXX";
        // mkdtemp fills in the six X's in place, so name holds the real path afterwards.
        if (!mkdtemp(name.data()))
            throw std::runtime_error("Could not make " + name);
        return name;
    }
};

} // namespace fangrove
