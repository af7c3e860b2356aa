// How the student wants the window to look: the high-contrast colours and the size of the texts,
// kept in a settings file of the workstation.
#pragma once

#include <QString>

inline constexpr int NormalTextPercent = 100;
inline constexpr int LargestTextPercent = 200;
inline constexpr int TextPercentStep = 25;

struct LookSettings {
    bool HighContrast = false;
    int TextPercent = NormalTextPercent; // NormalTextPercent … LargestTextPercent

    bool operator==(const LookSettings &) const = default;
};

// One line a setting, "HighContrast=1" and "TextPercent=150"; a missing file, an unknown line or a
// value out of range leaves that setting at its default.
LookSettings ReadLookSettings(const QString &path);
bool WriteLookSettings(const QString &path, const LookSettings &looks);

// The text size one step larger (direction > 0), smaller (< 0) or back to normal (0), within bounds.
int NextTextPercent(int percent, int direction);
