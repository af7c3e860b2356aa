// The grid of an ordering or matching question: one row per right text, which the student puts in
// order by dragging whole rows or by keyboard (Alt or Ctrl with Up/Down). Column 0 shows the text as
// rich text; the hidden column 1 holds, in decimal, the number of the pair whose text is in the
// row. The row order is the answer.
#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTableWidget>

#include "widgets/RegisteredPictures.h"

class RichTextDelegate;

class OrderingGrid : public QTableWidget
{
    Q_OBJECT

public:
    explicit OrderingGrid(QWidget *parent = nullptr);

    // One row per text, top to bottom; row r shows richTexts[r] and holds pairNumbers[r].
    void setRows(const QStringList &richTexts, const QList<int> &pairNumbers);
    // The pair number of each row, top to bottom.
    QList<int> pairOrder() const;

    // The pictures that `<img src="NAME">` may show, owned by the caller; nullptr shows none.
    void setPictures(const QHash<QString, QImage> *pictures);

    // What a screen reader says for a row: %1 its plain text, %2 its position, %3 the row count.
    void setPositionFormat(const QString &format);
    // Says what the rows' pictures are (a formula by its text alternative) in the rows' names.
    void setPictureDescriber(PictureDescriber describe);

    // Shares the visible height equally among the rows.
    void fitRowsToHeight();

    // Moves a row so that it ends up at row `to`, keeping it the selected one.
    void moveRow(int from, int to);

Q_SIGNALS:
    void rowsMoved();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dropEvent(QDropEvent *event) override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QTableWidgetItem *> &items) const override;

private:
    int draggedRow(const QMimeData *carried) const;
    int insertionRowAt(int y) const;
    void describeRows();

    RichTextDelegate *m_delegate;
    QString m_positionFormat;
    PictureDescriber m_describe;
};
