/*
 * Copies the build's constants into the client state and turns the version text into one
 * comparable number.
 */
#include "shell/AppInfo.h"

#include "BuildConfig.h"

int ParseVersion(const QString &version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    // A missing or non-numeric part counts as 0, so "2.5" gives 2050000.
    const auto part = [&parts](int i) { return i < parts.size() ? parts[i].toInt() : 0; };
    return part(0) * 1000000 + part(1) * 10000 + part(2) * 100;
}

void InitApplicationValues(ClientState &state)
{
    state.SuiteName = QString::fromUtf8(BuildConfig::SuiteName);
    state.ProductName = QString::fromUtf8(BuildConfig::ProductName);
    state.AuthorURL = QString::fromUtf8(BuildConfig::AuthorUrl);
    // Joins the two names assigned above, so it has to come after them.
    state.AppTitle = state.SuiteName + QLatin1Char(' ') + state.ProductName;
    state.AppVersion = QString::fromUtf8(BuildConfig::Version);
    state.VersionNumber = ParseVersion(state.AppVersion);
#ifdef Q_OS_WIN
    state.PlatformIndex = 0;
#else
    state.PlatformIndex = 1;
#endif
}

QString CopyrightText()
{
    return QString::fromUtf8(BuildConfig::Copyright);
}
