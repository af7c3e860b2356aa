// A plain-text label whose text wraps, measured with as few layouts of its text as a layout needs.
// QLabel finds its sizes by laying the whole text out up to six times (at trial widths, on one line,
// broken at every word), and again for each height for width asked: for a paragraph that is most of
// a screen's start.
#pragma once

#include <QLabel>

#include <map>

class WrappedLabel : public QLabel
{
public:
    explicit WrappedLabel(QWidget *parent = nullptr);

    QSize sizeHint() const override;        // as QLabel: the text at its trial widths
    QSize minimumSizeHint() const override; // its longest word, one line high
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    // Laid out within width (the contents' width), in the label's font.
    QSize textSize(int width) const;
    int extraWidth() const;
    int extraHeight() const;
    void forgetIfChanged() const;

    mutable QString m_measuredText;
    mutable std::map<int, QSize> m_sizes; // by contents width
};
