#include "ScreenStates.h"

#include "quiz/RunRules.h"
#include "quiz/TestState.h"
#include "remote/LookupReply.h"
#include "run/SimRunTimers.h"
#include "screen/AccessScreen.h"
#include "screen/TFormDom.h"
#include "screen/WelcomeScreen.h"
#include "shell/ClientState.h"
#include "shell/ScriptedDialogs.h"
#include "shell/Texts.h"

#include <functional>

namespace {

// The welcome screen as a workstation connected by local access shows it.
WelcomeScreen &welcomeScreen(TFormDom &w)
{
    // Comes first because findChild gives null for a child that does not exist, and both results
    // below are used unchecked.
    w.ensureWelcomePanel();
    w.findChild<AccessScreen *>()->hide();
    auto *welcome = w.findChild<WelcomeScreen *>();
    welcome->show();
    welcome->AggiornaLabel({true, false, QStringLiteral("0A1B2C3D"), QStringLiteral("192.168.1.10:6573")});
    return *welcome;
}

// Starts the example Test of the language and walks to the first question (by slot) that is wanted,
// confirming the ones before it as they stand.
void exampleWhere(TFormDom &w, ScriptedDialogs &d, const std::function<bool(int slot)> &wanted)
{
    // The name is scripted before the click, so that it is ready when starting the Test asks for
    // input.
    d.answerInput(QStringLiteral("Rossi Anna"));
    w.ButtonProvaClick();
    // The question count bounds the walk, so it ends even if no slot is wanted. The test comes
    // before the click: a wanted first question needs no step, and slot 4 takes three steps from
    // slot 1.
    for (int i = CurrentTest().Model.Counts.QuestionCount; i > 0; --i) {
        if (wanted(Client().CurrentQuestion))
            break;
        w.ButtonConfermaSaltaClick(1);
    }
    // Calls the timer's handler directly instead of waiting for the timer to fire.
    w.TimerRispondiTimer();
}

void exampleAt(TFormDom &w, ScriptedDialogs &d, int type)
{
    exampleWhere(w, d, [type](int slot) { return CurrentTest().Model.slot(slot).Type == type; });
}

// The example Test at its first question of a type, under a limit (timing as the Test file gives it:
// seconds per time unit, or minus the whole Test's seconds) with the time left as given.
void timedAt(TFormDom &w, ScriptedDialogs &d, int type, qint32 timing, qint32 limitMs, qint32 elapsedMs)
{
    exampleAt(w, d, type);
    TestState &s = CurrentTest();
    s.Model.Effective = TimingFromValue(timing);
    QuestionState &entry = s.States[TimedEntry(s.Model.Effective, Client().CurrentQuestion)];
    entry.LimitMs = limitMs;
    entry.ElapsedMs = elapsedMs;
    auto time = std::make_unique<SimRunTimers>();
    SimRunTimers &clock = *time;
    w.useRunTimers(std::move(time));
    w.StartRun(Client().CurrentQuestion, false);
    clock.advance(1000);
}

// The example Test with a whole-Test limit of ten minutes, one minute left.
void lastMinute(TFormDom &w, ScriptedDialogs &d)
{
    timedAt(w, d, SingleChoice, -600, 600000, 539000);
}

// A true/false question with a limit of its own, in a language whose words are longer than English.
ScreenState timedTrueFalse(const char *file, quint8 language)
{
    return {QLatin1String(file), language,
            [](TFormDom &w, ScriptedDialogs &d) { timedAt(w, d, TrueFalse, 20, 40000, 10000); }};
}

// The access screen after the remote lookup failed.
ScreenState remoteUnavailable(const char *file, quint8 language)
{
    return {QLatin1String(file), language, [](TFormDom &w, ScriptedDialogs &) {
                w.findChild<AccessScreen *>()->ShowLookupResult(LookupResult()); // an outcome of Failed
            }};
}

// The sending panel over the result of the example Test, as a Test from a server ends.
void sendingPanel(TFormDom &w, ScriptedDialogs &d)
{
    exampleAt(w, d, SingleChoice);
    TestState &s = CurrentTest();
    // The result is computed here because the walk stopped at a question and did not finish the
    // Test; it must be in place before the result is shown.
    s.Result = EvaluateTest(s.Model, s.States, s.Answers);
    Client().TestCode = QStringLiteral("7K3Q9TZX");
    w.MostraValutazione();
    w.ShowControlliEsito();
}

// Gives the two outcomes of a delivery from one function, since they differ just in the flag and
// share the sending panel beneath.
ScreenState delivered(const char *file, bool sent)
{
    return {QLatin1String(file), LanguageEnglish, [sent](TFormDom &w, ScriptedDialogs &d) {
                sendingPanel(w, d);
                w.ShowDeliveryOutcome(sent, QStringLiteral("1A2B 3C4D")); // shown only when sent
            }};
}

ScreenState question(const char *file, int type)
{
    return {QLatin1String(file), LanguageEnglish,
            [type](TFormDom &w, ScriptedDialogs &d) { exampleAt(w, d, type); }};
}

// The example Test's question at a slot: the English one has formulas in question 4 and a picture in 5.
ScreenState questionAt(const char *file, int wantedSlot)
{
    // wantedSlot is captured by value in both lambdas, because the state's function runs after
    // questionAt has returned.
    return {QLatin1String(file), LanguageEnglish, [wantedSlot](TFormDom &w, ScriptedDialogs &d) {
                exampleWhere(w, d, [wantedSlot](int slot) { return slot == wantedSlot; });
            }};
}

} // namespace

std::vector<ScreenState> ScreenStates()
{
    return {
        {QStringLiteral("access-en.png"), LanguageEnglish, [](TFormDom &, ScriptedDialogs &) {}},
        {QStringLiteral("access-it.png"), LanguageItalian, [](TFormDom &, ScriptedDialogs &) {}},
        {QStringLiteral("access-pt.png"), LanguagePortuguese, [](TFormDom &, ScriptedDialogs &) {}},
        remoteUnavailable("access-remote-error-en.png", LanguageEnglish),
        remoteUnavailable("access-remote-error-it.png", LanguageItalian),
        remoteUnavailable("access-remote-error-pt.png", LanguagePortuguese),
        {QStringLiteral("access-no-teacher.png"), LanguageEnglish,
         [](TFormDom &w, ScriptedDialogs &) { w.findChild<AccessScreen *>()->GetUtenzaDoc(); }},
        {QStringLiteral("welcome-menu.png"), LanguageEnglish,
         [](TFormDom &w, ScriptedDialogs &) { welcomeScreen(w).ButtonExpandClick(); }},
        {QStringLiteral("information.png"), LanguageEnglish,
         [](TFormDom &w, ScriptedDialogs &) {
             welcomeScreen(w);
             w.showInformationPanel();
         }},
        question("question-single.png", SingleChoice),
        question("question-multiple.png", MultipleChoice),
        question("question-true-false.png", TrueFalse),
        question("question-ordering.png", Ordering),
        question("question-matching.png", Matching),
        question("question-completion.png", Completion),
        questionAt("question-formula.png", 4),
        questionAt("question-picture.png", 5),
        {QStringLiteral("question-unknown-type.png"), LanguageEnglish,
         [](TFormDom &w, ScriptedDialogs &d) {
             exampleAt(w, d, SingleChoice);
             CurrentTest().Model.QuestionSlots[Client().CurrentQuestion].Type = 7; // the slot after it
             w.ButtonConfermaSaltaClick(1);
             w.TimerRispondiTimer();
         }},
        {QStringLiteral("question-it.png"), LanguageItalian,
         [](TFormDom &w, ScriptedDialogs &d) { exampleAt(w, d, SingleChoice); }},
        timedTrueFalse("question-timed-it.png", LanguageItalian),
        timedTrueFalse("question-timed-pt.png", LanguagePortuguese),
        {QStringLiteral("confirm.png"), LanguageEnglish,
         [](TFormDom &w, ScriptedDialogs &d) {
             exampleAt(w, d, MultipleChoice);
             w.BitBtnRispondiClick();
         }},
        {QStringLiteral("confirm-expired.png"), LanguageEnglish,
         [](TFormDom &w, ScriptedDialogs &d) {
             exampleAt(w, d, MultipleChoice);
             Client().CurrentExpired = 1;
             w.ShowConfermaSalta();
         }},
        {QStringLiteral("last-minute.png"), LanguageEnglish, lastMinute},
        {QStringLiteral("sending.png"), LanguageEnglish, sendingPanel},
        delivered("sent.png", true),
        delivered("not-sent.png", false),
        {QStringLiteral("result.png"), LanguageEnglish,
         [](TFormDom &w, ScriptedDialogs &d) {
             exampleAt(w, d, SingleChoice);
             // Confirms every question as it stands; a completion without keywords is skipped.
             for (int i = CurrentTest().Model.Counts.QuestionCount;
                  i > 0 && !w.findChild<QWidget *>(QStringLiteral("PanelEsito"))->isVisible(); --i)
                 w.ButtonConfermaSaltaClick(
                     CurrentTest().Model.slot(Client().CurrentQuestion).Type == Completion ? 1 : 0);
         }},
    };
}
