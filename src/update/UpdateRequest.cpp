// What an update check is given, as plain values: kept apart from the check itself, so that the
// client makes them without linking Qt Network (the check runs in the network module).
#include "update/UpdateCheck.h"

#include "BuildConfig.h"

#include <algorithm>
#include <climits>

UpdateRequest UpdateRequestOf(const ClientState &state)
{
    return {state.VersionFileURL, state.VersionFileLocal, state.PackageURL, state.PackageLocal,
            state.VersionNumber};
}

UpdateSettings BuildUpdateSettings()
{
    return {QByteArray::fromHex(BuildConfig::UpdatePublicKey)};
}

int PackageDeadlineMs(const UpdateSettings &settings, qint64 length)
{
    // Whole seconds first: a signed length of up to 18 digits times 1000 would not fit.
    const qint64 seconds = length / std::max<qint64>(settings.PackageMinBytesPerSecond, 1);
    const qint64 ms = settings.PackageDeadlineFloorMs + std::min<qint64>(seconds, INT_MAX / 1000) * 1000;
    return int(std::min<qint64>(ms, INT_MAX));
}
