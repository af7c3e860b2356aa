/*
 * Scales a screen of fixed boxes by the ratio of its font to the default font. GrowWithTexts
 * attaches a filter object that records the designed boxes once, then computes every box from that
 * record at once and at each font change, so rounding never accumulates. The controls must already
 * stand unscaled in their designed places when it is called.
 */
#include "screen/TextGrowth.h"

#include "shell/FontSetup.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

double textGrowth(const QWidget *screen)
{
    // A smaller font gives 1.0, so no box shrinks below its design.
    return std::max(1.0, screen->font().pointSizeF() / DefaultFont().pointSizeF());
}

QRect scaled(const QRect &box, double by)
{
    // Each value is rounded by itself: by 1.25, a box at 10, 20 of 101 by 30 becomes 13, 25, 126
    // by 38.
    const auto times = [by](int length) { return int(std::lround(length * by)); };
    return {times(box.x()), times(box.y()), times(box.width()), times(box.height())};
}

// Only the plain frames that group a screen's controls are entered: a control's own parts follow it.
bool groupsControls(const QWidget *widget)
{
    return widget->metaObject()->className() == QByteArrayLiteral("QFrame");
}

void collectBoxes(QWidget *parent, std::vector<std::pair<QWidget *, QRect>> &boxes)
{
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        boxes.emplace_back(child, child->geometry());
        if (groupsControls(child))
            collectBoxes(child, boxes);
    }
}

class TextGrowth : public QObject
{
public:
    TextGrowth(QWidget *screen, std::function<QSize()> designed)
        : QObject(screen), m_screen(screen), m_designed(std::move(designed))
    {
        collectBoxes(screen, m_boxes);
        screen->installEventFilter(this);
        grow();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_screen && event->type() == QEvent::FontChange)
            grow();
        return QObject::eventFilter(watched, event);
    }

private:
    void grow()
    {
        const double by = textGrowth(m_screen);
        for (const auto &[child, box] : m_boxes)
            child->setGeometry(scaled(box, by));
        m_screen->setFixedSize(GrownSize(m_screen, m_designed()));
    }

    QWidget *m_screen;
    std::function<QSize()> m_designed;
    std::vector<std::pair<QWidget *, QRect>> m_boxes;
};

} // namespace

QSize GrownSize(const QWidget *screen, QSize designed)
{
    return scaled(QRect(QPoint(), designed), textGrowth(screen)).size();
}

void GrowWithTexts(QWidget *screen, std::function<QSize()> designed)
{
    // The screen owns the object as its QObject parent and deletes it.
    new TextGrowth(screen, std::move(designed));
}
