#include "screen/StartScreens.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>

#include <algorithm>

StartScreens::StartScreens(QWidget *window) : QScrollArea(window)
{
    setObjectName(QStringLiteral("ScrollStartScreens"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("StartScreensContent"));
    m_centre = new QGridLayout(content);
    m_centre->setContentsMargins(10, 10, 10, 10); // a screen that fills the window keeps off its edges
    setWidget(content);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { keepInView(now); });
}

void StartScreens::add(QWidget *screen)
{
    m_centre->addWidget(screen, 0, 0, Qt::AlignCenter);
    screen->installEventFilter(this);
    showWhileAScreenIs();
}

bool StartScreens::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        showWhileAScreenIs();
    return QScrollArea::eventFilter(watched, event);
}

void StartScreens::showWhileAScreenIs()
{
    const QList<QWidget *> screens = widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    setVisible(std::any_of(screens.begin(), screens.end(), [](QWidget *s) { return !s->isHidden(); }));
}

// Tab, or the program, may move the focus to a control scrolled out of view.
void StartScreens::keepInView(QWidget *focused)
{
    if (focused && isVisible() && widget()->isAncestorOf(focused))
        ensureWidgetVisible(focused);
}
