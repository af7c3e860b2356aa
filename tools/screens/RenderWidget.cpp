#include "RenderWidget.h"

#include <QEventLoop>
#include <QPixmap>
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

bool renderWidget(QWidget *widget, const QString &path)
{
    settleLooks();
    return widget->grab().save(path);
}
