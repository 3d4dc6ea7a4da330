#pragma once

#include <veladraw/platform/files.h>

#include <filesystem>

namespace vela {

// A temporary folder that is the current one while it lasts.
class TemporaryCurrentFolder : public TemporaryFolder {
public:
    TemporaryCurrentFolder() { std::filesystem::current_path(Path().Std()); }
    ~TemporaryCurrentFolder() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_ = std::filesystem::current_path();
};

}  // namespace vela
