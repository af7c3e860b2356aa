#include "widgets/WrappedLabel.h"

#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

namespace {
constexpr int Unbounded = 2000; // a height no paragraph of a screen reaches
}

WrappedLabel::WrappedLabel(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
}

QSize WrappedLabel::textSize(int width) const
{
    forgetIfChanged();
    const auto known = m_sizes.find(width);
    if (known != m_sizes.end())
        return known->second;
    if (!m_shapeTried) {
        m_lines = TextLines::Shape(text(), font());
        m_shapeTried = true;
    }
    // Measured as QLabel measures: from the top, whatever the vertical alignment it is drawn with.
    const Qt::Alignment alignment = this->alignment() & ~Qt::AlignVertical_Mask;
    const QSize rectangle(width, Unbounded);
    const QSize size =
        m_lines ? m_lines->bounds(rectangle, alignment)
                : fontMetrics()
                      .boundingRect(QRect(QPoint(), rectangle), int(alignment) | Qt::TextWordWrap, text())
                      .size();
    return m_sizes.emplace(width, size).first->second;
}

// The sizes of another text or font are of no use: QLabel::setText cannot be overridden, so the text
// measured is kept with its sizes.
void WrappedLabel::forgetIfChanged() const
{
    if (m_measuredText == text())
        return;
    m_measuredText = text();
    forget();
}

void WrappedLabel::forget() const
{
    m_sizes.clear();
    m_lines.reset();
    m_shapeTried = false;
}

void WrappedLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        forget();
    QLabel::changeEvent(event);
}

int WrappedLabel::extraWidth() const
{
    const QMargins margins = contentsMargins();
    return margins.left() + margins.right() + 2 * margin() + std::max(indent(), 0);
}

int WrappedLabel::extraHeight() const
{
    const QMargins margins = contentsMargins();
    return margins.top() + margins.bottom() + 2 * margin();
}

// QLabel's choice for a wrapped text: about 80 characters wide, or a half or a quarter of that where
// the text would take few lines.
QSize WrappedLabel::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int width = std::min(metrics.averageCharWidth() * 80, maximumWidth()) - extraWidth();
    QSize size = textSize(width);
    if (size.height() < 4 * metrics.lineSpacing() && size.width() > width / 2)
        size = textSize(width / 2);
    if (size.height() < 2 * metrics.lineSpacing() && size.width() > width / 4)
        size = textSize(width / 4);
    return size + QSize(extraWidth(), extraHeight());
}

QSize WrappedLabel::minimumSizeHint() const
{
    ensurePolished();
    // At a width of one pixel every word stands on a line of its own: the widest is the longest word.
    return QSize(textSize(1).width() + extraWidth(), fontMetrics().height() + extraHeight());
}

int WrappedLabel::heightForWidth(int width) const
{
    ensurePolished();
    return textSize(std::max(width - extraWidth(), 1)).height() + extraHeight();
}
