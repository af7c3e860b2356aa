/*
 * Enlarges text boxes and a picture panel while the pointer is over them, and shows a bar while it
 * is over an icon. Events of the watched widgets arrive in eventFilter, which hands them to the
 * enter, leave, open and close methods; these move widgets through one geometry animation per
 * widget, kept in m_animations. m_saved holds the rectangle each entered text box had before it
 * grew, and m_pictureOpen tells whether the picture is open or opening.
 */
#include "widgets/HoverZoom.h"

#include "widgets/Fades.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace {

int contentHeight(const QWidget *content, int width)
{
    return content->hasHeightForWidth() ? content->heightForWidth(width) : content->sizeHint().height();
}

} // namespace

// The box grows downwards and moves up only as far as the parent's bottom edge demands. A box at y
// 500, 100 high, that needs 300 in a parent of 700 ends at y 400; one that needs 900 gets y 0 and
// height 700. A box is not made smaller.
QRect GrownBox(const QRect &box, int neededHeight, int parentHeight)
{
    const int height = std::min(neededHeight, parentHeight);
    if (height <= box.height())
        return box;
    return {box.x(), std::min(box.y(), parentHeight - height), box.width(), height};
}

int NeededHeight(const QWidget *box)
{
    const auto *area = qobject_cast<const QScrollArea *>(box);
    if (!area || !area->widget())
        return contentHeight(box, box->width());
    const QWidget *viewport = area->viewport();
    const QScrollBar *bar = area->verticalScrollBar();
    // Measured at the width left beside a scroll bar: QScrollArea drops its bar only when the text
    // fits at such a width, and then the wider text needs no more room.
    const int width = viewport->width() - (bar->isVisibleTo(area) ? 0 : bar->sizeHint().width());
    // What the area has around its viewport is added back: an area of 120 with a viewport of 118
    // and a text of 200 needs 202.
    return area->height() - viewport->height() + contentHeight(area->widget(), width);
}

// A square as high as the anchor, at its right end: an anchor at x 10, 300 wide and 80 high, gives
// x 230 and side 80.
QRect PictureThumbnail(const QRect &anchor)
{
    const int side = anchor.height();
    return {anchor.x() + anchor.width() - side, anchor.y(), side, side};
}

QRect OpenedPicture(const QRect &anchor, const QSize &picture, const QSize &parent)
{
    if (picture.isEmpty())
        return PictureThumbnail(anchor);
    const int side = anchor.height();
    QSize size = picture;
    // An opened picture covers at least the thumbnail: with side 80, a picture of 40 by 20 becomes
    // 160 by 80.
    if (size.width() < side || size.height() < side)
        size = size.scaled(side, side, Qt::KeepAspectRatioByExpanding);
    // Fitting a long picture into the parent can make it thinner than the thumbnail, so the side
    // is enforced again at the cost of the proportions: 2000 by 100 in 800 by 600 gives 800 by 40,
    // then 800 by 80.
    if (size.width() > parent.width() || size.height() > parent.height())
        size = size.scaled(parent, Qt::KeepAspectRatio).expandedTo(QSize(side, side));
    QRect opened({}, size);
    // It opens up and to the left from the anchor's bottom right corner, and is pushed back where
    // that would cross the parent's left or top edge.
    opened.moveBottomRight(anchor.bottomRight());
    opened.moveTopLeft({std::max(opened.left(), 0), std::max(opened.top(), 0)});
    return opened;
}

HoverZoom::HoverZoom(QObject *parent) : QObject(parent) {}

void HoverZoom::addTextBox(QWidget *box)
{
    // Being in m_animations is also how eventFilter recognises a text box.
    watch(box);
    box->installEventFilter(this);
}

void HoverZoom::setPicture(QWidget *panel, QLabel *picture, QWidget *anchor)
{
    m_panel = panel;
    m_picture = picture;
    m_anchor = anchor;
    watch(panel);
    // Without focus the label would get neither the keys that open the picture nor the FocusOut
    // that closes it.
    picture->setFocusPolicy(Qt::StrongFocus);
    picture->installEventFilter(this);
}

void HoverZoom::setInstructionIcon(QWidget *icon, QWidget *bar)
{
    m_icon = icon;
    m_bar = bar;
    icon->installEventFilter(this);
}

void HoverZoom::reset()
{
    // m_saved is emptied first, so the Move and Resize events caused by putBack find no entry and
    // the loop runs over a copy nothing else changes.
    const QHash<QWidget *, QRect> saved = std::exchange(m_saved, {});
    for (auto box = saved.cbegin(); box != saved.cend(); ++box)
        putBack(box.key(), box.value());
    // While the picture is closing m_pictureOpen is already false, so the running animation is
    // checked as well.
    const QPropertyAnimation *zoom = m_animations.value(m_panel);
    const bool zooming = zoom && zoom->state() == QAbstractAnimation::Running;
    if (m_panel && m_anchor && (m_pictureOpen || zooming)) {
        stop(m_panel);
        m_panel->setGeometry(PictureThumbnail(anchorRect()));
    }
    m_pictureOpen = false;
}

void HoverZoom::setEnabled(bool enabled)
{
    if (!enabled)
        reset();
    m_enabled = enabled;
}

bool HoverZoom::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize) {
        // Placed by someone else: the place saved before it grew no longer holds.
        if (auto *box = qobject_cast<QWidget *>(watched);
            !m_puttingBack && m_saved.contains(box) && !isGrowing(box)) {
            // A growth still running would overwrite the new place at its next step.
            stop(box);
            m_saved.remove(box);
        }
        return false;
    }
    if (!m_enabled)
        return false;
    if (watched == m_picture && type == QEvent::KeyPress)
        return pictureKey(static_cast<QKeyEvent *>(event));
    if (watched == m_picture && type == QEvent::FocusOut)
        closePicture();
    if (type != QEvent::Enter && type != QEvent::Leave)
        return false;
    const bool entering = type == QEvent::Enter;
    if (watched == m_picture) {
        entering ? openPicture() : closePicture();
    } else if (watched == m_icon) {
        if (entering) {
            m_bar->raise();
            FadeIn(m_bar);
        } else {
            ClearFade(m_bar);
            m_bar->hide();
        }
    } else if (auto *box = qobject_cast<QWidget *>(watched); m_animations.contains(box)) {
        entering ? enterBox(box) : leaveBox(box);
    }
    return false;
}

void HoverZoom::enterBox(QWidget *box)
{
    box->raise();
    // A box still enlarged (its leave went missing) keeps the rectangle it had before.
    const QRect saved = m_saved.value(box, box->geometry());
    // The target is computed from the saved rectangle, not the current one, so entering again does
    // not move the box further up.
    m_saved.insert(box, saved);
    const QRect grown = GrownBox(saved, NeededHeight(box), box->parentWidget()->height());
    if (grown != box->geometry())
        animate(box, grown, BoxGrowMs);
}

void HoverZoom::leaveBox(QWidget *box)
{
    if (m_saved.contains(box))
        putBack(box, m_saved.take(box));
}

// Goes back at once, without animation. The flag keeps eventFilter from taking the resulting Move
// and Resize for a placement by someone else.
void HoverZoom::putBack(QWidget *box, const QRect &rect)
{
    stop(box);
    m_puttingBack = true;
    box->setGeometry(rect);
    m_puttingBack = false;
}

// Tells the animation's own steps from a foreign placement: during a step the geometry equals the
// animation's current value.
bool HoverZoom::isGrowing(QWidget *box) const
{
    const QPropertyAnimation *growth = m_animations.value(box);
    return growth && growth->state() == QAbstractAnimation::Running &&
           growth->currentValue().toRect() == box->geometry();
}

void HoverZoom::openPicture()
{
    const auto *label = qobject_cast<const QLabel *>(m_picture.data());
    if (!m_panel || !m_anchor || !label || !label->isVisible() || !m_panel->isEnabled())
        return;
    // Pixels are converted to layout units: 400 by 200 at a device pixel ratio of 2 counts as 200
    // by 100.
    const QSize picture = label->pixmap().deviceIndependentSize().toSize();
    m_panel->raise();
    m_pictureOpen = true;
    animate(m_panel, OpenedPicture(anchorRect(), picture, m_panel->parentWidget()->size()), PictureZoomMs);
}

void HoverZoom::closePicture()
{
    // Leave and FocusOut can both arrive for one opening; only the first starts the closing
    // animation.
    if (!m_pictureOpen)
        return;
    m_pictureOpen = false;
    m_panel->raise();
    animate(m_panel, PictureThumbnail(anchorRect()), PictureZoomMs);
}

bool HoverZoom::pictureKey(const QKeyEvent *key)
{
    // Keypad Enter comes with the keypad modifier.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!key->isAutoRepeat()) // a key held down would open and close it over and over
            m_pictureOpen ? closePicture() : openPicture();
        return true;
    case Qt::Key_Escape:
        // Escape means more elsewhere (a panel over the page): taken only to close the picture.
        if (!m_pictureOpen)
            return false;
        closePicture();
        return true;
    default:
        return false;
    }
}

// In the coordinates of the panel's parent, as setGeometry expects; that parent must be an
// ancestor of the anchor.
QRect HoverZoom::anchorRect() const
{
    return {m_anchor->mapTo(m_panel->parentWidget(), QPoint(0, 0)), m_anchor->size()};
}

void HoverZoom::watch(QWidget *widget)
{
    if (m_animations.contains(widget))
        return;
    // The animation is the widget's child and dies with it, so the entries must go too; the
    // handler uses the pointer only as a key.
    m_animations.insert(widget, new QPropertyAnimation(widget, "geometry", widget));
    connect(widget, &QObject::destroyed, this, [this, widget] {
        m_animations.remove(widget);
        m_saved.remove(widget);
    });
}

// Starts from the present geometry, so a zoom reversed halfway turns back without a jump. The
// widget must have gone through watch before.
void HoverZoom::animate(QWidget *widget, const QRect &to, int ms)
{
    QPropertyAnimation *animation = m_animations.value(widget);
    animation->stop();
    animation->setDuration(ms);
    animation->setStartValue(widget->geometry());
    animation->setEndValue(to);
    animation->start();
}

// Leaves the widget where the last step put it; a widget without an animation is ignored.
void HoverZoom::stop(QWidget *widget)
{
    if (QPropertyAnimation *animation = m_animations.value(widget))
        animation->stop();
}
