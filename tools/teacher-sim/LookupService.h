// The remote access lookup service, as teacher-sim plays it: its one teacher code leads to its own
// listening address and port; any other code gets a message.
#pragma once

#include "HttpExchange.h"

#include <QString>

struct LookupServiceConfig {
    QString teacherCode; // compared without regard to letter case
    QString serverAddress;
    quint16 serverPort = 0;
    QString teacherName = QStringLiteral("Giulia");
    QString teacherSurname = QStringLiteral("Ferri");
};

// The answer to one request: POST /ClientManager.asmx/GetIP with the form fields LNG and CODDOC.
HttpResponse LookupServiceReply(const LookupServiceConfig &config, const HttpRequest &request);
