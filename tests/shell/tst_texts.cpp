/*
 * Checks the client's texts in English, Italian and Portuguese, both by rules that hold for the
 * whole table and by exact wording for chosen entries. SetLanguageTexts changes the language of
 * the whole process: the text variables, the table AllTexts gives, Qt's translation lookups and
 * the captions of controls all follow it. The tests therefore set a language first and then read
 * the texts through one of these ways. Filling in placeholders is checked apart, on strings of its
 * own.
 */
#include "shell/ControlTexts.h"
#include "shell/Placeholders.h"
#include "shell/Texts.h"

#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

// Looks an ID up in the table and returns its text in the language set last. An unknown ID gives a
// marker instead of a crash, and since the marker is no real wording, the comparison that asked
// for it fails and shows it.
QString textOf(const char *id)
{
    const auto texts = AllTexts();
    const auto found = std::find_if(texts.begin(), texts.end(),
                                    [id](const TextEntry &entry) { return qstrcmp(entry.id, id) == 0; });
    return found == texts.end() ? QStringLiteral("<no such text>") : *found->text;
}

// Switches the language and leaves it switched. The strings are copied out of the table, so a list
// taken in English keeps its English wording after the next call, which lets two languages be
// compared side by side.
QStringList textsIn(quint8 language)
{
    SetLanguageTexts(language);
    QStringList texts;
    for (const TextEntry &entry : AllTexts())
        texts << *entry.text;
    return texts;
}

// Shared by the exact wording rows and by the tests that switch languages or fall back, so a
// change of wording is made once here.
const QString closeNotAllowedEnglish = QStringLiteral(
    "To exit the application it is necessary to finish the Test or to enable the closure from the server.");
const QString closeNotAllowedItalian = QStringLiteral(
    "Per chiudere il programma è necessario completare il Test oppure abilitare l'arresto da server.");

} // namespace

// The language outlives the test that set it, so a new test must set its own before reading a text
// and must not count on what the previous one left.
class TestTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyTextResolves_data();
    void everyTextResolves();
    void lineBreaksAreCrLf();
    void placeholdersAndLineBreaksAgree();
    void quotedCaptionsMatch_data();
    void quotedCaptionsMatch();
    void productNamesExact();
    void noStrayMarks();
    void exactTexts_data();
    void exactTexts();
    void ownPortugueseTexts();
    void switchingLanguagesReassigns();
    void qtTextsFollowLanguage_data();
    void qtTextsFollowLanguage();
    void unknownLanguageFallsBackToEnglish_data();
    void unknownLanguageFallsBackToEnglish();
    void indexedTables();
    void fillPlaceholders_data();
    void fillPlaceholders();
    void controlTablesFollowLanguage();
};

void TestTexts::everyTextResolves_data()
{
    QTest::addColumn<quint8>("language");
    QTest::newRow("English") << quint8(LanguageEnglish);
    QTest::newRow("Italian") << quint8(LanguageItalian);
    QTest::newRow("Portuguese") << quint8(LanguagePortuguese);
}

void TestTexts::everyTextResolves()
{
    QFETCH(quint8, language);
    QVERIFY(SetLanguageTexts(language));
    for (const TextEntry &entry : AllTexts()) {
        QVERIFY2(!entry.text->isEmpty(), entry.id);
        // qtTrId returns the ID itself when it finds no translation, so a missing entry is not
        // empty but reads like its own name. Both checks are needed to catch the two kinds of gap.
        QVERIFY2(*entry.text != QLatin1String(entry.id), entry.id);
    }
}

// A translation file that loses a CR or adds a bare LF would change the messages' line layout.
void TestTexts::lineBreaksAreCrLf()
{
    for (const quint8 language : {LanguageEnglish, LanguageItalian, LanguagePortuguese}) {
        const QStringList texts = textsIn(language);
        for (const QString &text : texts) {
            // Each CR and each LF must belong to a pair. In "a\r\nb\n" there is one CR, one pair
            // and two LFs: this line passes and the next one fails.
            QCOMPARE(text.count(QLatin1Char('\r')), text.count(QLatin1String("\r\n")));
            QCOMPARE(text.count(QLatin1Char('\n')), text.count(QLatin1String("\r\n")));
        }
    }
}

// A translation that loses a placeholder shows a message without its value (or with a stray "%s"); one
// that loses a line break runs two sentences into one. Only the welcome line and the single-choice
// instruction are broken where each language's wording suits their label.
void TestTexts::placeholdersAndLineBreaksAgree()
{
    // These are excused from the line break count alone; their placeholders are still compared.
    const QSet<QByteArray> laidOutPerLanguage{"TxtWaitConnection", "TxtConnectedStart",
                                              "TxtInstrSingleChoice"};
    const QStringList english = textsIn(LanguageEnglish);
    for (const quint8 language : {LanguageItalian, LanguagePortuguese}) {
        const QStringList translated = textsIn(language);
        // The lists are matched by position, which relies on AllTexts keeping its order when the
        // language changes. The ID is used only for the exception list and the failure message.
        for (qsizetype i = 0; i < english.size(); ++i) {
            const QByteArray id = AllTexts()[i].id;
            const QByteArray where = id + " in language " + QByteArray::number(language);
            // Only the number of placeholders is compared, not their place in the sentence. Values
            // are filled in from left to right, so a translation with two of them must also keep
            // their order, which this check does not see.
            QVERIFY2(translated[i].count(QLatin1String("%s")) == english[i].count(QLatin1String("%s")),
                     where);
            if (!laidOutPerLanguage.contains(id))
                QVERIFY2(translated[i].count(QLatin1String("\r\n")) ==
                             english[i].count(QLatin1String("\r\n")),
                         where);
        }
    }
}

void TestTexts::quotedCaptionsMatch_data()
{
    // A caption is a text ID, or the English name of a standard button of Qt's message boxes.
    QTest::addColumn<QByteArray>("id");
    // Names starting with "Txt" are looked up in the client's table, and the others in Qt's own
    // translations. That is why Cancel occurs both as TxtCancel, for the panel's button, and as
    // plain "Cancel", for a message box.
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<bool>("capitals"); // the text is all in capitals, the caption with it
    QTest::addColumn<bool>("quoted");
    QTest::newRow("waiting: TEST request")
        << QByteArray("TxtWaitConnection") << QByteArray("TxtTestRequest") << false << true;
    QTest::newRow("connected: TEST request")
        << QByteArray("TxtConnectedStart") << QByteArray("TxtTestRequest") << false << true;
    QTest::newRow("done: Recover Test")
        << QByteArray("TxtTestAlreadyDone") << QByteArray("TxtRecoverTest") << false << true;
    QTest::newRow("confirm panel: Cancel")
        << QByteArray("TxtConfirmOrSkip") << QByteArray("TxtCancel") << false << true;
    QTest::newRow("bad address: Tools")
        << QByteArray("TxtIPInvalidOrUnchanged") << QByteArray("TxtAccessibleTools") << false << true;
    QTest::newRow("keywords left: Insert")
        << QByteArray("TxtKeywordsNotInsertedAsk") << QByteArray("TxtInsert") << false << true;
    QTest::newRow("keywords left: message box OK")
        << QByteArray("TxtKeywordsNotInsertedAsk") << QByteArray("OK") << false << true;
    QTest::newRow("keywords left: message box Cancel")
        << QByteArray("TxtKeywordsNotInsertedAsk") << QByteArray("Cancel") << false << true;
    QTest::newRow("time up: Insert") << QByteArray("TxtKeywordsNotInsertedTimeUp") << QByteArray("TxtInsert")
                                     << false << true;
    QTest::newRow("completion: INSERT")
        << QByteArray("TxtInstrCompletion") << QByteArray("TxtInsert") << true << true;
    QTest::newRow("unreadable answers: message box OK")
        << QByteArray("TxtRecoverAnswersUnreadable") << QByteArray("OK") << false << true;
    QTest::newRow("update: message box Cancel")
        << QByteArray("TxtUpdateAvailable") << QByteArray("Cancel") << false << true;
    // The one row without quotes: the text names the button in plain capitals, so the caption is
    // searched for as it stands.
    QTest::newRow("local access: EXAMPLE TEST")
        << QByteArray("TxtLocalInstructions") << QByteArray("TxtExampleTest") << true << false;
}

// A text that sends the student to a button names it as the button reads, in every language.
void TestTexts::quotedCaptionsMatch()
{
    QFETCH(QByteArray, id);
    QFETCH(QByteArray, caption);
    QFETCH(bool, capitals);
    QFETCH(bool, quoted);
    for (const quint8 language : {LanguageEnglish, LanguageItalian, LanguagePortuguese}) {
        QVERIFY(SetLanguageTexts(language));
        // Read only after the switch above, because the caption has to be in the same language as
        // the text that quotes it.
        QString shown = caption.startsWith("Txt")
                            ? textOf(caption.constData())
                            : QCoreApplication::translate("QPlatformTheme", caption.constData());
        // The caption itself may be in mixed case, so it is raised to match a text written all in
        // capitals.
        if (capitals)
            shown = shown.toUpper();
        const QString text = textOf(id.constData());
        // Straight and typographic quotes both count, since the Portuguese texts use the latter,
        // as in “Ferramentas”. The quotes must close right after the caption, so a longer name
        // that merely begins with it does not pass.
        const bool named = quoted ? text.contains(u'"' + shown + u'"') || text.contains(u'“' + shown + u'”')
                                  : text.contains(shown);
        QVERIFY2(
            named,
            qPrintable(QStringLiteral("%1 does not name %2 in: %3").arg(QLatin1String(id), shown, text)));
    }
}

// The system's products are named alike in every language.
void TestTexts::productNamesExact()
{
    const QStringList names{QStringLiteral("Veltro Quizmark CLIENT"),
                            QStringLiteral("Veltro LAB / CLASS / TEACHER")};
    for (const quint8 language : {LanguageEnglish, LanguageItalian, LanguagePortuguese}) {
        const QStringList texts = textsIn(language);
        for (const QString &text : texts) {
            // Walks through every occurrence, not just the first, and moves on by one character
            // after each. The text from there on must begin with one of the full names, so the
            // first word alone, or followed by a different spelling, fails.
            for (qsizetype at = text.indexOf(QLatin1String("Veltro")); at >= 0;
                 at = text.indexOf(QLatin1String("Veltro"), at + 1)) {
                const QStringView from = QStringView(text).mid(at);
                const bool known = std::any_of(names.begin(), names.end(),
                                               [from](const QString &name) { return from.startsWith(name); });
                QVERIFY2(known, qPrintable(text));
            }
        }
    }
}

// An acute accent or a backquote typed for an apostrophe, or a doubled space, show on screen as such.
void TestTexts::noStrayMarks()
{
    for (const quint8 language : {LanguageEnglish, LanguageItalian, LanguagePortuguese}) {
        const QStringList texts = textsIn(language);
        for (const QString &text : texts) {
            // Only the free-standing accent is refused; letters such as é and È are characters of
            // their own and pass.
            QVERIFY2(!text.contains(u'´') && !text.contains(u'`'), qPrintable(text));
            // A single space at the end or before a line break is allowed, and some texts rely on
            // it, such as the name prompt.
            QVERIFY2(!text.contains(QLatin1String("  ")), qPrintable(text));
        }
    }
}

// Picks texts whose characters are easily damaged on the way through a translation file: quotes,
// apostrophes, accented capitals, line breaks, outer spaces. The %s stays in the expected wording
// because the table holds the texts unfilled.
void TestTexts::exactTexts_data()
{
    QTest::addColumn<quint8>("language");
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QString>("expected");
    QTest::newRow("close refused, English")
        << quint8(LanguageEnglish) << QByteArray("TxtCloseNotAllowed") << closeNotAllowedEnglish;
    QTest::newRow("close refused, Italian")
        << quint8(LanguageItalian) << QByteArray("TxtCloseNotAllowed") << closeNotAllowedItalian;
    QTest::newRow("close refused, Portuguese")
        << quint8(LanguagePortuguese) << QByteArray("TxtCloseNotAllowed")
        << QStringLiteral("Para fechar o programa é necessário completar a Prova ou habilitar o encerramento "
                          "pelo server.");
    QTest::newRow("quotes and CR LF")
        << quint8(LanguageEnglish) << QByteArray("TxtInstrCompletion")
        << QStringLiteral(
               "WRITE IN THE TEXT BOXES ON THE RIGHT THE %s KEYWORDS REQUESTED AND INSERT THEM INTO THE "
               "TEXT BY CLICKING ON THE BUTTON \"INSERT\".\r\nATTENTION: THE KEYWORDS NOT INSERTED WILL "
               "NOT BE ACQUIRED.");
    QTest::newRow("apostrophe, English")
        << quint8(LanguageEnglish) << QByteArray("TxtTestCodeFormat")
        << QStringLiteral(
               "The Test's code must be composed of 8 hexadecimal characters (digits and letters from A "
               "to F).");
    QTest::newRow("teacher list item, English")
        << quint8(LanguageEnglish) << QByteArray("TxtChooseTeacherItem")
        << QStringLiteral("- choose your teacher -");
    QTest::newRow("apostrophe in capitals, Italian")
        << quint8(LanguageItalian) << QByteArray("TxtInstrTrueFalse")
        << QStringLiteral("STABILISCI SE L'AFFERMAZIONE È VERA O FALSA.%s");
    QTest::newRow("agreement, Italian")
        << quint8(LanguageItalian) << QByteArray("TxtTimeExpiredConfirm")
        << QStringLiteral("Tempo esaurito. Conferma la tua scelta o salta la domanda.");
    QTest::newRow("accents in capitals, Portuguese")
        << quint8(LanguagePortuguese) << QByteArray("TxtInstrMultipleChoice")
        << QStringLiteral("SELECIONE, DE ACORDO COM O REQUERIDO, UM NÚMERO DE RESPOSTAS ENTRE\r\n0 E %s.");
    QTest::newRow("short enough for its label, Portuguese")
        << quint8(LanguagePortuguese) << QByteArray("TxtChooseTeacher")
        << QStringLiteral("Escolha um professor ou digite um código.");
    QTest::newRow("typographic quotes")
        << quint8(LanguagePortuguese) << QByteArray("TxtIPInvalidOrUnchanged")
        << QStringLiteral(
               "O endereço IP não está correto ou não foi modificado.\r\nClique no ícone “Ferramentas” "
               "para executar novamente a inserção.");
    QTest::newRow("two CR LF and a placeholder")
        << quint8(LanguageItalian) << QByteArray("TxtTestFileMissing")
        << QStringLiteral("File Elenco\r\n%s\r\nnon trovato o con formato errato.");
    // The Portuguese table holds the Italian wording here, and the fallback test expects it in
    // English too, so this is not a missing translation.
    QTest::newRow("same text in every language")
        << quint8(LanguagePortuguese) << QByteArray("TxtTestFileMissing")
        << QStringLiteral("File Elenco\r\n%s\r\nnon trovato o con formato errato.");
    QTest::newRow("trailing space") << quint8(LanguagePortuguese) << QByteArray("TxtNamePromptLabel")
                                    << QStringLiteral("Sobrenome e Nome: ");
    QTest::newRow("space before CR LF and a placeholder")
        << quint8(LanguagePortuguese) << QByteArray("TxtUpdateError")
        << QStringLiteral(
               "Foram detectados alguns problemas no procedimento de atualização.\r\nA mensagem de erro "
               "é: \r\n%s");
    QTest::newRow("button caption") << quint8(LanguagePortuguese) << QByteArray("TxtSend")
                                    << QStringLiteral("Enviar");
}

void TestTexts::exactTexts()
{
    QFETCH(quint8, language);
    QFETCH(QByteArray, id);
    QFETCH(QString, expected);
    QVERIFY(SetLanguageTexts(language));
    QCOMPARE(textOf(id.constData()), expected);
}

// The two texts that have no Portuguese wording of the system's own get one of this client's.
void TestTexts::ownPortugueseTexts()
{
    for (const char *id : {"TxtAlreadyRunning", "TxtDecodedIPInvalid"}) {
        SetLanguageTexts(LanguageEnglish);
        const QString english = textOf(id);
        SetLanguageTexts(LanguageItalian);
        const QString italian = textOf(id);
        QVERIFY(SetLanguageTexts(LanguagePortuguese));
        // Compared with both languages, because a gap could be filled by either. An ID missing
        // from the table fails as well: the marker would be the same in all three.
        QVERIFY2(textOf(id) != english && textOf(id) != italian, id);
    }
    QCOMPARE(TxtAlreadyRunning, QStringLiteral("Veltro Quizmark CLIENT já está em execução."));
}

// Reads the same variables after each switch, which shows that they are reassigned in place rather
// than fixed at the first call. Italian comes twice, so returning to a language used before is
// covered too.
void TestTexts::switchingLanguagesReassigns()
{
    QVERIFY(SetLanguageTexts(LanguageItalian));
    QCOMPARE(TxtCloseNotAllowed, closeNotAllowedItalian);
    QCOMPARE(TxtTrue, QStringLiteral("VERO"));
    QVERIFY(SetLanguageTexts(LanguagePortuguese));
    QCOMPARE(TxtTrue, QStringLiteral("VERDADEIRO"));
    QVERIFY(SetLanguageTexts(LanguageEnglish));
    QCOMPARE(TxtCloseNotAllowed, closeNotAllowedEnglish);
    QCOMPARE(TxtTrue, QStringLiteral("TRUE"));
    QVERIFY(SetLanguageTexts(LanguageItalian));
    QCOMPARE(TxtTrue, QStringLiteral("VERO"));
    // The lookup by ID must follow the switch as the variable does, or texts fetched in the two
    // ways would appear in different languages.
    QCOMPARE(qtTrId("TxtTrue"), QStringLiteral("VERO"));
}

void TestTexts::qtTextsFollowLanguage_data()
{
    QTest::addColumn<quint8>("language");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("Italian") << quint8(LanguageItalian) << QStringLiteral("Annulla");
    QTest::newRow("Portuguese") << quint8(LanguagePortuguese) << QStringLiteral("Cancelar");
    QTest::newRow("English after Italian") << quint8(LanguageEnglish) << QStringLiteral("Cancel");
}

// The standard buttons Qt makes (a message box's Cancel) speak the client's language, not English.
void TestTexts::qtTextsFollowLanguage()
{
    QFETCH(quint8, language);
    QFETCH(QString, cancel);
    // Starting from Italian gives the English row its meaning: if the Italian translations of Qt
    // stayed installed, the button would still read "Annulla".
    QVERIFY(SetLanguageTexts(LanguageItalian));
    QVERIFY(SetLanguageTexts(language));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

void TestTexts::unknownLanguageFallsBackToEnglish_data()
{
    QTest::addColumn<quint8>("language");
    QTest::newRow("3") << quint8(3);
    QTest::newRow("7") << quint8(7);
    QTest::newRow("255") << quint8(255);
}

void TestTexts::unknownLanguageFallsBackToEnglish()
{
    QFETCH(quint8, language);
    // Starts away from English so that the fallback is a visible change. The call reports false
    // and still switches: a caller that ignores the result gets English, not the previous
    // language.
    QVERIFY(SetLanguageTexts(LanguageItalian));
    QVERIFY(!SetLanguageTexts(language));
    QCOMPARE(TxtCloseNotAllowed, closeNotAllowedEnglish);
    QCOMPARE(TxtTestFileMissing, QStringLiteral("File Elenco\r\n%s\r\nnon trovato o con formato errato."));
    QCOMPARE(qtTrId("TxtTrue"), QStringLiteral("TRUE"));
}

void TestTexts::indexedTables()
{
    QVERIFY(SetLanguageTexts(LanguageEnglish));
    QVERIFY(InstructionText(0).startsWith(QLatin1String("SELECT, AS REQUIRED, ONLY ONE ANSWER")));
    QVERIFY(InstructionText(1).startsWith(QLatin1String("SELECT, AS REQUIRED, A NUMBER OF ANSWERS")));
    QVERIFY(InstructionText(2).startsWith(QLatin1String("DETERMINE IF THE STATEMENT")));
    QVERIFY(InstructionText(3).startsWith(QLatin1String("DRAG THE ITEMS, ORDERING")));
    QVERIFY(InstructionText(4).startsWith(QLatin1String("DRAG THE ITEMS IN THE RIGHT COLUMN")));
    QVERIFY(InstructionText(5).startsWith(QLatin1String("WRITE IN THE TEXT BOXES ON THE RIGHT")));
    // The valid indexes run from 0 to 5, one for each kind of instruction; on either side of them
    // the result is an empty text.
    QVERIFY(InstructionText(-1).isEmpty());
    QVERIFY(InstructionText(6).isEmpty());
    QVERIFY(ConnectionText(false).startsWith(QLatin1String("To start, wait for the connection")));
    QVERIFY(ConnectionText(true).startsWith(QLatin1String("Workstation connected.")));
    QVERIFY(ConfirmText(false).startsWith(QLatin1String("Confirm your choice")));
    QVERIFY(ConfirmText(true).startsWith(QLatin1String("Time expired.")));
    QCOMPARE(TimeLeftText(false), QStringLiteral("Time left for\r\nthe current question"));
    QCOMPARE(TimeLeftText(true), QStringLiteral("Time left for\r\nthe Test"));
    // The table is consulted again at each call, so the same argument gives the Italian wording
    // after the switch.
    QVERIFY(SetLanguageTexts(LanguageItalian));
    QCOMPARE(TimeLeftText(true), QStringLiteral("Tempo disponibile per\r\nil Test"));
}

void TestTexts::fillPlaceholders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("expected");
    QTest::newRow("in order") << QStringLiteral("%s connected to %s")
                              << QStringList{QStringLiteral("PC07"), QStringLiteral("10.0.0.2")}
                              << QStringLiteral("PC07 connected to 10.0.0.2");
    QTest::newRow("at both ends") << QStringLiteral("%s-%s")
                                  << QStringList{QStringLiteral("a"), QStringLiteral("b")}
                                  << QStringLiteral("a-b");
    // A value is not searched for placeholders once it is in place. If it were, the %s inside the
    // first value would take the "x" and the real second placeholder would be left over.
    QTest::newRow("value holding placeholders")
        << QStringLiteral("code %s by %s") << QStringList{QStringLiteral("%s%1"), QStringLiteral("x")}
        << QStringLiteral("code %s%1 by x");
    // Placeholders without a value stay visible as %s, and in the next row values without a
    // placeholder are dropped.
    QTest::newRow("fewer values") << QStringLiteral("%s of %s") << QStringList{QStringLiteral("1")}
                                  << QStringLiteral("1 of %s");
    QTest::newRow("more values") << QStringLiteral("end in %s minutes")
                                 << QStringList{QStringLiteral("1"), QStringLiteral("2")}
                                 << QStringLiteral("end in 1 minutes");
    // The space between the percent sign and the "s" keeps this from being a placeholder.
    QTest::newRow("no placeholder") << QStringLiteral("100% sure") << QStringList{QStringLiteral("x")}
                                    << QStringLiteral("100% sure");
}

void TestTexts::fillPlaceholders()
{
    QFETCH(QString, text);
    QFETCH(QStringList, values);
    QFETCH(QString, expected);
    QCOMPARE(FillPlaceholders(text, values), expected);
}

void TestTexts::controlTablesFollowLanguage()
{
    QSet<QByteArray> controls;
    for (const auto &table : {ControlCaptions(), AccessibleNames()}) {
        // Cleared for each table: a control may have both a caption and an accessible name, but
        // only one of each. The lookup below stops at its first match, so it would hide a second
        // entry.
        controls.clear();
        for (const ControlText &entry : table) {
            QVERIFY2(!controls.contains(entry.control), entry.control);
            controls.insert(entry.control);
        }
    }
    const auto captionOf = [](const char *control) {
        for (const ControlText &entry : ControlCaptions()) {
            if (qstrcmp(entry.control, control) == 0)
                return *entry.text;
        }
        // An unknown control gives an empty string, which no expected caption equals.
        return QString();
    };
    QVERIFY(SetLanguageTexts(LanguageItalian));
    QCOMPARE(captionOf("ButtonProva"), QStringLiteral("TEST di esempio"));
    // The number passed is the number shown, with no shift from a zero-based index: 3 gives
    // "Parola chiave 3".
    QCOMPARE(KeywordCaption(3), QStringLiteral("Parola chiave 3"));
    QVERIFY(SetLanguageTexts(LanguagePortuguese));
    QCOMPARE(captionOf("ButtonProva"), QStringLiteral("PROVA de exemplo"));
    QCOMPARE(KeywordCaption(5), QStringLiteral("Palavra-chave 5"));
}

// The translation lookups go through the application object, but nothing here opens a window, so
// the version without a GUI is enough.
QTEST_GUILESS_MAIN(TestTexts)
#include "tst_texts.moc"
