// The question strip: one cell per question along the bottom of the window, coloured by the
// question's state, from which the student may jump to another open question when the Test allows
// free navigation. The strip drives a QTableWidget of the window's layout; the window decides what a
// chosen question means (storing the screen's answers, showing the question) and sets the looks.
#pragma once

#include <QObject>
#include <QString>

#include <vector>

class QTableWidget;

// Whether a cell may become the selected one. The program's own selections always may; the
// student may choose only an open question other than the one on screen, and only with free
// navigation.
bool StudentMaySelect(bool gridSelecting, bool freeNavigation, bool closed, bool isCurrent);

// What a screen reader (and the cell's tooltip) says for a cell: `cell` takes the question's
// number as %1 and one of the state words as %2.
struct StripTexts {
    QString cell = QStringLiteral("Question %1, %2");
    QString open = QStringLiteral("open");
    QString current = QStringLiteral("current");
    QString skipped = QStringLiteral("skipped");
    QString confirmed = QStringLiteral("answered");
};

class QuestionStrip : public QObject
{
    Q_OBJECT

public:
    enum class Look { Open, Current, Skipped, Confirmed };

    // Takes over the grid's selection and input: from now on only this class selects its cells.
    explicit QuestionStrip(QTableWidget *grid, QObject *parent = nullptr);

    // One cell per question, numbered 1 … questionCount, all open, none selected.
    void reset(int questionCount);
    int questionCount() const { return int(m_looks.size()); }

    // Slots are 1-based; a slot outside the strip is ignored.
    void setLook(int slot, Look look);
    Look look(int slot) const;

    // Whether the student may move between questions at all; off until the window says otherwise.
    void setFreeNavigation(bool freeNavigation);

    // The program moves to a question: always allowed; emits slotChosen like a student's choice.
    void selectByProgram(int slot);
    // The selected slot, 0 when none is.
    int selectedSlot() const { return m_selected; }

    void setTexts(const StripTexts &texts);

Q_SIGNALS:
    // A cell has become the selected one, by the program or by the student.
    void slotChosen(int slot);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void configureGrid();
    bool isClosed(int slot) const;
    void trySelect(int slot, bool byProgram);
    void showLook(int slot);
    bool handleMouse(const QEvent *event);
    bool handleKey(const QEvent *event);
    void moveFocusTo(int slot);
    int focusedSlot() const;

    QTableWidget *m_grid;
    // What the filter watches, as plain objects: the grid and its viewport send events while they are
    // destroyed, when the grid is no table any more and none of its members may be called.
    const QObject *m_watchedGrid;
    const QObject *m_watchedViewport;
    std::vector<Look> m_looks;
    StripTexts m_texts;
    int m_selected = 0;
    bool m_freeNavigation = false;
};

// The closed look for an outcome: 1 confirmed, anything else skipped.
QuestionStrip::Look ClosedLook(int outcome);
