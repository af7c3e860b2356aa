// Controls that filter the events of a scroll area (the question strip on its grid, the overflow bar
// on a text box) are still installed while that area is destroyed, and receive the events it and its
// viewport send then. By that time the area is a plain QWidget: calling any of its scroll area members
// is undefined. So is anything that still takes a widget being destroyed for its own class: the start
// screens watching where the focus goes, the hover zoom telling its picture by the events it sends.
// This test is built with the check of every member call's and downcast's dynamic type, which stops it
// at the first such call.
#include "screen/StartScreens.h"
#include "widgets/HoverZoom.h"
#include "widgets/OverflowScrollBar.h"
#include "widgets/QuestionStrip.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using Build = std::function<QWidget *(QWidget *parent)>;
Q_DECLARE_METATYPE(Build)

namespace {

// A text box as the window has them: a wrapped label that the area resizes, so the overflow bar
// manages its vertical bar.
QWidget *textBox(QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    auto *text = new QLabel(QStringLiteral("words that wrap ").repeated(40));
    text->setWordWrap(true);
    area->setWidget(text);
    OverflowScrollBar::manage(area);
    return area;
}

// A question strip of five cells; the strip itself belongs to the grid's parent, as in the window.
QWidget *strip(QWidget *parent)
{
    auto *grid = new QTableWidget(parent);
    auto *driver = new QuestionStrip(grid, parent ? static_cast<QObject *>(parent) : grid);
    driver->reset(5);
    driver->setFreeNavigation(true);
    driver->selectByProgram(2);
    return grid;
}

// Shows the window and puts the focus on the control, as a student's click does.
bool focusedInShownWindow(QWidget *window, QWidget *control)
{
    window->resize(400, 300);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    control->setFocus();
    return QTest::qWaitFor([control] { return control->hasFocus(); });
}

} // namespace

class FilterTeardownTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void destroyedWhileFiltered_data()
    {
        QTest::addColumn<Build>("build");
        QTest::newRow("text box") << Build(textBox);
        QTest::newRow("question strip") << Build(strip);
    }

    // The area alone, with the focus in it and the pointer over it, and the area inside a window
    // that is closed as the client's window is at the end.
    void destroyedWhileFiltered()
    {
        QFETCH(Build, build);
        {
            std::unique_ptr<QWidget> area(build(nullptr));
            area->resize(300, 120);
            area->show();
            QVERIFY(QTest::qWaitForWindowExposed(area.get()));
            area->setFocus();
            QTest::mouseMove(area.get(), area->rect().center());
        }
        auto window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        layout->addWidget(build(window.get()));
        layout->addWidget(build(window.get()));
        window->resize(400, 300);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->close();
        window.reset();
    }

    // The focus leaves a control only as the control itself is destroyed, after its ancestors have
    // become plain widgets.
    void startScreensDestroyedWithTheFocusInside()
    {
        QWidget window;
        auto *screens = new StartScreens(&window);
        auto *screen = new QWidget(screens->area());
        auto *edit = new QLineEdit(screen);
        screens->add(screen);
        QVERIFY(focusedInShownWindow(&window, edit));
        delete screens;
    }

    void zoomedPictureDestroyedWithTheFocus()
    {
        auto window = std::make_unique<QWidget>();
        auto *panel = new QWidget(window.get());
        auto *picture = new QLabel(panel);
        auto *anchor = new QWidget(window.get());
        // Made after the picture, so destroyed after it, as in the window.
        auto *zoom = new HoverZoom(window.get());
        zoom->setPicture(panel, picture, anchor);
        QVERIFY(focusedInShownWindow(window.get(), picture));
        window.reset();
    }
};

QTEST_MAIN(FilterTeardownTest)
#include "tst_filterteardown.moc"
