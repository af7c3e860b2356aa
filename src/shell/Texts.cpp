#include "shell/Texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>

#define VQ_TEXT(name) QString name;
#include "shell/TextIds.inc"
#undef VQ_TEXT

namespace {

#define VQ_TEXT(name) TextEntry{#name, &name},
const std::array textTable{
#include "shell/TextIds.inc"
};
#undef VQ_TEXT

// Indexed by language code; names the translation file embedded as :/translations/quizmark_<code>.qm.
constexpr std::array<QLatin1String, 3> languageFileCodes{QLatin1String("en"), QLatin1String("it"),
                                                         QLatin1String("pt")};

// Qt's own texts (the standard buttons of a message box, a line edit's menu) in the same language, from
// the translations installed with Qt; the client's Portuguese is Brazilian.
constexpr std::array<QLatin1String, 3> qtFileCodes{QLatin1String("en"), QLatin1String("it"),
                                                   QLatin1String("pt_BR")};

QTranslator &languageTranslator()
{
    static QTranslator translator;
    return translator;
}

QTranslator &qtTranslator()
{
    static QTranslator translator;
    return translator;
}

// Qt's texts follow the language when its translation is installed, and stay English otherwise.
void installQtLanguage(quint8 language)
{
    QTranslator &translator = qtTranslator();
    QCoreApplication::removeTranslator(&translator);
    if (translator.load(QStringLiteral("qtbase_") + qtFileCodes[language],
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

// Replaces the installed translations by the language's; false when they cannot be loaded or installed.
bool installLanguage(quint8 language)
{
    installQtLanguage(language);
    QTranslator &translator = languageTranslator();
    QCoreApplication::removeTranslator(&translator);
    const QString path = QStringLiteral(":/translations/quizmark_%1.qm").arg(languageFileCodes[language]);
    return translator.load(path) && QCoreApplication::installTranslator(&translator);
}

} // namespace

std::span<const TextEntry> AllTexts()
{
    return textTable;
}

bool SetLanguageTexts(quint8 language)
{
    const bool installed = language < languageFileCodes.size() && installLanguage(language);
    if (!installed)
        installLanguage(LanguageEnglish);
    for (const TextEntry &entry : textTable)
        *entry.text = qtTrId(entry.id);
    return installed;
}

QString InstructionText(int questionType)
{
    const std::array<const QString *, 6> instructions{&TxtInstrSingleChoice, &TxtInstrMultipleChoice,
                                                      &TxtInstrTrueFalse,    &TxtInstrOrdering,
                                                      &TxtInstrMatching,     &TxtInstrCompletion};
    if (questionType < 0 || questionType >= int(instructions.size()))
        return {};
    return *instructions[questionType];
}

QString ConnectionText(bool connected)
{
    return connected ? TxtConnectedStart : TxtWaitConnection;
}

QString ConfirmText(bool expired)
{
    return expired ? TxtTimeExpiredConfirm : TxtConfirmOrSkip;
}

QString TimeLeftText(bool wholeTest)
{
    return wholeTest ? TxtTimeLeftTest : TxtTimeLeftQuestion;
}
