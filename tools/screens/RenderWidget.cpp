#include "RenderWidget.h"

#include <QEventLoop>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace {
constexpr int SettleMs = 700; // longer than the half-second fades
}

bool renderWidget(QWidget *widget, const QString &path)
{
    // Layout requests and polishing are posted events, and panels fade in (the clear
    // button of an edit): let them finish so the picture shows the settled look.
    QEventLoop settling;
    QTimer::singleShot(SettleMs, &settling, &QEventLoop::quit);
    settling.exec();
    return widget->grab().save(path);
}
