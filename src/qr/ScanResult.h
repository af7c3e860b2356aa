// What a finished scan means: the progress dots, and what a decoded text leads to.
#pragma once

#include <QString>

#include <optional>

// The progress label after one more scan: the base text followed by one to eleven dots, one more per
// scan, back to one after eleven.
QString NextScanProgress(const QString &shown, const QString &base);

enum class ScanOutcome {
    NothingFound,     // no code in the frame: scanning goes on
    AddressStored,    // a server address, now the stored local-mode address
    AddressNotStored, // a server address that could not be written: the stored one is unchanged
    NotAnAddress,     // a code holding anything else
};

// Stores a decoded server address as the only line of the local-mode address file (replaced
// atomically); anything else is left unstored.
ScanOutcome TakeScanResult(const std::optional<QString> &text, const QString &netLocalFilePath);
