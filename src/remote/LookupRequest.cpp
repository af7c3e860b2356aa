// Where a lookup goes and what it sends, as plain values: kept apart from the lookup itself, so that
// the client names the service without linking Qt Network (the lookup runs in the network module).
#include "remote/RemoteLookup.h"

#include "BuildConfig.h"

#include <array>

QUrl BuiltLookupService()
{
    return QUrl(QString::fromUtf8(BuildConfig::LookupUrl));
}

QUrl LookupEndpoint(const QUrl &service)
{
    QUrl url = service;
    url.setPath(QStringLiteral("/ClientManager.asmx/GetIP"));
    return url;
}

QByteArray LookupFormBody(quint8 language, const QString &teacherCode)
{
    static const std::array<QByteArray, 3> codes{"EN", "IT", "PT"};
    const QByteArray lng = language < codes.size() ? codes[language] : codes[0];
    return "LNG=" + QUrl::toPercentEncoding(QString::fromLatin1(lng)) +
           "&CODDOC=" + QUrl::toPercentEncoding(teacherCode);
}
