// The real window on the offscreen platform over a data folder of its own, as the benchmarks that show
// questions use it: prepared as the client's start-up prepares it, at a fixed size, shown.
#pragma once

#include "app/ClientWindow.h"
#include "screen/TFormDom.h"
#include "shell/ScriptedDialogs.h"

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

struct BenchWindow {
    QTemporaryDir home;
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormDom> form;

    BenchWindow()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        PrepareClient();
        form = MakeClientWindow(dialogs);
        form->resize(1000, 700);
        form->show();
    }
};
