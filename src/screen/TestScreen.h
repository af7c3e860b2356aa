// The Test screen: the Test's heading, the question on its page (texts, pictures, instruction and the
// answer controls of its type), the navigation bar with the time and the Answer button, the question
// strip and the picture panel. It shows what the run reports and tells what the student does; its
// handlers keep the names the screen's events are known by, spread over source files by concern:
//   TestScreen.cpp          creation, layout, texts, the run's looks: heading, time, strip, dimming
//   TestScreenQuestion.cpp  a question's texts, pictures and instruction
//   TestScreenAnswers.cpp   the answer controls: showing, clicking, reading back
//   TestScreenLayout.cpp    the answer controls placed in their panels, as large as their texts need
#pragma once

#include "markup/FormulaPictures.h"
#include "markup/PreparedPictures.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

namespace Ui {
class TestScreen;
}
class HoverZoom;
class HtmlText;
class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class Announcer;
enum class TimeNotice;
class ProgramFocus;
class QuestionStrip;
class RadioGroup;
class TestRun;
struct QuestionSlot;

class TestScreen : public QWidget
{
    Q_OBJECT

public:
    explicit TestScreen(QWidget *window);
    ~TestScreen() override;

    void retranslate();
    // The run whose question is on screen; the screen reads it, never changes it.
    void setRun(const TestRun *run) { m_run = run; }
    // The screen's parts from top to bottom, as the focus goes through them.
    std::vector<QWidget *> focusOrder() const;

    // A run starts at a slot: the heading, the strip with the closed questions, the time's looks.
    void Inizializza(int startSlot);
    void showTimeLeft();
    // Tells a screen reader the time left at a threshold (never every second).
    void announceTime(TimeNotice notice);
    void startLastMinuteLook();
    // The Answer button is usable once the run's delay is over, unless a panel asks first.
    void TimerRispondiTimer(bool panelShown);
    // The strip takes choices only when the run allows.
    void updateStripAccess(bool free);
    void showNextQuestion(int slot);
    void showClosedQuestion(int slot, int outcome);
    // A recovered Test resumes: the strip is there with free navigation only.
    void showStripFor(bool freeNavigation);
    // The question under a panel: dimmed (0.5, disabled) or restored (1, enabled); the picture panel
    // follows.
    void setUnderlay(double opacity, bool enabled);
    // The last-minute warning dims the question, which stays usable under it.
    void dimUnderWarning();
    // The Test is over: the screen gives way to its result.
    void hideForResult();
    void showConnected(bool connected);
    // The student chose another open question in the strip.
    void SelectQuestion(int slot);

    // The question on screen.
    void CaricaDomanda();
    void CaricaScelte();
    // Starts decoding the formula pictures of the loaded Test in the background, from the slot after
    // fromSlot on, so that questions shown later find them ready; drops those of an earlier Test.
    void prepareFormulaPictures(int fromSlot);
    PreparedPictures &preparedPictures() { return m_prepared; }
    // The pictures of the question on screen.
    const FormulaPictures &formulaPictures() const { return m_formulas; }
    void ColoraVoce(QWidget *sender);
    // Acquires the keywords typed: trimmed, inner blanks as "_", an empty one cleared.
    void BitBtnInserisciClick();
    // The focus goes to the first answer control of the question on screen, behind the guard of keys
    // meant for the control that had it.
    void focusAnswer();
    // Writes the answer on the controls into the Test's answers; true when keywords are missing.
    bool SalvaScelte(int slot);
    void BitBtnRispondiClick();

Q_SIGNALS:
    void questionChosen(int slot);
    void answerPressed();
    void closeRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillControlTables();
    void connectControls();
    void setUpAnswerKeys();
    QWidget *firstAnswerControl() const;
    void makeUnknownTypePage();
    void placePicturePanel();
    void fitHeading();
    void relayoutQuestion();
    bool questionOnScreen() const;
    void showQuestion(const QuestionSlot &slot);
    void showUnknownType();
    QString prepare(const QString &text);
    // Lays out ahead the texts of the question after the one on screen, once the pictures are prepared.
    void layOutNextQuestionAhead();
    void nameAnswerControls(const QuestionSlot &slot);
    // The question's pictures are named in the current language: its formulas by their text
    // alternatives, its picture by what Enter does to it.
    void namePictures();
    void loadChoices(int q, bool single);
    void loadTrueFalse(int q);
    void loadSequence(int q, bool matching);
    void loadCompletion(int q);
    void clearAnswerMinimums();
    void layOutChoices(int n);
    void layOutTrueFalse();
    void layOutSequence(int n, bool matching);
    void layOutKeywords(int n);
    void showKeywordsInPassage(int q, const QStringList &words);

    std::unique_ptr<Ui::TestScreen> ui;
    const TestRun *m_run = nullptr;
    bool m_runStarted = false; // laid out once: resizing re-fits it
    bool m_relayingOut = false;
    PreparedPictures m_prepared; // outlives m_formulas, which consults it
    FormulaPictures m_formulas;
    QTimer m_aheadTimer; // a while after a question shows, the next one is laid out ahead
    QuestionStrip *m_strip = nullptr;
    Announcer *m_announcer = nullptr;
    HoverZoom *m_zoom = nullptr;
    ProgramFocus *m_focus = nullptr;
    RadioGroup *m_choiceGroup = nullptr; // the options of a single choice
    RadioGroup *m_trueFalseGroup = nullptr;
    QWidget *m_unknownTypePage = nullptr; // a question of a type this client does not know
    QLabel *m_unknownTypeNumber = nullptr;

    // The controls by position (position k at [k - 1]).
    std::array<HtmlText *, 5> ChoiceTextControls{};
    std::array<QScrollArea *, 5> ChoicePanels{};
    std::array<QCheckBox *, 5> ChoiceSwitches{};
    std::array<QLabel *, 5> ChoiceSwitchLabels{};
    std::array<QCheckBox *, 5> ChoiceRadios{};
    std::array<HtmlText *, 10> SequenceLeftControls{};
    std::array<QLabel *, 10> SequenceNumberLabels{};
    std::array<QLabel *, 5> KeywordLabels{};
    std::array<QLineEdit *, 5> KeywordEdits{};
};
