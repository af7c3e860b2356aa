// What the process does before the window exists: application values, font, folders, settings
// files, language, example Tests. Runs on the main thread with the application object made.
#pragma once

#include <QStringList>

struct StartUpReport {
    QStringList UnwritableFolders; // data folders that could not be made or written into
    QStringList MissingExamples;   // example Tests neither in the work folder nor in the resources
};

StartUpReport PrepareWorkstation(const QString &executablePath);
