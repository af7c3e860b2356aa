#include "ScreenStates.h"

#include "TFormDom.h"
#include "Placeholders.h"
#include "Texts.h"
#include "ui_TFormDom.h"

namespace {

// The welcome screen as a connected workstation shows it.
void welcomeScreen(TFormDom &w)
{
    w.controls().PanelAccess->hide();
    w.controls().PanelWelcome->show();
    w.controls().LabelFixWaitConn->setText(
        FillPlaceholders(TxtConnectedTo, {QStringLiteral("0A1B2C3D"), QStringLiteral("192.168.1.10:6573")}));
    w.controls().LabelFixInfo->setText(ConnectionText(true));
}

} // namespace

std::vector<ScreenState> ScreenStates()
{
    return {
        {QStringLiteral("access-en.png"), LanguageEnglish, [](TFormDom &) {}},
        {QStringLiteral("access-it.png"), LanguageItalian, [](TFormDom &) {}},
        {QStringLiteral("access-pt.png"), LanguagePortuguese, [](TFormDom &) {}},
        {QStringLiteral("access-no-teacher.png"), LanguageEnglish, [](TFormDom &w) { w.GetUtenzaDoc(); }},
        {QStringLiteral("welcome-menu.png"), LanguageEnglish,
         [](TFormDom &w) {
             welcomeScreen(w);
             w.ButtonExpandClick();
         }},
        {QStringLiteral("information.png"), LanguageEnglish,
         [](TFormDom &w) {
             welcomeScreen(w);
             w.ButtonInfoWelClick();
         }},
    };
}
