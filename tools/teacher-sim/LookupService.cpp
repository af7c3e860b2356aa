/*
 * Answers one lookup request without keeping any state. The target is checked first, then the
 * method, then the teacher code, and the first check that fails decides the reply. An unknown code
 * still gets status 200, so the client has to read MSG to tell success from failure.
 */
#include "LookupService.h"

#include <QXmlStreamWriter>

namespace {

// The message for an unknown code, in the language asked for (EN, IT, PT; English otherwise).
QString unknownCodeMessage(const QString &language)
{
    if (language == QLatin1String("IT"))
        return QStringLiteral("Codice docente sconosciuto.");
    if (language == QLatin1String("PT"))
        return QStringLiteral("Código de professor desconhecido.");
    return QStringLiteral("Unknown teacher code.");
}

// The writer escapes characters such as & and < in the texts, so a name may contain them. An empty
// argument still produces its element, which keeps the document's shape the same for both
// outcomes.
QByteArray clientDocument(const QString &msg, const QString &address, const QString &port,
                          const QString &name, const QString &surname)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("CLIENT"));
    xml.writeTextElement(QStringLiteral("MSG"), msg);
    xml.writeTextElement(QStringLiteral("PRIPSV"), address);
    xml.writeTextElement(QStringLiteral("PRPORTSV"), port);
    xml.writeTextElement(QStringLiteral("PRNAME"), name);
    xml.writeTextElement(QStringLiteral("PRSURN"), surname);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

} // namespace

HttpResponse LookupServiceReply(const LookupServiceConfig &config, const HttpRequest &request)
{
    if (request.target != "/ClientManager.asmx/GetIP")
        return {404, "text/plain", "not found\n"};
    if (request.method != "POST")
        return {405, "text/plain", "POST only\n"};
    const QMap<QString, QString> form = FormFields(request.body);
    const QString code = form.value(QStringLiteral("CODDOC"));
    const QByteArray xmlType = "text/xml; charset=utf-8";
    // The test for an empty code matters when the configured code is empty too: a request without
    // CODDOC would otherwise compare equal and be given the address.
    if (code.compare(config.teacherCode, Qt::CaseInsensitive) != 0 || code.isEmpty())
        return {200, xmlType,
                clientDocument(unknownCodeMessage(form.value(QStringLiteral("LNG"))), {}, {}, {}, {})};
    return {200, xmlType,
            clientDocument(QStringLiteral("OK"), config.serverAddress, QString::number(config.serverPort),
                           config.teacherName, config.teacherSurname)};
}
