// What the test camera points at: one PNG picture, or a folder whose PNG pictures it shows in name
// order, over and over. The camera is plugged in while that file or folder exists.
#pragma once

#include <string>
#include <vector>

bool CameraPluggedIn(const std::string &location);

// The pictures to show, in order; empty when the location is gone or holds no picture.
std::vector<std::string> CameraPictures(const std::string &location);
