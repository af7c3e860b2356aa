/*
 * Blocks the caller for a fixed 700 ms while a local event loop keeps handling events.
 */
#include "RenderWidget.h"

#include <QEventLoop>
#include <QTimer>
#include <QWidget>

namespace {
constexpr int SettleMs = 700; // longer than the half-second fades
}

void settleLooks()
{
    QEventLoop settling;
    QTimer::singleShot(SettleMs, &settling, &QEventLoop::quit);
    settling.exec();
}
