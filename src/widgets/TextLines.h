// A plain paragraph shaped once, then broken into lines at any width as a word-wrapping QTextLayout
// breaks it. A layout shapes its whole text again for every width it is given, and shaping is most
// of what measuring a paragraph costs; a label asked for its height at several widths pays it once.
// Taken only where the font itself has every character (no fallback font's line heights) and the text
// runs left to right without marks, tabs, forced breaks, soft hyphens or blanks that open or end it;
// for any other text Shape gives nothing and the caller measures with a layout.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QTextLayout;

class TextLines
{
public:
    static std::optional<TextLines> Shape(const QString &text, const QFont &font);

    TextLines(TextLines &&) noexcept;
    TextLines &operator=(TextLines &&) noexcept;
    ~TextLines();

    // What QFontMetrics::boundingRect gives for the text wrapped at words in a rectangle of that size
    // at (0, 0), aligned so.
    QSize bounds(QSize rectangle, Qt::Alignment alignment) const;

private:
    TextLines() = default;

    struct Word {
        qreal Left = 0;  // where it starts on the unbroken line
        qreal Right = 0; // where it ends, without the blanks after it
        int LastCharacter = 0;
        bool AfterBlank = false;
        mutable std::optional<qreal> Overhang; // found only where a line's end depends on it
    };

    bool fits(const Word &first, const Word &word, qreal room) const;
    qreal lineWidth(std::size_t first, std::size_t last) const;
    qreal overhang(const Word &word) const;

    std::unique_ptr<QTextLayout> m_layout; // the text on one line, as it was shaped
    std::vector<Word> m_words;
    qreal m_lineHeight = 0;
    qreal m_leading = 0;
    qreal m_largestOverhang = 0;
};
