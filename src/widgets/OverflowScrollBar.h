// The vertical scroll bar of a text box, shown only when its text overflows.
//
// With its vertical bar "as needed", QScrollArea lays a height-for-width widget out at a second,
// narrower width every time the widget changes, to learn whether a bar would help; for a rich text
// that is a second full layout of the text. While the bar is hidden and the widget fits the area at
// its full width, the bar is turned off instead, which spares that trial; once the widget no longer
// fits, or while the bar shows, it is "as needed" again and QScrollArea decides as it always does.
// The bar therefore shows exactly when it would without this.
#pragma once

#include <QObject>

class QScrollArea;

class OverflowScrollBar : public QObject
{
    Q_OBJECT

public:
    // Takes over the vertical bar of area when that bar is "as needed"; does nothing otherwise or
    // when area has one already. Owned by area.
    static void manage(QScrollArea *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit OverflowScrollBar(QScrollArea *area);
    void fit();

    QScrollArea *m_area;
    // What the filter watches, as plain objects: the area and its viewport send events while they are
    // destroyed, when the area is no scroll area any more and none of its members may be called.
    const QObject *m_watchedArea;
    const QObject *m_watchedViewport;
};
