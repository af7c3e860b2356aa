#include "widgets/TextLines.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QRectF>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// A blank a line may end on, as a layout tells them: a no-break space is part of its word.
bool isBlank(QChar c)
{
    return c.isSpace() && c.decompositionTag() != QChar::NoBreak;
}

bool onlyLayoutsTake(QChar c)
{
    switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI:
    case QChar::DirAN:
        return true;
    default:
        break;
    }
    return c.isMark() || c.isSurrogate() || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r') || c == QChar::SoftHyphen || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

bool takenByLines(const QString &text, const QFont &font)
{
    // Blanks that open or end a text stand on lines of their own where they do not fit.
    if (text.isEmpty() || isBlank(text.front()) || isBlank(text.back()) ||
        std::any_of(text.begin(), text.end(), onlyLayoutsTake))
        return false;
    const QRawFont own = QRawFont::fromFont(font);
    return std::all_of(text.begin(), text.end(), [&](QChar c) { return own.supportsCharacter(c); });
}

} // namespace

TextLines::TextLines(TextLines &&) noexcept = default;
TextLines &TextLines::operator=(TextLines &&) noexcept = default;
TextLines::~TextLines() = default;

std::optional<TextLines> TextLines::Shape(const QString &text, const QFont &font)
{
    if (!takenByLines(text, font))
        return std::nullopt;
    TextLines lines;
    lines.m_layout = std::make_unique<QTextLayout>(text, font);
    lines.m_layout->beginLayout();
    QTextLine line = lines.m_layout->createLine();
    line.setLineWidth(1e7); // one line: the whole text as it is shaped
    lines.m_layout->endLayout();
    lines.m_lineHeight = line.ascent() + line.descent();
    const QFontMetricsF metrics(font);
    lines.m_leading = metrics.leading();
    lines.m_largestOverhang = std::max<qreal>(0, -metrics.minRightBearing());

    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    const int length = int(text.size());
    for (int at = 0; at < length;) {
        Word word;
        word.Left = line.cursorToX(at);
        word.AfterBlank = at > 0 && isBlank(text.at(at - 1));
        do {
            ++at;
            breaks.setPosition(at);
        } while (at < length && !isBlank(text.at(at)) && !breaks.isAtBoundary());
        word.Right = line.cursorToX(at);
        word.LastCharacter = at - 1;
        lines.m_words.push_back(word);
        while (at < length && isBlank(text.at(at)))
            ++at;
    }
    return lines;
}

// How far the word's last glyph (the first of its character's cluster) is drawn past its advance,
// which a layout keeps room for at the end of a line; bearings are taken against the advance in whole
// pixels, as glyphs are kept.
qreal TextLines::overhang(const Word &word) const
{
    if (word.Overhang)
        return *word.Overhang;
    word.Overhang = 0;
    const QList<QGlyphRun> runs = m_layout->glyphRuns(word.LastCharacter, 1);
    if (!runs.isEmpty() && !runs.first().glyphIndexes().isEmpty()) {
        const QRawFont font = runs.first().rawFont();
        const quint32 glyph = runs.first().glyphIndexes().first();
        const qreal advance = std::round(font.advancesForGlyphIndexes({glyph}).value(0).x());
        word.Overhang = std::max<qreal>(0, font.boundingRect(glyph).right() - advance);
    }
    return *word.Overhang;
}

// As a layout decides: a word whose end, with the largest overhang the font has, is within the room
// fits without looking at its own glyph.
bool TextLines::fits(const Word &first, const Word &word, qreal room) const
{
    const qreal width = word.Right - first.Left;
    if (width + m_largestOverhang <= room)
        return true;
    return width + overhang(word) <= room;
}

// A line keeps room for its last glyph's overhang, unless it ends on blanks.
qreal TextLines::lineWidth(std::size_t first, std::size_t last) const
{
    const std::size_t next = last + 1;
    const bool endsOnBlanks = next < m_words.size() && m_words[next].AfterBlank;
    return m_words[last].Right - m_words[first].Left + (endsOnBlanks ? 0 : overhang(m_words[last]));
}

QSize TextLines::bounds(QSize rectangle, Qt::Alignment alignment) const
{
    const qreal room = std::max(0, rectangle.width());
    qreal widest = 0;
    int count = 0;
    for (std::size_t first = 0; first < m_words.size(); ++count) {
        // The first word goes on the line whatever its width.
        std::size_t last = first;
        while (last + 1 < m_words.size() && fits(m_words[first], m_words[last + 1], room))
            ++last;
        widest = std::max(widest, lineWidth(first, last));
        first = last + 1;
    }
    // Lines stand on whole pixels, the font's leading between them.
    qreal height = -m_leading;
    for (int i = 0; i < count; ++i)
        height = std::ceil(height + m_leading) + m_lineHeight;
    qreal x = 0;
    qreal y = 0;
    if (alignment & Qt::AlignRight)
        x = rectangle.width() - widest;
    else if (alignment & Qt::AlignHCenter)
        x = (rectangle.width() - widest) / 2;
    if (alignment & Qt::AlignBottom)
        y = rectangle.height() - height;
    else if (alignment & Qt::AlignVCenter)
        y = (rectangle.height() - height) / 2;
    return QRectF(x, y, widest, height).toAlignedRect().size();
}
