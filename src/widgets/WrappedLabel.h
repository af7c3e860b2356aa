// A plain-text label whose text wraps, its text shaped once for every width it is measured at (where
// TextLines takes the text; otherwise laid out once per width). QLabel finds its sizes by laying the
// whole text out up to six times (at trial widths, on one line, broken at every word), and again for
// each height for width asked, each layout shaping it anew: for a paragraph, most of a screen's start.
#pragma once

#include "widgets/TextLines.h"

#include <QLabel>

#include <map>
#include <optional>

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
    void forget() const;

    mutable QString m_measuredText;
    mutable std::map<int, QSize> m_sizes;     // by contents width
    mutable std::optional<TextLines> m_lines; // the text shaped once, where it can be
    mutable bool m_shapeTried = false;
};
