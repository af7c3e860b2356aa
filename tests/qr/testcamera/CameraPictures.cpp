/*
 * Looks at the file system afresh at each call to tell whether a location exists and which
 * pictures it holds.
 */
#include "CameraPictures.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

bool CameraPluggedIn(const std::string &location)
{
    std::error_code error;
    return !location.empty() && fs::exists(location, error);
}

std::vector<std::string> CameraPictures(const std::string &location)
{
    std::error_code error;
    if (location.empty() || !fs::exists(location, error))
        return {};
    if (!fs::is_directory(location, error))
        return {location};
    std::vector<std::string> pictures;
    for (const fs::directory_entry &entry : fs::directory_iterator(location, error))
        if (entry.path().extension() == ".png")
            pictures.push_back(entry.path().string());
    // Directory iteration has no set order; sorting compares paths as text, so "10.png" comes
    // before "2.png".
    std::sort(pictures.begin(), pictures.end());
    return pictures;
}
