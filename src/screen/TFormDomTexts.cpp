#include "screen/TFormDom.h"

#include "screen/TFormDomControls.h"

#include "screen/AccessScreen.h"
#include "screen/Captions.h"
#include "screen/InformationPanel.h"
#include "screen/WelcomeScreen.h"
#include "shell/ControlTexts.h"
#include "shell/Placeholders.h"
#include "shell/Texts.h"

#include <QLocale>

void TFormDom::MostraTestiControlli()
{
    ShowCaptions(this);
    for (int k = 1; k <= 5 && KeywordLabels[k - 1]; ++k) { // the question pages may not be made yet
        SetCaption(KeywordLabels[k - 1], KeywordCaption(k));
        KeywordEdits[k - 1]->setAccessibleName(KeywordCaption(k));
    }
    m_access->retranslate();
    if (m_welcome) // the welcome screen and the notice panels may not be made yet
        m_welcome->retranslate();
    if (m_info) {
        m_info->retranslate();
        m_qrPanel->retranslate();
        showNoticeTexts();
    }
}

// The texts of the notice panels, in the current language: when they are made, and with the window's.
void TFormDom::showNoticeTexts()
{
    for (QWidget *panel : {ui->PanelEsito, ui->PanelEsitoInvio, ui->PanelConferma, ui->PanelWarningGlo})
        ShowCaptions(panel);
    ui->LabelFixEsito->setText(QLocale().toUpper(TxtResult));
    ui->LabelWarnGlo->setText(FillPlaceholders(TxtTestEndsIn, {QStringLiteral("1")}));
}
