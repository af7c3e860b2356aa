#include "TFormDom.h"

#include "ui_TFormDom.h"

#include "AppInfo.h"
#include "ClientState.h"
#include "ControlTexts.h"
#include "Placeholders.h"
#include "SettingsFiles.h"
#include "Texts.h"

#include <QLocale>

namespace {

void setCaption(QWidget *control, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(text);
    control->setAccessibleName(QString(text).replace(QLatin1String("\r\n"), QLatin1String(" ")));
}

} // namespace

void TFormDom::MostraTestiControlli()
{
    for (const ControlText &entry : ControlCaptions())
        if (auto *control = findChild<QWidget *>(QLatin1String(entry.control)))
            setCaption(control, *entry.text);
    for (int k = 1; k <= 5; ++k) {
        setCaption(KeywordLabels[k - 1], KeywordCaption(k));
        KeywordEdits[k - 1]->setAccessibleName(KeywordCaption(k));
    }
    ui->LabelFixInfo->setText(ConnectionText(!ui->LabelFixWaitConn->isVisibleTo(this)));
    ui->LabelVersion->setText(TxtVersionPrefix + Client().AppVersion + QStringLiteral(" - 64 bit"));
    ui->LabelInfoComp->setText(Client().ProductName);
    ui->LabelCopyright->setText(CopyrightText());
    ui->LabelFixEsito->setText(QLocale().toUpper(TxtResult));
    ui->LabelWarnGlo->setText(FillPlaceholders(TxtTestEndsIn, {QStringLiteral("1")}));
    // Picture buttons are named after the label they stand beside, for keyboard and screen-reader use.
    for (const ControlText &entry : AccessibleNames())
        if (auto *control = findChild<QWidget *>(QLatin1String(entry.control)))
            control->setAccessibleName(QString(*entry.text).replace(QLatin1String("\r\n"), QLatin1String(" ")));
    ui->ComboBoxLang->setAccessibleName(TxtAccessibleLanguage);
    ui->ComboBoxDocProfile->setAccessibleName(TxtTeacherListLabel);
    ui->ComboBoxDocProfile->setPlaceholderText(TxtChooseTeacherItem);  // shown while no profile is stored
    ui->EditDocNew->setAccessibleName(TxtNewTeacherCode);
}

void TFormDom::ComboBoxLangChange()
{
    ClientState &c = Client();
    const int index = ui->ComboBoxLang->currentIndex();
    if (index < 0 || index >= int(ClientState::LanguageByComboIndex.size()))
        return;
    c.Language = ClientState::LanguageByComboIndex[index];
    SetLanguageTexts(c.Language);
    MostraTestiControlli();
    if (ui->ComboBoxDocProfile->isEnabled() && ui->ComboBoxDocProfile->count() > 0) {
        ui->ComboBoxDocProfile->setItemText(0, TxtChooseTeacherItem);
        ui->ComboBoxDocProfile->setCurrentIndex(0);
    }
    WriteLanguageFile(c.LangFilePath, c.Language);
}
