/*
 * Builds the application's style sheet from the embedded one and adjusts single widgets at run
 * time: their style properties, colours, pictures, sizes and places. InitScreenResources has to
 * run before ScreenStyleSheet, which otherwise finds no sheet and returns an empty one. Work that
 * waits for an event sits in small event filters, each a child of the widget it serves and
 * destroyed with it. A panel under PlaceOverWindow is moved again when FitPanelToTexts changes its
 * size.
 */
#include "screen/ScreenLooks.h"

#include "screen/StyleSheetLooks.h"
#include "shell/FontSetup.h"
#include "shell/LookSettings.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

// Watches its widget's show events and runs the work at the first one, then goes.
class FirstShowWatcher : public QObject
{
public:
    FirstShowWatcher(QWidget *widget, std::function<void()> work) : QObject(widget), m_work(std::move(work))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_work) {
            watched->removeEventFilter(this);
            // Taken out of the member before it runs: a show event caused by the work finds
            // nothing left to do, and the work survives even if it destroys the widget and this
            // watcher with it. The watcher goes by deleteLater because it is still inside its own
            // event filter.
            const std::function<void()> work = std::exchange(m_work, nullptr);
            deleteLater();
            work();
        }
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

// Resources of a static library are registered by hand, from outside any namespace.
static void registerEmbeddedResources()
{
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(style);
}

void InitScreenResources()
{
    registerEmbeddedResources();
}

QString ScreenStyleSheet(const LookSettings &looks, SheetRules rules)
{
    QFile file(QStringLiteral(":/style/quizmark.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString sheet = QString::fromUtf8(file.readAll());
    // The start rules are picked first, because StartSheet finds them by marks written as comments
    // and HighContrastSheet removes comments.
    if (rules == SheetRules::Start)
        sheet = StartSheet(sheet);
    if (looks.HighContrast)
        sheet = HighContrastSheet(sheet);
    if (looks.TextPercent != NormalTextPercent) {
        // Texts that take the default font grow with the others.
        const double points = DefaultFont().pointSizeF() * looks.TextPercent / 100;
        // Only the sheet's own sizes are scaled here, as the default is scaled already: 10 points
        // at 150 percent give 15. The general rule stands first, so that later rules of equal
        // weight win over it.
        sheet = QStringLiteral("QWidget { font-size: %1pt; }\n").arg(qRound(points)) +
                ScaledFontSizes(sheet, looks.TextPercent);
    }
    return sheet;
}

void SetStyleName(QWidget *widget, const QString &styleName)
{
    SetLookProperty(widget, "styleName", styleName);
}

void SetLookProperty(QWidget *widget, const char *property, const QString &value)
{
    if (widget->property(property).toString() == value)
        return;
    widget->setProperty(property, value);
    // Qt does not match property selectors again when a property changes; unpolishing and
    // polishing makes it do so.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

void SetTextColour(QWidget *widget, const QColor &colour)
{
    // This replaces the widget's whole own style sheet, so any other rule set there is lost.
    const QString sheet = QStringLiteral("color: %1;").arg(colour.name(QColor::HexArgb));
    if (widget->styleSheet() != sheet) // a new sheet re-styles the widget: only when it changes
        widget->setStyleSheet(sheet);
}

void WhenFirstShown(QWidget *widget, std::function<void()> work)
{
    new FirstShowWatcher(widget, std::move(work));
}

void SetPictureWhenShown(QLabel *label, const QString &file)
{
    WhenFirstShown(label, [label, file] {
        if (label->pixmap().isNull()) // a picture set since by the program stays
            label->setPixmap(QPixmap(file));
    });
}

void FitPanelToTexts(QWidget *panel, QSize designed)
{
    panel->ensurePolished(); // a hidden panel's controls take their looks' fonts only now
    // A button keeps its designed size, the minimum in the .ui, unless its text and icon need more.
    for (QPushButton *button : panel->findChildren<QPushButton *>()) {
        // The designed minimum is kept in a property at the first fit, since the minimum itself is
        // overwritten below. Without it a button could grow but not shrink back: designed 100 by
        // 30, it becomes 140 by 40 for a large text and 100 by 30 again for a small one.
        QVariant designedButton = button->property("designedMinimum");
        if (!designedButton.isValid()) {
            designedButton = button->minimumSize();
            button->setProperty("designedMinimum", designedButton);
        }
        button->setMinimumSize(button->sizeHint().expandedTo(designedButton.toSize()));
    }
    QLayout *layout = panel->layout();
    // Brings the layout up to date with the new button minimums before it is measured.
    layout->activate();
    const int width = std::max(designed.width(), layout->totalMinimumSize().width());
    // The height is asked for at the final width, as wrapped texts get lower when the panel is
    // wider.
    const int height =
        layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
    panel->resize(width, std::max(designed.height(), height));
}

namespace {

class Placement : public QObject
{
public:
    Placement(QWidget *panel, QPoint designed) : QObject(panel), m_panel(panel), m_designed(designed)
    {
        // Both are watched, since the room changes with the panel's size as well as the window's.
        // The panel must already have its parent here.
        panel->installEventFilter(this);
        panel->parentWidget()->installEventFilter(this);
        place();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            place();
        return QObject::eventFilter(watched, event);
    }

private:
    void place()
    {
        // A panel of 560 by 400 designed at (220, 240) in a window of 800 by 600 leaves room for
        // 240 by 200 and stands at (220, 200). Where the panel is larger than the window the room
        // is negative, and the panel stands at 0.
        const QSize room = m_panel->parentWidget()->size() - m_panel->size();
        m_panel->move(std::clamp(m_designed.x(), 0, std::max(0, room.width())),
                      std::clamp(m_designed.y(), 0, std::max(0, room.height())));
    }

    QWidget *m_panel;
    QPoint m_designed;
};

} // namespace

void PlaceOverWindow(QWidget *panel, QPoint designed)
{
    new Placement(panel, designed);
}
