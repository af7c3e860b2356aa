#include "screen/StartScreens.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>

#include <algorithm>

StartScreens::StartScreens(QWidget *window) : QScrollArea(window)
{
    setObjectName(QStringLiteral("ScrollStartScreens"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("StartScreensContent"));
    // Stretches around each screen centre it. (A grid would centre it too, but asks a screen whose
    // height follows its width for its height at the grid's whole width, laying it out in vain.)
    m_rows = new QVBoxLayout(content);
    m_rows->setContentsMargins(10, 10, 10, 10); // a screen that fills the window keeps off its edges
    m_rows->setSpacing(0);
    m_rows->addStretch();
    m_rows->addStretch();
    setWidget(content);
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget *, QWidget *now) { keepInView(now); });
}

// The screens are destroyed after this object has become a plain widget, and the focus leaves them
// then: the watch goes first.
StartScreens::~StartScreens()
{
    disconnect(m_focusWatch);
}

void StartScreens::add(QWidget *screen)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(screen);
    row->addStretch();
    m_rows->insertLayout(m_rows->count() - 1, row); // a hidden screen's row takes no room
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
