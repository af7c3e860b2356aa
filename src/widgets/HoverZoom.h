// Enlargement under the pointer: a text box whose text does not fit grows to show all of it, the
// question picture opens from its thumbnail to its own size (also from the keyboard), and the
// instruction icon shows the instruction bar. Everything returns as it was when the pointer leaves.
//
// Qt draws a widget only inside its parent, so an enlarged widget stays within its parent's area:
// a box grows downwards over the boxes below it, upwards when it meets the parent's bottom edge,
// and never past the parent's height; the picture never past its parent's size. Raising a box
// therefore only raises it among its siblings; raising its ancestors would gain no room and would
// bury the floating notices under the question page.
//
// A box that its window lays out anew while the pointer is over it (the page settling after it was
// shown, a resize) stays where it is put and no longer counts as enlarged: putting back the place it
// had before would undo the layout.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>

class QKeyEvent;
class QLabel;
class QPropertyAnimation;
class QWidget;

inline constexpr int BoxGrowMs = 500;
inline constexpr int PictureZoomMs = 300;

// The box's rectangle once grown to show `neededHeight` pixels inside a parent `parentHeight`
// high: unchanged when it already shows that much; otherwise it keeps its top while it can, always
// covers its old rectangle and never leaves the parent.
QRect GrownBox(const QRect &box, int neededHeight, int parentHeight);

// The height a box needs to show the whole of what it holds at its present width: for a scroll
// area, its frame and padding plus its contents' height beside a scroll bar.
int NeededHeight(const QWidget *box);

// The picture's thumbnail: a square as high as the anchor bar, at the bar's right end.
QRect PictureThumbnail(const QRect &anchor);

// The opened picture, its bottom right corner at the anchor bar's: the picture's own size, but at
// least as large as the thumbnail (so the pointer over the thumbnail stays over the opened picture
// and it cannot flicker) and at most the parent's size, keeping its proportions where the two
// limits allow.
QRect OpenedPicture(const QRect &anchor, const QSize &picture, const QSize &parent);

class HoverZoom : public QObject
{
    Q_OBJECT

public:
    explicit HoverZoom(QObject *parent = nullptr);

    // A box (a scroll area holding rich text, or a text control of automatic height) that grows to
    // show its whole text while the pointer is over it, and snaps back when the pointer leaves.
    void addTextBox(QWidget *box);

    // Hovering `picture` (shown in `panel`, which sits as a thumbnail on the right end of `anchor`)
    // opens the panel; leaving closes it back to the thumbnail. The anchor's parent is the panel's
    // parent or one of its descendants. Only a visible picture in an enabled panel opens.
    // The keyboard does the same: the picture takes the focus, Enter or Space opens it and closes it
    // again, Escape closes it, and so does the focus leaving it.
    void setPicture(QWidget *panel, QLabel *picture, QWidget *anchor);

    // Hovering `icon` fades `bar` in; leaving hides it.
    void setInstructionIcon(QWidget *icon, QWidget *bar);

    // Puts every enlarged box and the picture back at once and forgets them; call before the next
    // question's boxes are laid out.
    void reset();

    // Off: resets and ignores the pointer until switched on again.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void enterBox(QWidget *box);
    void leaveBox(QWidget *box);
    // Puts a box back where it was before it grew.
    void putBack(QWidget *box, const QRect &rect);
    // Whether the box's latest move or resize is a step of its own growing.
    bool isGrowing(QWidget *box) const;
    void openPicture();
    void closePicture();
    // Whether the key, pressed on the picture, was one that opens or closes it.
    bool pictureKey(const QKeyEvent *key);
    QRect anchorRect() const;
    void watch(QWidget *widget);
    void animate(QWidget *widget, const QRect &to, int ms);
    void stop(QWidget *widget);

    QHash<QWidget *, QPointer<QPropertyAnimation>> m_animations;
    QHash<QWidget *, QRect> m_saved;
    QPointer<QWidget> m_panel;
    // A label, kept as a widget: the events it sends while destroyed come when it is no longer a label.
    QPointer<QWidget> m_picture;
    QPointer<QWidget> m_anchor;
    QPointer<QWidget> m_icon;
    QPointer<QWidget> m_bar;
    bool m_pictureOpen = false;
    bool m_enabled = true;
    bool m_puttingBack = false;
};
