/*
 * Draws icons from SVG files through an icon engine that parses and renders on demand, and gives
 * such icons to buttons that name one in a property. Painting asks pixmap() for the size in device
 * pixels; it answers from a cache, renders the SVG for the normal and active modes, or has the
 * style alter the normal picture for the others. Parsed file and cache belong to one engine, and a
 * clone starts without either.
 */
#include "widgets/SvgIcon.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <map>
#include <memory>
#include <tuple>

namespace {

class SvgIconEngine : public QIconEngine
{
public:
    explicit SvgIconEngine(const QString &file) : m_file(file) {}

    QIconEngine *clone() const override { return new SvgIconEngine(m_file); }
    QString key() const override { return QStringLiteral("VqSvgIcon"); }
    QString iconName() override { return m_file; }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        QSize fitted = renderer().defaultSize();
        if (fitted.isEmpty())
            return {};
        // A picture of 40 by 20 asked for at 32 by 32 comes out as 32 by 16.
        fitted.scale(size, Qt::KeepAspectRatio);
        return fitted;
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // The key holds the size asked for, not the fitted one, and leaves out the state because
        // on and off look the same.
        const auto key = std::make_tuple(size.width(), size.height(), int(mode));
        if (const auto found = m_pixmaps.find(key); found != m_pixmaps.end())
            return found->second;
        // The recursion ends after one step, since it asks for Normal, and it leaves the normal
        // picture cached as well.
        QPixmap drawn = mode == QIcon::Normal || mode == QIcon::Active
                            ? render(actualSize(size, mode, state))
                            : derived(pixmap(size, QIcon::Normal, state), mode);
        m_pixmaps.emplace(key, drawn);
        return drawn;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // On a screen of ratio 2, a 16 by 16 rectangle gets a 32 by 32 pixmap, which keeps it
        // sharp.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    // Asking this parses the file if nothing has done so yet.
    bool isNull() override { return !renderer().isValid(); }

private:
    QSvgRenderer &renderer()
    {
        if (!m_renderer)
            m_renderer = std::make_unique<QSvgRenderer>(m_file);
        return *m_renderer;
    }

    QPixmap render(const QSize &size)
    {
        if (size.isEmpty())
            return {};
        QPixmap drawn(size);
        // A new pixmap's contents are undefined, so it is cleared before the SVG is drawn over it.
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        renderer().render(&painter);
        return drawn;
    }

    // The disabled and selected looks, as the style derives them for any icon.
    static QPixmap derived(const QPixmap &normal, QIcon::Mode mode)
    {
        if (normal.isNull())
            return normal;
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, normal, &option);
    }

    QString m_file;
    std::unique_ptr<QSvgRenderer> m_renderer;
    std::map<std::tuple<int, int, int>, QPixmap> m_pixmaps;
};

} // namespace

QIcon SvgIcon(const QString &file)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new SvgIconEngine(file));
}

QString PictureFile(const QString &name)
{
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

void SetSvgIcons(QWidget *part)
{
    // findChildren leaves out the widget itself, so a part that is a button is added by hand.
    // Buttons without the property keep the icon they have.
    QList<QAbstractButton *> buttons = part->findChildren<QAbstractButton *>();
    if (auto *self = qobject_cast<QAbstractButton *>(part))
        buttons.prepend(self);
    for (QAbstractButton *button : buttons)
        if (const QString name = button->property("svgIcon").toString(); !name.isEmpty())
            button->setIcon(SvgIcon(PictureFile(name)));
}
