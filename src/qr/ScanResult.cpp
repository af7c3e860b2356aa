/*
 * Works out the progress label's next text and sorts a scan's text into an outcome, writing the
 * file only for a valid address.
 */
#include "qr/ScanResult.h"

#include "codec/Fields.h"
#include "shell/SettingsFiles.h"

QString NextScanProgress(const QString &shown, const QString &base)
{
    // Only lengths are compared: with a 4-character base, 14 characters grow to 15, and 15 restart
    // at 5.
    const QString start = shown.size() > base.size() + 10 ? base : shown;
    return start + QLatin1Char('.');
}

ScanOutcome TakeScanResult(const std::optional<QString> &text, const QString &netLocalFilePath)
{
    if (!text)
        return ScanOutcome::NothingFound;
    if (!IsValidIPAddress(*text))
        return ScanOutcome::NotAnAddress;
    return WriteLines(netLocalFilePath, {*text}) ? ScanOutcome::AddressStored : ScanOutcome::AddressNotStored;
}
